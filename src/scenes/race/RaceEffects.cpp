#include "gamescreen/GameUI.h"
#include "gamescreen/StreakPanel.h"
#include "scenes/effects/Effects.h"
#include "scenes/race/RaceParts.h"
#include "scenes/table/CardTable.h"

namespace scenes::race {
namespace {

using namespace theme;

// The streak banner's ribbon and coins stand side by side in the band between the board's top and the window's, so
// that neither hides a card while they stay.
constexpr float kStreakBannerX = 14, kStreakBannerY = 540 - 8 - 56;
constexpr Place kStreakRibbon = At(-175, 0, 580, 112), kStreakCoins = At(292, 0, 330, 76);
constexpr float kStreakCoinX = 46;  // from the left of the coins

// Drops in over the medal counter.
StreakPanel& AddStreakPanel(Object& canvas) {
    Object& banner = Group(canvas, "streakPanel", At(kStreakBannerX, kStreakBannerY));
    auto& panel = banner.Add<StreakPanel>();
    panel.sunburst = Group(banner, "sunburst", At(kStreakRibbon.position.x, -10));
    Sunburst(panel.sunburst, "rays", At(0, 0, 520, 520));

    Object& pill = Panel(banner, "coins", "ui/pill", kStreakCoins).object();
    Picture(pill, "coin", "items/coin", At(anchor::kLeft, kStreakCoinX, -4, 48, 48));
    panel.coinsText = Label(pill, "coinsText", "", Headline(36, kGold), At(22, -5, 240, 50));
    panel.headlineText = Ribbon(banner, "ribbon", "", kStreakRibbon);
    return panel;
}

}  // namespace

void AddEffects(GameUI& ui, Object& root) {
    // Over the controls but under the popups: a reward that is still in the air must not cross them.
    Object& canvas = Layer(root, "GameUICanvas_Overlay", order::kPopups - 1);
    ui.OverlayCanvas = canvas;
    ui.streakPanel = AddStreakPanel(canvas);
    const float coinX = kStreakBannerX + kStreakCoins.position.x - kStreakCoins.size.x / 2 + kStreakCoinX;
    Group(canvas, "CoinStartPositionStreak", At(coinX, kStreakBannerY - 4));

    ui.CoinTemplate = FlyingCoin();
    ui.AddCoinsLabelTemplate = CoinsLabel();
    ui.HorseshoeSilverTemplate = FlyingHorseshoe("items/horseshoe_silver");
    ui.HorseshoeGoldTemplate = FlyingHorseshoe("items/horseshoe_gold");
    ui.SprintTemplate = FlyingHorseshoe("items/sprint");
    ui.CardBlurTemplate = CardBlurPuff();
}

}  // namespace scenes::race

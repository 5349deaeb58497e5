#include "gamescreen/GameUI.h"
#include "gamescreen/StreakPanel.h"
#include "scenes/effects/Effects.h"
#include "scenes/race/RaceParts.h"
#include "scenes/table/CardTable.h"

namespace scenes::race {
namespace {

using namespace theme;

constexpr float kStreakBannerY = 540 - 78;

// Drops in over the medal counter, where it hides no card.
StreakPanel& AddStreakPanel(Object& canvas) {
    Object& banner = Group(canvas, "streakPanel", At(14, kStreakBannerY + 10));
    auto& panel = banner.Add<StreakPanel>();
    panel.sunburst = Group(banner, "sunburst", At(0, -10));
    Sunburst(panel.sunburst, "rays", At(0, 0, 520, 520));

    Object& pill = Panel(banner, "coins", "ui/pill", At(0, -70, 420, 76)).object();
    Picture(pill, "coin", "items/coin", At(anchor::kLeft, 46, -4, 48, 48));
    panel.coinsText = Label(pill, "coinsText", "", Headline(36, kGold), At(22, -5, 324, 50));
    panel.headlineText = Ribbon(banner, "ribbon", "", At(0, 0, 690, 120));
    return panel;
}

}  // namespace

void AddEffects(GameUI& ui, Object& root) {
    // Over the controls but under the popups: a reward that is still in the air must not cross them.
    Object& canvas = Layer(root, "GameUICanvas_Overlay", order::kPopups - 1);
    ui.OverlayCanvas = canvas;
    ui.streakPanel = AddStreakPanel(canvas);
    Group(canvas, "CoinStartPositionStreak", At(-190, kStreakBannerY - 96));

    ui.CoinTemplate = FlyingCoin();
    ui.AddCoinsLabelTemplate = CoinsLabel();
    ui.HorseshoeSilverTemplate = FlyingHorseshoe("items/horseshoe_silver");
    ui.HorseshoeGoldTemplate = FlyingHorseshoe("items/horseshoe_gold");
    ui.SprintTemplate = FlyingHorseshoe("items/sprint");
    ui.CardBlurTemplate = CardBlurPuff();
}

}  // namespace scenes::race

/*
 * Builds the bar along the top of the play scene: the coin counter, the medal holder with its
 * horses, the horse button, the menu button and the ad button. AddTopBar fills in GameUI's
 * references and wires presses to its methods. Two small components then keep the bar current by
 * polling: JockeyLooks swaps the horse pictures when the jockey level changes, and MedalCaption
 * picks the words beside the next medal. GameUI's OverlayCanvas must be set beforehand, since the
 * ad button is given it.
 */
#include <fmt/core.h>

#include "gamescreen/CoinCounter.h"
#include "gamescreen/GameUI.h"
#include "meta/store/AdCoinsButton.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/Horses.h"
#include "scenes/meta/Meta.h"
#include "scenes/race/RaceParts.h"

namespace scenes::race {
namespace {

using namespace theme;

// Level 3, for example, gives "horses/badge3". The button's first picture and its later updates
// both use this, so they cannot drift apart.
std::string PortraitSprite(int jockeyLevel) {
    return fmt::format("horses/badge{}", jockeyLevel);
}

// The login reward can raise the jockey level in mid-race; this keeps the bar's three horses up to date.
class JockeyLooks : public engine::Component {
public:
    Ref<Object> standing, galloping, portrait;

    void Update() override {
        // Nearly every frame ends here; the pictures are touched only in the frame where the level
        // differs from the one shown. All three references must be set by then.
        if (JockeyLevel() == shownLevel_) return;
        shownLevel_ = JockeyLevel();
        ChangeHorse(standing, shownLevel_);
        ChangeHorse(galloping, shownLevel_);
        portrait->Get<Image>().sprite = Sprite::Named(PortraitSprite(shownLevel_));
    }

private:
    // Starts at the current level, the one the pictures have just been built with, so the first
    // Update does not replace them needlessly.
    int shownLevel_ = JockeyLevel();
};

// After gold there is no next medal for the words to lead to.
class MedalCaption : public engine::Component {
public:
    Ref<GameUI> ui;
    Ref<Object> towardsMedal, finished;

    void LateUpdate() override {
        // Derived from the medals themselves, so whoever switches them need not know about the
        // captions. Exactly one caption is active after each call; with all three medals off it is
        // the finished one.
        const bool medalAhead = ui->bronceMedalSmall->activeSelf() || ui->silverMedalSmall->activeSelf() ||
                                ui->goldMedalSmall->activeSelf();
        towardsMedal->SetActive(medalAhead);
        finished->SetActive(!medalAhead);
    }
};

// Low, wide puffs that grow to 1.7 times their size as they fade out of use. The directions lie
// around 180, so they drift off to one side like dust left behind.
engine::ParticleStyle HoofDust() {
    return {.sprite = Sprite::Named("fx/puff"),
            .colors = {Color::Hex(0xf3e3bd), Color::Hex(0xd9bf8c)},
            .rate = 26,
            .area = {50, 8},
            .life = {0.35f, 0.6f},
            .size = {18, 32},
            .speed = {120, 240},
            .direction = {160, 182},
            .endScale = 1.7f};
}

// Faster than the dust and spread over a taller area, and the stars shrink to 0.3 of their size
// while they spin.
engine::ParticleStyle GoldenTrail() {
    return {.sprite = Sprite::Named("fx/star"),
            .colors = {kGold, kCream},
            .rate = 30,
            .area = {60, 70},
            .life = {0.4f, 0.7f},
            .size = {16, 30},
            .speed = {200, 380},
            .direction = {172, 188},
            .spin = {-200, 200},
            .endScale = 0.3f};
}

void AddHorse(GameUI& ui, Object& holder) {
    // Both horses get the same place, so changing from the standing to the galloping one causes no
    // jump. The place is centred near the pill's left end, so the horse overhangs it.
    const Place place = At(anchor::kLeft, -2, -8, 164, 128);
    ui.horseMedalImage1 = StandingHorse(holder, "horseMedalImage1", JockeyLevel(), place).object();
    ui.horseMedalImage2 = GallopingHorse(holder, "horseMedalImage2", JockeyLevel(), place).object();
    // As children of the galloping horse, the particles go when it does.
    ui.streakParticles3 = Particles(ui.horseMedalImage2, "streakParticles3", HoofDust(), At(-34, -46)).object();
    ui.streakParticles4 = Particles(ui.horseMedalImage2, "streakParticles4", GoldenTrail(), At(-50, 0)).object();
    // Both effects start switched off, so a galloping horse shows neither until one is activated.
    ui.streakParticles3->SetActive(false);
    ui.streakParticles4->SetActive(false);
}

void AddMedals(GameUI& ui) {
    Object& holder =
        Panel(ui.object(), "cardMedalHolder", "ui/pill", At(anchor::kTop, 20, kBarY + 6, 420, 76)).object();
    ui.cardMedalHolder = holder;
    AddHorse(ui, holder);
    ui.cardsTillNextMedalText = Label(holder, "cardsTillNextMedalText", "0", Headline(48, kGold), At(-72, 1, 76, 66));

    // The three small medals lie on one spot, and medalStartPosition below reuses it, so whatever
    // starts there begins exactly over the small medal.
    const Place next = At(anchor::kRight, -52, -4, 80, 80);
    ui.bronceMedalSmall = Picture(holder, "bronceMedalSmall", "items/medal_bronze", next).object();
    ui.silverMedalSmall = Picture(holder, "silverMedalSmall", "items/medal_silver", next).object();
    ui.goldMedalSmall = Picture(holder, "goldMedalSmall", "items/medal_gold", next).object();
    // Bronze is left on as the first medal ahead, which also makes MedalCaption begin with the
    // words that lead to a medal.
    ui.silverMedalSmall->SetActive(false);
    ui.goldMedalSmall->SetActive(false);

    const auto addCaption = [&](std::string name, std::string_view term) -> Object& {
        return Label(holder, std::move(name), Translate(term), Body(34, kCream, Align::Left), At(46, 0, 152, 56))
            .object();
    };
    auto& caption = holder.Add<MedalCaption>();
    caption.ui = ui;
    caption.towardsMedal = addCaption("towardsMedal", "gameplay_text_moreFor");
    caption.finished = addCaption("finished", "gameplay_text_toGo");
    // A child of the finished caption, so it shows only with it. It lands at 46 + 106 = 152 from
    // the pill's centre, about where the small medals stand at 210 - 52 = 158, and fills the gap
    // they leave.
    Picture(caption.finished, "flag", "icons/flag", At(106, 0, 52, 52));

    // Placed 58 beyond the pill's right end. The big medals are 112 wide, so they start 2 units
    // outside it and cover nothing in the pill.
    Object& won = Group(holder, "medalWon", At(anchor::kRight, 58, -8));
    const Place big = At(0, 0, 112, 112);
    ui.bronceMedalBig = Picture(won, "bronceMedalBig", "prizes/medal_bronze", big).object();
    ui.silverMedalBig = Picture(won, "silverMedalBig", "prizes/medal_silver", big).object();
    ui.goldMedalBig = Picture(won, "goldMedalBig", "prizes/medal_gold", big).object();
    ui.medalStartPosition = Group(holder, "medalStartPosition", next);
}

}  // namespace

void AddTopBar(GameUI& ui) {
    Object& canvas = ui.object();
    CoinCounter& coins = AddCoinCounter(canvas, "coinCounter", At(anchor::kTopLeft, 200, kBarY + 6, 356, 76));
    ui.coinCounter = coins;
    // The same text object is reachable through the counter and directly through GameUI, so a
    // write by either route changes the one display.
    ui.coinsTotalText = coins.coinsText;
    AddPlusButton(coins, "addCoinsButton").onClick.Add(&ui, &GameUI::AddCoinsButtonPressed);

    AddMedals(ui);

    // The button shows the jockey's portrait; JockeyLooks replaces the sprite on this same object
    // later.
    ui.dailyRewardButton = PictureButton(canvas, "dailyRewardButton", PortraitSprite(JockeyLevel()),
                                         At(anchor::kTopRight, kHorseButtonX, kBarY + 2, 98, 98));
    ui.dailyRewardButton->onClick.Add(&ui, &GameUI::HorseIconPressed);
    RoundButton(canvas, "menuButton", "icons/menu", Tone::Green, At(anchor::kTopRight, -68, kBarY, 104, 104))
        .onClick.Add(&ui, &GameUI::MenuButtonPressed);
    AddAdCoinsButton(canvas, At(anchor::kTopRight, -300, kBarY), ui.OverlayCanvas, coins, true)
        .object()
        .SetLocalScale(0.86f);

    // Added last because it needs the horses from AddMedals and the button made above.
    auto& looks = canvas.Add<JockeyLooks>();
    looks.standing = ui.horseMedalImage1;
    looks.galloping = ui.horseMedalImage2;
    looks.portrait = ui.dailyRewardButton->object();
}

}  // namespace scenes::race

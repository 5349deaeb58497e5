/*
 * Builds the title scene and the small scene that comes before it on Android. BuildStartScreen
 * creates the StartScreen component early, then adds the visible parts and hands it those it must
 * switch: start button, loader, sign-in offers and fader. Presses go straight to StartScreen's
 * methods, so this code decides on layout and wiring alone.
 */
#include "scenes/title/Title.h"

#include "map/StartScreen.h"
#include "profile/CoinAmounts.h"
#include "scenes/Scenes.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/Horses.h"
#include "scenes/scenery/Scenery.h"
#include "scenes/system/System.h"
#include "toolkit/Fader.h"

namespace scenes {
namespace {

using namespace theme;

// The common height of the bottom row. The start button and the loader use it directly, and the
// lower sign-in buttons sit 14 units below it.
constexpr float kButtonsY = 104;

void AddHorse(Object& canvas) {
    // Shadow, dust and horse are all placed from this height, so they move together when it
    // changes.
    constexpr float kGround = 262;
    Picture(canvas, "shadow", "map/shadow", At(anchor::kBottom, 0, kGround + 4, 440));
    const engine::ParticleStyle dust{.sprite = Sprite::Named("fx/puff"),
                                     .colors = {Color::Hex(0xf3e2bd, 0.7f)},
                                     .rate = 16,
                                     .area = {160, 10},
                                     .life = {0.5f, 0.9f},
                                     .size = {26, 54},
                                     .speed = {220, 420},
                                     .direction = {160, 178},
                                     .endScale = 1.8f};
    Particles(canvas, "dust", dust, At(anchor::kBottom, -70, kGround + 14));
    // The centre lies at 262 + 166 = 428. With a height of 364 the picture reaches down to 246,
    // slightly below the shadow's centre at 266, so the hooves meet the ground.
    GallopingHorse(canvas, "horse", JockeyLevel(), At(anchor::kBottom, 0, kGround + 166, 468, 364));
}

// The bubble is a child of the holder, so hiding the holder removes button and bubble together.
// The Apple button stands on the canvas and is switched separately.
void AddSignInOffer(Object& canvas, StartScreen& screen) {
    Object& holder = Group(canvas, "facebookSyncHolder", At(anchor::kBottomRight, -200, kButtonsY - 14, 320, 96));
    screen.facebookSyncHolder = holder;
    TextButton(holder, "FacebookButton", Translate("title_button_signIn"), Tone::Blue, At(0, 0, 320, 96))
        .onClick.Add(&screen, &StartScreen::FacebookLoginButtonPressed);

    Object& bubble = Panel(holder, "facebookTextbubble", "ui/bubble", At(0, 140, 320, 124)).object();
    screen.facebookTextbubble = bubble;
    Picture(bubble, "tail", "ui/bubble_tail", At(anchor::kBottom, 0, -13));
    // The amount comes from CoinAmounts and replaces "$x", so the promise follows the configured
    // reward and translations must keep the placeholder.
    RichLabel(bubble, "Text", Translate("title_text_signInBonus", "$x", std::to_string(CoinAmounts::rewardFbInvite)),
              Body(30), Fill(22, 14));
    Bob(bubble, 8, 1.8f);

    Button& apple = TextButton(canvas, "appleLoginButton", Translate("title_button_signInApple"), Tone::Cream,
                               At(anchor::kBottomLeft, 230, kButtonsY - 14, 380, 96));
    apple.onClick.Add(&screen, &StartScreen::AppleLoginButtonPressed);
    screen.appleLoginButton = apple.object();
}

}  // namespace

void BuildAndroidPreStartScreen(Object& root) {
    MainCamera(root);
    root.AddChild("AndroidPreStartScreen").Add<AndroidPreStartScreen>();
}

void BuildStartScreen(Object& root) {
    // The lasting objects come before everything that belongs to this scene alone.
    AddPersistentObjects(root);
    MainCamera(root);
    auto& screen = root.AddChild("StartScreen").Add<StartScreen>();
    screen.RunFirst();
    screen.coinTemplate = SignInCoin();

    Object& canvas = Layer(root, "TitleCanvas", order::kControls);
    Backdrop(canvas, "backdrop", scenery::TitleBackdrop());
    Bob(Picture(canvas, "logo", "title/logo", At(anchor::kTop, 0, -236)).object(), 10, 4);
    AddHorse(canvas);

    Button& start = TextButton(canvas, "startButton", Translate("title_button_play"), Tone::Gold,
                               At(anchor::kBottom, 0, kButtonsY, 460, 136));
    start.onClick.Add(&screen, &StartScreen::StartButtonPressed);
    // The label pulses and not the button, so the area that can be pressed keeps its size.
    Pulse(LabelOf(start).object());
    screen.startButton = start.object();

    // Lies on the same spot as the start button, so the two must not be shown together;
    // StartScreen holds both references.
    Object& loader = Panel(canvas, "playerDataLoader", "ui/pill", At(anchor::kBottom, 0, kButtonsY, 400, 96)).object();
    screen.playerDataLoader = loader;
    Spinner(loader, "spinner", At(anchor::kLeft, 60, 0, 68, 68));
    Label(loader, "Text", Translate("title_text_loading"), Headline(36, kCream), At(34, 0, 280, 60));

    AddSignInOffer(canvas, screen);
    // Brings its own canvas, which is why it is given root.
    AddExpansionFileCheck(root);
    screen.fader = ScreenFader(root);
}

}  // namespace scenes

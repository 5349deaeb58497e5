/*
 * Builds the popup that shows a challenge with its trophy and reward, and a template for a trophy
 * that flies. AddChallengePopup takes the frame from Popup, adds the ChallengePopup component to
 * its root and hands that component a reference to each part it drives. The trophy on the stage
 * stays for both states, while content1 and content2 hold the words, reward and goal of one state
 * each. Text that depends on the challenge is built empty, and the buttons call back into the
 * component.
 */
#include "challenges/UITrophy.h"
#include "scenes/effects/Effects.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/Popups.h"

namespace scenes {
namespace {

using namespace theme;
using namespace popups;

constexpr float kInnerWidth = 890;
constexpr Vec2 kStage{0, 132};
constexpr float kTrophyX = -210, kRewardX = 180;

// The sunburst goes into the stage's cropped view, because at 520 it is taller than the stage's
// 368. The trophy goes onto the stage itself, so it stands in front of the frame, and the badge is
// its child and moves with it.
void AddTrophy(ChallengePopup& popup, Object& stage) {
    Sunburst(stage.Child("view"), "sunburst", At(kTrophyX, 0, 520, 520));
    Object& trophy = Picture(stage, "trophy", "prizes/trophy", At(kTrophyX, -6, 300, 300)).object();
    Object& badge = Picture(trophy, "badge", "ui/round_red", At(104, -88, 96, 96)).object();
    popup.rewardTextHeader = Label(badge, "rewardTextHeader", "", Headline(42, kCream), At(0, 3, 70, 60));
    Particles(trophy, "sparkles", Sparkles({300, 260}));
}

// One of the popup's two states: a word about the reward on the stage, and the goal below it.
void AddState(Object& content, const std::string& number, std::string_view term, Ref<Text>& reward,
              Ref<RichText>& description) {
    // Both states hang from the content and not from the stage, so their heights add kStage.y: the
    // title lies at 132 + 44 = 176 and the pill at 132 - 46 = 86.
    const engine::TextStyle title = Outlined(Headline(56, kCream), Color::Hex(0x0b2a1f));
    Label(content, "title", Translate(term), title, At(kRewardX, kStage.y + 44, 440, 80));
    reward = TrophyPill(content, "reward", "rewardText" + number, At(kRewardX, kStage.y - 46, 210, 80));
    Object& goal = Panel(content, "goal", "ui/inset", At(0, -138, kInnerWidth, 140)).object();
    // The side margin of 110 leaves room for the check mark of the second state, which reaches
    // from 20 to 104 at the left end.
    description = RichLabel(goal, "descriptionText" + number, "", Body(40), Fill(110, 14));
}

}  // namespace

ChallengePopup& AddChallengePopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "challengePopup", "", {1000, 810});
    auto& popup = frame.root.Add<ChallengePopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.headline = frame.headline;
    AddTrophy(popup, Stage(frame.content, At(kStage.x, kStage.y, kInnerWidth, 368)));

    popup.content1 = Group(frame.content, "content1");
    AddState(popup.content1, "1", "challenge_text_reward", popup.rewardText1, popup.descriptionText1);
    popup.content2 = Group(frame.content, "content2");
    AddState(popup.content2, "2", "challenge_text_completed", popup.rewardText2, popup.descriptionText2);
    // Finds the goal box by the name that AddState gave it, so it has to come after that call.
    Picture(popup.content2->Child("goal"), "check", "items/check", At(anchor::kLeft, 62, 0, 84, 84));
    Particles(popup.content2, "confetti", ConfettiBurst(), At(0, kStage.y));

    // Play and home are both built at x 0 and cover each other, so the component has to show one
    // at a time.
    const auto addButton = [&](std::string name, std::string_view term, std::string_view glyph, Tone tone, float x,
                               void (ChallengePopup::*pressed)()) -> Object& {
        Button& button = GlyphButton(frame.content, std::move(name), term, glyph, tone, At(x, -294, 410, 116));
        button.onClick.Add(&popup, pressed);
        return button.object();
    };
    popup.buttonPlay = addButton("buttonPlay", "challenge_button_play", "icons/play", Tone::Green, 0,
                                 &ChallengePopup::PlayButtonPressed);
    popup.buttonHome = addButton("buttonHome", "challenge_button_home", "icons/flag", Tone::Blue, 0,
                                 &ChallengePopup::HomeButtonPressed);
    popup.buttonClose = frame.closeButton.object();
    popup.buttonClose->SetName("buttonClose");
    frame.closeButton.onClick.Add(&popup, &ChallengePopup::CloseButtonPressed);
    return popup;
}

// The returned function dresses an object that its caller supplies, so each flying trophy gets its
// own picture and UITrophy.
Template FlyingTrophy() {
    return [](Object& trophy) {
        trophy.SetName("Trophy");
        trophy.SetSizeDelta({96, 96});
        trophy.Add<Image>(Sprite::Named("items/trophy"));
        trophy.Add<UITrophy>();
    };
}

}  // namespace scenes

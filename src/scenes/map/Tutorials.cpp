// The map's lessons: cards that hang over the scenery and leave the rest of the screen usable.

#include "challenges/ChallengeHandler.h"
#include "map/LevelSelection.h"
#include "scenes/map/MapScene.h"
#include "toolkit/sound/SoundManager.h"

namespace scenes::map {
namespace {

using namespace theme;

// Narrow enough to clear the side buttons at 4:3.
constexpr Vec2 kCardSize{836, 244};
// Enlarges the second version of a card from 836 by 244 to about 920 by 268, text and button
// included.
constexpr float kPhoneScale = 1.1f;

// What one card shows and which method of the controller puts it away. The picture is only a view,
// so its characters must outlive the call; the literals used below do.
struct Lesson {
    std::string_view picture;
    std::string text;
    void (LevelSelection::*hide)();
};

Object& AddCard(Object& parent, std::string name, const Lesson& lesson, LevelSelection& selection) {
    Object& card =
        Panel(parent, std::move(name), "ui/panel", At(anchor::kTop, 0, -238, kCardSize.x, kCardSize.y)).object();
    // Keeps presses on the card from reaching the map behind it. Everything outside the card still
    // responds.
    card.hitTarget = true;
    Picture(card, "picture", lesson.picture, At(anchor::kLeft, 94, 2, 116, 116));
    RichLabel(card, "Text", lesson.text, Body(32, kInk, Align::Left), At(-6, 2, 496, 184));
    // The pointer to the hiding method is copied into the handler, because the lesson is a
    // temporary that is gone once AddTutorials has made its cards.
    TextButton(card, "okButton", Translate("map_button_ok"), Tone::Green, At(anchor::kRight, -100, 0, 128, 96))
        .onClick.Add(&selection, [&selection, hide = lesson.hide] {
            PlayButtonSound();
            (selection.*hide)();
        });
    return card;
}

Object& AddArrow(Object& canvas, std::string name, const Place& place) {
    Object& arrow = Pointer(canvas, std::move(name), place);
    arrow.SetActive(false);
    return arrow;
}

// Asks the handler for the number of trophies that bonus level 1 requires, so the text need not
// repeat the figure. It is read once, as the scene is built.
std::string WithBonusThreshold(std::string_view term) {
    return Translate(term, "$x", std::to_string(ChallengeHandler::EnsureInstance().GetRequiredTrophysForID(1)));
}

}  // namespace

void AddTutorials(Object& canvas, LevelSelection& selection, int mapPart) {
    // Builds the same lesson twice, in plain and enlarged form, and stores both on the controller,
    // so that one can be picked to suit the screen. Both start hidden, and either OK button calls
    // the same hiding method.
    const auto addPair = [&](Ref<Object>& plain, std::string plainName, Ref<Object>& large, std::string largeName,
                             const Lesson& lesson) {
        plain = AddCard(canvas, std::move(plainName), lesson, selection);
        large = AddCard(canvas, std::move(largeName), lesson, selection);
        large->SetLocalScale(kPhoneScale);
        plain->SetActive(false);
        large->SetActive(false);
    };
    addPair(selection.tutorialHolder1, "tutorialHolder1", selection.tutorialHolderLarge1, "tutorialHolderLarge1",
            {"items/coin", Translate("map_tutorial_icons"), &LevelSelection::HideIconTutorial});
    addPair(selection.tutorialHolder2, "tutorialHolder2", selection.tutorialHolderLarge2, "tutorialHolderLarge2",
            {"items/trophy", Translate("map_tutorial_challenge"), &LevelSelection::HideChallengeTutorial1});
    addPair(selection.tutorialHolder3, "tutorialHolder3", selection.tutorialHolderLarge3, "tutorialHolderLarge3",
            {"items/trophy", Translate("map_tutorial_bonusOpen"), &LevelSelection::HideChallengeTutorial2});
    // This lesson and the next differ in their text alone and end through the same method, so
    // HideChallengeTutorial3 has to cope with either of them being open.
    addPair(selection.tutorialHolder4_1, "tutorialHolder4_1", selection.tutorialHolderLarge4_1,
            "tutorialHolderLarge4_1",
            {"items/trophy", Translate("map_tutorial_firstTrophy"), &LevelSelection::HideChallengeTutorial3});
    addPair(selection.tutorialHolder4_2, "tutorialHolder4_2", selection.tutorialHolderLarge4_2,
            "tutorialHolderLarge4_2",
            {"items/trophy", Translate("map_tutorial_trophies"), &LevelSelection::HideChallengeTutorial3});
    addPair(selection.tutorialHolderJockeyClub, "tutorialHolderJockeyClub", selection.tutorialHolderJockeyClubLarge,
            "tutorialHolderJockeyClubLarge",
            {"items/club", Translate("map_tutorial_club"), &LevelSelection::HideJockeyClubTutorial});

    // The arrows hang on the fixed canvas and not on the strip, because they point at controls
    // that do not scroll. They start hidden, like the cards.
    selection.tutorialArrow2 = AddArrow(canvas, "tutorialArrow2", At(anchor::kBottom, kBonusTabX, 170, 100, 127));
    selection.jockeyClubTutorialArrow =
        AddArrow(canvas, "jockeyClubTutorialArrow", At(anchor::kBottomRight, kClubButtonX, 250, 100, 127));

    // What follows is for the bonus part alone. On a regular part tutorialBonusPopup is not set
    // here, so code that uses it must allow for that.
    if (mapPart != LevelSelection::kBonusMapPartID) return;
    selection.tutorialBonusPopup = Group(canvas, "tutorialBonusPopup");
    // AddCard puts the centre 238 below the top edge; this card is then moved to 300, which leaves
    // 178 free above it instead of 116.
    AddCard(selection.tutorialBonusPopup, "Holder",
            {"items/trophy", WithBonusThreshold("map_tutorial_bonusMap"), &LevelSelection::HideBonusMapTutorial},
            selection)
        .SetAnchoredPosition({0, -300});
}

}  // namespace scenes::map

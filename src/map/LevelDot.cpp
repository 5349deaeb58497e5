// What a dot shows, and what a press on it does.

#include "map/LevelDot.h"

#include <algorithm>

#include "cardtable/LevelLayouts.h"
#include "challenges/ChallengeHandler.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/LevelSelection.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr Vec3 kFinalBubblePosition{0, 140, 0};
constexpr float kRequiredTrophiesY = -0.6f;

void SetLocalY(Object& object, float y) {
    const Vec3 position = object.localPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

}  // namespace

void LevelDot::OnCreate() {
    // Must happen just once per dot, as each run would add the offset again. number() takes it off
    // for display and for the track arithmetic of bonus dots.
    if (isBonusLevel) ID += ChallengeHandler::bonusIDOffset;
    tutorialArrowChallenge->SetActive(false);
    // Out of its track's group, so that the map can order all dots by depth.
    object().SetParent(*object().parent()->parent());
}

// The order matters: the sprites depend on currentTrackID, and ShowProgress picks a bubble from
// the flags that ReadSpecialCards sets.
void LevelDot::Start() {
    levelText->SetText(std::to_string(number()));
    // With 18 levels per track, ids 1 to 18 give track 0 and id 19 gives track 1.
    currentTrackID = (ID - 1) / levelsPerTrack;
    ReadSpecialCards();
    ShowProgress();
    if (ID == LevelSelection::showChallengeCompletedAnimation) ShowChallengeCompletedAnimation();
    levelSelection->RegisterModuleButton(*this);
}

int LevelDot::number() const {
    return isBonusLevel ? ID - ChallengeHandler::bonusIDOffset : ID;
}

bool LevelDot::wasFinishedPerfectly() const {
    return std::ranges::count(UserData::perfectFinishedModules, ID) > 0;
}

std::vector<Ref<Object>> LevelDot::EarnedStars() const {
    std::vector stars{star1, star2, star3};
    // Cuts from the end, so 2 stars leave star1 and star2. The clamp keeps a stored count outside
    // 0 to 3 from growing the list with null refs or asking for a negative size.
    stars.resize(std::clamp(UserData::GetStars(ID), 0, 3));
    return stars;
}

void LevelDot::ReadSpecialCards() {
    if (const LevelLayout layout = levelLayouts->ForLevel(ID)) {
        // A flag already set on the dot survives, whatever the layout says.
        containsCoinCard |= layout->containsGoldCard;
        containsWildCard |= layout->containsWildCard;
        containsSprintCard |= layout->containsSprintCard;
    }
    // The flags add up as 0 or 1 each. Several at once are only logged; ShowWaitingCard then
    // settles on one by its order.
    if (containsCoinCard + containsWildCard + containsSprintCard > 1) {
        Log::Error("More than one collectible cards in a single module.");
    }
}

void LevelDot::ShowProgress() {
    const ChallengeHandler& challenges = *ChallengeHandler::instance;
    if (!isBonusLevel) {
        // A dot whose unlock animation is due starts out locked although progress has reached it:
        // with level 5 active and 5 due, dot 4 is open and dot 5 still locked.
        const bool locked = UserData::currActiveModule < ID || ID == LevelSelection::showUnlockAnimationForID;
        SetState(locked ? State::Locked : State::Unlocked, Type::Standard);
    } else if (challenges.GetMaxUnlockedModuleID(-1) >= number()) {
        SetState(State::Unlocked, Type::Bonus);
    } else {
        SetState(State::Locked, Type::Bonus);
        // Has to follow SetState, which sets the text's height for an ordinary locked dot. The
        // number gives way to the trophies the level asks for.
        levelText->object().SetAnchoredPosition({levelText->object().anchoredPosition().x, kRequiredTrophiesY});
        levelText->SetText(std::to_string(challenges.GetRequiredTrophysForID(number())));
    }

    const std::vector<Ref<Object>> stars = EarnedStars();
    // Has to follow SetState, which switches all stars off.
    for (const Ref<Object>& star : stars) star->SetActive(true);
    if (stars.size() < 3) return;
    if (challenges.IsChallengeFinished(ID)) {
        wingHolder->SetActive(true);
    } else if (!isBonusLevel) {
        // Takes over the bubble from a waiting card, since both share one icon holder.
        ShowBubbleTrophy();
    }
}

// Rebuilds the whole look: every optional part goes off first, then the ones for this state come
// on. Stars and wings are left to the caller.
void LevelDot::SetState(State state, Type type) {
    currState = state;
    currType = type;
    for (const Ref<Object>& part :
         {dotBasic, dotLocked, bubble, finalIcon, finalPurseIcon, wingHolder, star1, star2, star3}) {
        part->SetActive(false);
    }

    const bool locked = state == State::Locked;
    AskForFirstLevelArrow();
    if (!locked || !isBonusLevel) ShowWaitingCard();
    // A locked bonus dot answers a press with its hint.
    EnableButtons(state == State::Unlocked || isBonusLevel);

    // The last dot of a track becomes final whatever type was passed in: numbers 18 and 36 with 18
    // levels per track.
    if (number() % levelsPerTrack == 0) currType = isBonusLevel ? Type::BonusFinal : Type::Final;
    if (currType == Type::Final || currType == Type::BonusFinal) {
        bubble->SetLocalPosition(kFinalBubblePosition);
        (UserData::GetStars(ID) > 0 ? finalIcon : finalPurseIcon)->SetActive(true);
    }

    SetLocalY(levelText->object(), locked ? levelTextLockedPosY : levelTextUnlockedPosY);
    // BackgroundSprite reads currState and currType, so both must be settled by now.
    ShowBackground(locked ? dotLocked : dotBasic, BackgroundSprite());
    // Lets the locked picture take the press that leads to the hint.
    if (locked && isBonusLevel) dotLocked->hitTarget = true;
}

void LevelDot::AskForFirstLevelArrow() {
    if (currState == State::Unlocked && isBonusLevel && number() == 1 && UserData::GetStars(ID) == 0) {
        levelSelection->ShowFirstLevelTutorialArrowBonus();
    }
    // Level 2 still locked, with no unlock animation due, means the player has yet to get past
    // level 1.
    if (currState == State::Locked && ID == 2 && LevelSelection::showUnlockAnimationForID != ID) {
        levelSelection->ShowFirstLevelTutorialArrow();
    }
}

// One bubble at most: the wild card goes before the coin card, and that before the sprint card. A
// collected card no longer counts.
void LevelDot::ShowWaitingCard() {
    if (containsWildCard && !UserData::IsWildCardCollected(ID)) {
        ShowBubbleHorseshoe();
    } else if (containsCoinCard && !UserData::IsCoinCardCollected(ID)) {
        ShowBubbleCoins();
    } else if (containsSprintCard && !UserData::IsSprintCardCollected(ID)) {
        ShowBubbleSprint();
    }
}

void LevelDot::EnableButtons(bool enabled) {
    object().Get<Button>().SetEnabled(enabled);
    bubble->Get<Button>().SetEnabled(enabled);
}

const Sprite& LevelDot::ByTrack(const Sprite& odd, const Sprite& even) const {
    // Track 0 is even and so takes the second sprite, track 1 the first.
    return currentTrackID % 2 == 1 ? odd : even;
}

const Sprite& LevelDot::OpenSprite() const {
    return currType == Type::Final ? ByTrack(dotFinal1_Sprite, dotFinal2_Sprite)
                                   : ByTrack(dotBasic1_Sprite, dotBasic2_Sprite);
}

const Sprite& LevelDot::BackgroundSprite() const {
    // Keeps the picture that ShowBackground last stored, so the dot needs an earlier state before
    // this one.
    if (currState == State::ChallengeCompleted) return currentBackgroundImageSprite;
    const bool locked = currState == State::Locked;
    if (currType == Type::Bonus || currType == Type::BonusFinal)
        return locked ? dotBonusLocked_Sprite : dotBonus_Sprite;

    const bool isFinal = currType == Type::Final;
    if (locked) {
        return isFinal ? ByTrack(dotFinal_Locked1_Sprite, dotFinal_Locked2_Sprite)
                       : ByTrack(dotBasic_Locked1_Sprite, dotBasic_Locked2_Sprite);
    }
    // A perfect finish replaces the track's own sprite with one shared by all tracks.
    if (!wasFinishedPerfectly()) return OpenSprite();
    return isFinal ? levelSelection->levelDotPerfectFinalSprite : levelSelection->levelDotPerfectSprite;
}

// Remembers the picture and its object, because the press effects tint that object and
// BackgroundSprite may return that sprite again.
void LevelDot::ShowBackground(Object& background, const Sprite& sprite) {
    currentBackgroundImageSprite = sprite;
    currentBackgroundGO = background;
    background.Get<Image>().sprite = sprite;
    background.SetActive(true);
    // Compares addresses, so the text colour follows the object shown and not the state.
    levelText->color = &background == dotLocked.get() ? levelTextLockedColor : levelTextUnlockedColor;
}

void LevelDot::ShowBubble(const Sprite& icon, bool withTrophyText) {
    bubble->SetActive(true);
    bubbleIconHolder->Get<Image>().sprite = icon;
    trophyText->SetActive(withTrophyText);
}

void LevelDot::ShowBubbleTrophy() {
    ShowBubble(bubbleSpriteTrophy, true);
    trophyText->SetText(std::to_string(ChallengeHandler::instance->GetRewardAmount(ID)));
}

void LevelDot::ShowBubbleHorseshoe() {
    ShowBubble(bubbleSpriteHorseshoe, false);
}

void LevelDot::ShowBubbleCoins() {
    ShowBubble(bubbleSpriteCoins, false);
}

void LevelDot::ShowBubbleSprint() {
    ShowBubble(bubbleSpriteSprint, false);
}

void LevelDot::ShowTutorialArrowChallenge() {
    tutorialArrowChallenge->SetActive(true);
}

void LevelDot::ShowItemTutorialArrow() {
    levelSelection->ShowItemTutorialArrow();
}

// A locked bonus dot keeps its button and shows the hint here. Locked dots of the main map need no
// test, because SetState disables their buttons.
void LevelDot::ModuleButtonPressed() {
    PlayButtonSound();
    if (isBonusLevel) {
        if (levelSelection->tutorialBonusPopup->activeSelf()) return;
        if (currState == State::Locked) {
            levelSelection->ShowBonusMapTutorial();
            return;
        }
    }
    levelSelection->LevelDotSelected(ID);
}

void LevelDot::ButtonDown() {
    // The same test as in ButtonUp, so a dot with a disabled button doesn't react to touch.
    if (object().Get<Button>().enabled()) ColorTool::SetSaturation(currentBackgroundGO, 0.25f);
}

void LevelDot::ButtonUp() {
    if (object().Get<Button>().enabled()) ColorTool::SetSaturation(currentBackgroundGO, 0);
}

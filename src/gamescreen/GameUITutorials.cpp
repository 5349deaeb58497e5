// The hints of the first levels. GameCore decides when one is due.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelConfiguration.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "cardtable/powerups/PowerUpIconBig.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/settings/Settings.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "kitebridge/KTB.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"

namespace {

using Keys = PlayerPrefsKeys;

enum TextIndex {
    kTapCard,
    kMedalsTablet,
    kTapStack,
    kPowerupsTablet,
    kMissedCard,
    kExtraCards,
    kWrongCard,
    kFreeHorseshoes,
    kPowerupsPhone,
    kMedalsPhone,
    kLoginRewards,
    kSprint
};

constexpr std::array kTerms{"tutorial_text_tapCard",    "tutorial_text_clearMore1",     "tutorial_text_tapStack",
                            "tutorial_text_freeCoins1", "tutorial_text_missedCard",     "tutorial_text_plus5",
                            "tutorial_text_playCards",  "tutorial_text_freeHorseshoes", "tutorial_text_freeCoins2",
                            "tutorial_text_clearMore2", "tutorial_text_loginRewards",   "tutorial_text_sprint"};

// The step numbers that analytics knows.
enum class Step { WrongCard = 2, Powerups = 3, Rewind = 4, DailyReward = 5, ExtraCards = 7, Sprint = 9 };

constexpr float kFadeSeconds = 0.25f;
// Where a tutorial banner may rise to, from the canvas's bottom: up to the top of the board, in these steps; and how
// far aside it may move, in these steps, keeping this far from the window's edges.
constexpr float kHighestBannerTop = 958, kBannerStep = 6;
constexpr float kBannerSideStep = 12, kBannerSideMargin = 12;
constexpr float kShortestBannerSeconds = 3;
constexpr int kSprintCards = 5;
constexpr int kFirstLevelAfterTutorial = 4;

void LogStep(Step step) {
    FirebaseEventCreator::LogEvent("tutorial", FirebaseEventCreator::Parameter{"step", std::to_string(int(step))});
}

bool IsTablet() {
    return CurrentPlatform::instance().device == CurrentPlatform::TABLET;
}

bool IsDone(std::string_view key) {
    return Settings::GetInt(key) != 0;
}

bool GivesAMove(GameCore& gameCore, Card& card) {
    using enum CardType::Type;
    if (!card.isOnTop) return false;
    switch (card.cardType) {
        case Standard:
        case Coins: return gameCore.DoesCardMatchesWastePileTop(card);
        case Horseshoe:
        case TutorialCard:
        case StockWildCard: return false;
        default: return true;
    }
}

}  // namespace

void GameUI::LoadTutorialTexts() {
    std::ranges::transform(kTerms, tutorialTexts.begin(), [](const char* term) { return engine::Translate(term); });
    for (TextIndex index : {kPowerupsPhone, kMedalsPhone}) {
        tutorialTexts.at(index) = engine::Replace(tutorialTexts.at(index), "\\n", "\n");
    }
}

void GameUI::ShowTutorialInfoBanner(const std::string& text) {
    tutorialMessageShown = Clock::Now();
    hideTutorialMethod.Stop();
    tutorialInfoText->SetText(text);
    tutorialInfoTextLarge->SetText(text);

    const bool tablet = IsTablet();
    Object& banner = tablet ? tutorialInfoBanner : tutorialInfoBannerLarge;
    PlaceTutorialBanner(banner);
    tutorialInfoBanner->SetActive(tablet);
    tutorialInfoBannerLarge->SetActive(!tablet);
    const Vec3 rest = banner.parent()->position();
    banner.SetPosition(rest + Vec3{0, 0.5f, 0});
    QLTween::MoveTo(banner, {rest, kFadeSeconds, 0, QLTween::EaseType_easeInOutQuad, false});
    PopupMotion::FadeIn(banner, kFadeSeconds);
}

std::vector<engine::Rect> GameUI::PlayableCardBounds() const {
    std::vector<engine::Rect> cards;
    for (Card& card : gameCore->board) {
        if (!card.isFaceUp || !card.isOnTop) continue;
        engine::Rect bounds{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
        for (const Vec2 corner : card.tapArea->Get<engine::RayCollider>().WorldCorners()) {
            const Vec2 point = WorldToCanvasPosition(OverlayCanvas, Camera::main(), engine::WithZ(corner));
            bounds = bounds.Union({point, point});
        }
        cards.push_back(bounds);
    }
    return cards;
}

// A place is the banner holder's anchored position: x from the canvas's middle, y from its bottom. Card bounds are
// from its centre.
int GameUI::CardsUnderBanner(const Object& banner, Vec2 place, const std::vector<engine::Rect>& cards) const {
    const engine::Rect area = engine::Rect::Around(place - Vec2{0, OverlayCanvas->size().y / 2}, banner.size());
    return int(std::ranges::count_if(cards, [&](const engine::Rect& card) { return card.Overlaps(area); }));
}

// The banner rests in the middle just over the tray unless it would hide a card that can be played there; then it
// rises to the lowest height where it hides none, and where no height will do, it moves aside as well, as little as
// it can. Where every place hides a card, it takes the one that hides fewest. Face-down cards may lie under it.
// Answers how many it hides.
int GameUI::PlaceTutorialBanner(Object& banner) {
    Object& rest = *banner.parent();
    const Vec2 half = banner.size() / 2;
    // Both banners stand on the same line in the scene, and this reads it before either has moved.
    if (!lowestBannerBottom) lowestBannerBottom = rest.anchoredPosition().y - half.y;
    bannerPlacedAmong = PlayableCardBounds();
    const float lowest = *lowestBannerBottom + half.y;
    const float widest = std::max(0.f, OverlayCanvas->size().x / 2 - kBannerSideMargin - half.x);
    const int sideSteps = int(std::ceil(widest / kBannerSideStep));
    Vec2 best{0, lowest};
    int covered = CardsUnderBanner(banner, best, bannerPlacedAmong);
    for (int side = 0; side <= sideSteps && covered > 0; ++side) {
        const float aside = sideSteps == 0 ? 0 : widest * float(side) / float(sideSteps);
        for (const float x : {aside, -aside}) {
            for (float y = lowest; y + half.y <= kHighestBannerTop && covered > 0; y += kBannerStep) {
                if (const int here = CardsUnderBanner(banner, {x, y}, bannerPlacedAmong); here < covered) {
                    best = {x, y};
                    covered = here;
                }
            }
            if (side == 0) break;
        }
    }
    rest.SetAnchoredPosition(best);
    return covered;
}

// A card that turns face up under a banner that is shown sends the banner to a better place, if there is one.
void GameUI::KeepTutorialBannerClear() {
    for (Object& banner : {tutorialInfoBanner, tutorialInfoBannerLarge}) {
        if (!banner.activeSelf()) continue;
        Object& rest = *banner.parent();
        const Vec2 before = rest.anchoredPosition();
        const std::vector<engine::Rect> cards = PlayableCardBounds();
        if (cards == bannerPlacedAmong || CardsUnderBanner(banner, before, cards) == 0) continue;
        PlaceTutorialBanner(banner);
        if (rest.anchoredPosition() == before) continue;
        QLTween::MoveTo(banner, {rest.position(), kFadeSeconds, 0, QLTween::EaseType_easeInOutQuad, false});
    }
}

void GameUI::ShowTutorialStep(Object& arrow, const std::string& text) {
    arrow.SetActive(true);
    ShowTutorialInfoBanner(text);
    PopupMotion::FadeIn(arrow, kFadeSeconds);
}

void GameUI::HideTutorial() {
    for (Object& arrow : {tutorialArrowMedal, tutorialArrowDailyReward, tutorialArrowStack, tutorialArrowPowerups,
                          tutorialArrowRewind}) {
        arrow.SetActive(false);
        SetUIElementAlpha(arrow, 0);
    }
    tutorialArrowSprint->SetActive(false);
    hideTutorialMethod.Stop();

    // A clock that was set back must not keep the banner up.
    const float elapsed = float((Clock::Now() - tutorialMessageShown).totalSeconds());
    if (elapsed >= 0 && elapsed <= kShortestBannerSeconds) {
        hideTutorialMethod = After(kShortestBannerSeconds - elapsed + 0.1f, [this] { HideTutorial(); });
        return;
    }
    for (Object& banner : {tutorialInfoBanner, tutorialInfoBannerLarge}) {
        banner.SetActive(false);
        ColorTool::SetAlpha(banner, 0);
    }
    if (tutorialFader->activeSelf()) {
        QLTween::Stop(tutorialFader, false);
        QLTween::FadeOut(tutorialFader, kFadeSeconds, 0, QLTween::EaseType_linear, 0);
    }
}

void GameUI::SetUIElementAlpha(Object& go, float alpha) {
    ColorTool::SetAlphaForGO(go, alpha);
}

void GameUI::HideUIForTutorial() {
    const std::array<Ref<Object>, 6> controls{rewindButton->object(), rewindPricePanel,       powerupIconPanel,
                                              powerupButton,          sprintButton->object(), wildcardButton->object()};
    for (Object& control : controls) control.SetPosition(control.position() - Vec3{0, 50, 0});
}

void GameUI::ShowTutorialCard() {
    tutorialFader->SetActive(true);
    ShowTutorialInfoBanner(tutorialTexts.at(kTapCard));
    PopupMotion::FadeIn(tutorialFader, 0.5f, 0.7f);
    QLTween::FadeOut(tutorialFader, 0.5f, 2, QLTween::EaseType_linear, 0);
}

void GameUI::ShowCardArrow(Vec3 position, int id) {
    if (id != 1 && id != 2) return;
    Object& arrow = id == 1 ? tutorialArrowCard1 : tutorialArrowCard2;
    arrow.SetActive(true);
    arrow.SetLocalPosition(position + Vec3{0, 150, 0});
    PopupMotion::FadeIn(arrow, kFadeSeconds);
}

void GameUI::HideCardArrows() {
    tutorialArrowCard1->SetActive(false);
    tutorialArrowCard2->SetActive(false);
}

void GameUI::ShowTutorialStack() {
    tutorialArrowStack->SetAnchoredPosition(
        {stockCardCounter->anchoredPosition().x, tutorialArrowStack->anchoredPosition().y});
    ShowTutorialStep(tutorialArrowStack, tutorialTexts.at(kTapStack));
}

void GameUI::ShowTutorialMedals() {
    ShowTutorialStep(tutorialArrowMedal, tutorialTexts.at(IsTablet() ? kMedalsTablet : kMedalsPhone));
}

void GameUI::ShowTutorialWrongCard() {
    LogStep(Step::WrongCard);
    ShowTutorialInfoBanner(tutorialTexts.at(kWrongCard));
    hideTutorialMethod = After(5, [this] { HideTutorial(); });
}

// --- The steps that lock the screen

void GameUI::LockUIForTutorial() {
    gameCore->DisableInputs();
    sprintButton->SetButtonInteractable(false);
    wildcardButton->SetButtonInteractable(false);
}

void GameUI::PrepareUIForPowerup() {
    LockUIForTutorial();
    rewindButton->SetInteractable(false);
    dailyRewardButton->SetInteractable(false);
}

// The horseshoe button goes out of sight while another control is taught; its value tokens stay.
void GameUI::PrepareUIForRewind() {
    LockUIForTutorial();
    powerupButton->SetActive(false);
    dailyRewardButton->SetInteractable(false);
}

void GameUI::PrepareUIForDailyReward() {
    LockUIForTutorial();
    powerupButton->SetActive(false);
    rewindButton->SetInteractable(false);
}

void GameUI::SetUIBackToNormal() {
    ResumeBoardInput();
    powerupButton->SetActive(true);
    dailyRewardButton->SetInteractable(true);
    sprintButton->SetButtonInteractable(true);
    wildcardButton->SetButtonInteractable(true);
    UpdateRewindButton();
}

bool GameUI::TutorialWaitsForButton() const {
    return waitingForTutorialPowerup || waitingForTutorialRewind || waitingForTutorialDailyReward;
}

bool GameUI::AStandardCardFits() const {
    return std::ranges::any_of(gameCore->board, [this](Card& card) {
        return card.isOnTop && card.cardType == CardType::Type::Standard && gameCore->DoesCardMatchesWastePileTop(card);
    });
}

// The power-up step forbids drawing, so it needs a standard card that fits now or after a horseshoe within reach.
bool GameUI::PowerupTutorialHasMove() const {
    const auto withinReach = [this](int value) {
        if (value > PowerUpPanel::kHighestValue) return false;
        const PowerUpIconBig& slot = powerUpPanel->powerupIcons.at(value - PowerUpPanel::kLowestValue);
        return UserData::GetNumberOfHorseShoes(value) > 0 || UserData::coins >= slot.GetPrice();
    };
    return AStandardCardFits() || std::ranges::any_of(CheckPossiblePowerups(), withinReach);
}

// Special cards and bought cards can take away the move that a locking step asks for. The step then gives way, and
// comes again at its next chance.
void GameUI::DropDeadEndTutorial() {
    if (isPowerupTutorial && !PowerupTutorialHasMove()) {
        isPowerupTutorial = waitingForTutorialPowerup = false;
        powerUpPanel->Hide();
    } else if (waitingForTutorialRewind && !gameCore->RewindPossible()) {
        waitingForTutorialRewind = userGetsFreeRewind = false;
    } else {
        return;
    }
    HideTutorial();
    SetUIBackToNormal();
}

void GameUI::ShowTutorialPowerups() {
    LogStep(Step::Powerups);
    PrepareUIForPowerup();
    waitingForTutorialPowerup = isPowerupTutorial = true;
    const std::string& text = tutorialTexts.at(IsTablet() ? kPowerupsTablet : kPowerupsPhone);
    ShowTutorialStep(tutorialArrowPowerups,
                     engine::Replace(text, "$x", std::to_string(CoinAmounts::silverHS1stUse.at(0))));
}

void GameUI::PowerupTutorialDone() {
    waitingForTutorialPowerup = false;
}

void GameUI::CardMatched() {
    if (isPowerupTutorial) {
        isPowerupTutorial = false;
        SetUIBackToNormal();
        UserData::RestockAllHorseshoes();
        After(1, [this] {
            const Vec2 centre = WorldToCanvasPosition(OverlayCanvas, Camera::main(), {});
            ShowGetSilverHorseshoe(int(powerUpIcons.size()), engine::WithZ(centre), 1, false);
        });
        UpdatePowerupsWithDelay(3);
        ShowTutorialPowerups2();
    }
    if (endLevelButton1->activeSelf() && gameCore->stock.empty()) OfferSprintNearBronze();
}

void GameUI::ShowTutorialPowerups2() {
    ShowTutorialInfoBanner(tutorialTexts.at(kFreeHorseshoes));
    Settings::SetInt(Keys::TutorialPowerupsDone, 1);
    TrackTutorialCompleted();
}

void GameUI::ShowTutorialRewind() {
    // One draw can pass over several cards, and each of them asks for the step.
    if (waitingForTutorialRewind) return;
    LogStep(Step::Rewind);
    PrepareUIForRewind();
    if (GetRewindPrice() != 0) userGetsFreeRewind = true;
    UpdateRewindButton();
    waitingForTutorialRewind = true;
    ShowTutorialStep(tutorialArrowRewind, tutorialTexts.at(kMissedCard));
}

void GameUI::RewindTutorialDone() {
    waitingForTutorialRewind = userGetsFreeRewind = false;
    Settings::SetInt(Keys::TutorialRewindDone, 1);
    TrackTutorialCompleted();
    SetUIBackToNormal();
}

void GameUI::ShowTutorialDailyReward() {
    // The step comes with a delay. If the screen has become busy meanwhile, it waits for the next streak.
    if (IsLevelOver() || IsPopupOpen() || touchBlocker->activeSelf()) return;
    LogStep(Step::DailyReward);
    PrepareUIForDailyReward();
    waitingForTutorialDailyReward = true;
    ShowTutorialStep(tutorialArrowDailyReward, tutorialTexts.at(kLoginRewards));
    Settings::SetInt(Keys::TutorialDailyRewardDone, 1);
}

void GameUI::DailyRewardTutorialDone() {
    waitingForTutorialDailyReward = false;
    SetUIBackToNormal();
}

// --- The steps at the end of the stock

void GameUI::ShowTutorialExtraCards() {
    LogStep(Step::ExtraCards);
    tutorialArrowStack->SetAnchoredPosition(tutorialArrowStackStartPos);
    ShowTutorialStep(tutorialArrowStack, tutorialTexts.at(kExtraCards));
}

void GameUI::OfferSprintNearBronze() {
    // The tutorial level has no sprint button to point at.
    if (IsDone(Keys::TutorialSprintDone) || gameCore->isTutorial) return;
    const int cardsToBronze = int(gameCore->board.size()) - gameCore->levelConfiguration->bronceCardsLeft;
    if (cardsToBronze > 0 && cardsToBronze <= kSprintCards) CheckSprintTutorial();
}

void GameUI::CheckSprintTutorial() {
    if (std::ranges::none_of(gameCore->board, [this](Card& card) { return GivesAMove(gameCore, card); })) {
        ShowTutorialSprint();
    }
}

void GameUI::ShowTutorialSprint() {
    Settings::SetInt(Keys::TutorialSprintDone, 1);
    sprintButton->ShowTutorialReward();
    UserData::AddSprints(1);
    sprintButton->UpdateButtonText();
    LogStep(Step::Sprint);
    tutorialArrowSprintStartPos = tutorialArrowSprintStartPos + Vec2{4, 145};
    tutorialArrowSprint->SetAnchoredPosition(tutorialArrowSprintStartPos);
    ShowTutorialStep(tutorialArrowSprint, tutorialTexts.at(kSprint));
}

void GameUI::TrackTutorialCompleted() {
    const std::array<std::string_view, 8> steps{Keys::TutorialIntroDone,     Keys::TutorialExtraCardsDone,
                                                Keys::TutorialPowerupsDone,  Keys::TutorialRewindDone,
                                                Keys::TutorialWrongCardDone, Keys::TutorialDailyRewardDone,
                                                Keys::TutorialGameOverDone,  Keys::TutorialSprintDone};
    if (GameCore::levelID < kFirstLevelAfterTutorial && !std::ranges::all_of(steps, IsDone)) return;
    if (!IsDone(Keys::TutorialCompletedTracked)) {
        KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::TUTORIAL_COMPLETE);
        Settings::SetInt(Keys::TutorialCompletedTracked, 1);
    }
    KTB::achievements->UpdateAchievement(AchievementIDs::COMPLETE_TUTORIAL, 100, false);
}

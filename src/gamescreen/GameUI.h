#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Names.h"
#include "engine/base/Math.h"
#include "engine/time/DateTime.h"

class ChallengePopup;
class CoinCounter;
class GameCore;
class GameLostPopup;
class GameMenu;
class GameOverPopup;
class GiftReminderPopup;
class GoldenHorseshoePowerupButton;
class LoginRewardPopup;
class PowerUpIcon;
class PowerUpPanel;
class QuitWarningPopup;
class RefillPopup;
class SprintPowerupButton;
class StreakPanel;

// Everything on screen around the card table: counters, priced controls, tutorials, reward effects and the popups that
// open over a level. GameCore drives it. One for each level run, on the object "GameUICanvas_Camera".
class GameUI : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "GameUICanvas_Camera";

    // --- Counters and medals
    Ref<Text> coinsTotalText, cardsTillNextMedalText, remainingExtraStockCardText;
    Ref<RichText> cardsInStockText;
    Ref<CoinCounter> coinCounter;
    Ref<Object> stockCardCounter, cardMedalHolder, medalStartPosition;
    Ref<Object> goldMedalBig, silverMedalBig, bronceMedalBig;
    Ref<Object> goldMedalSmall, silverMedalSmall, bronceMedalSmall;

    // --- Controls
    Ref<Button> rewindButton, addCardsButton, endLevelButton1, endLevelButton2, dailyRewardButton;
    Ref<RichText> priceForRewindText, priceForExtraCardsText;
    Ref<Object> rewindPricePanel, rewindCoinIcon, rewindItemIcon, moreCardsCoinButton, moreCardsItemButton;
    Ref<Object> powerupButton, powerupIconPanel, EndGamePanel;
    std::array<Ref<PowerUpIcon>, 8> powerUpIcons;
    Ref<PowerUpPanel> powerUpPanel;
    Ref<SprintPowerupButton> sprintButton;
    Ref<GoldenHorseshoePowerupButton> wildcardButton;

    // --- Effects
    Template AddCoinsLabelTemplate, CoinTemplate, CardBlurTemplate;
    Template HorseshoeSilverTemplate, HorseshoeGoldTemplate, SprintTemplate;
    Ref<Object> OverlayCanvas, horseMedalImage1, horseMedalImage2, streakParticles3, streakParticles4;
    Ref<StreakPanel> streakPanel;

    // --- Tutorials. Both banners rest at their parent's centre.
    Ref<Object> tutorialArrowMedal, tutorialArrowRewind, tutorialArrowPowerups, tutorialArrowStack;
    Ref<Object> tutorialArrowCard1, tutorialArrowCard2, tutorialArrowDailyReward, tutorialArrowSprint;
    Ref<Object> tutorialInfoBanner, tutorialInfoBannerLarge, tutorialFader;
    Ref<RichText> tutorialInfoText, tutorialInfoTextLarge;

    // --- Under and over the table
    Ref<Object> BackgroundImage, cardBackground, touchBlocker, fader;
    Ref<GameMenu> gameMenu;
    Ref<GameOverPopup> gameOverPopup;
    Ref<GameLostPopup> gameLostPopup;
    Ref<QuitWarningPopup> quitWarningPopup;
    Ref<RefillPopup> refillPopup;
    Ref<ChallengePopup> challengePopup;
    Ref<LoginRewardPopup> loginRewardPopup;
    Ref<GiftReminderPopup> giftReminderPopup;

    bool waitingForTutorialRewind = false;
    bool waitingForTutorialDailyReward = false;
    bool isPowerupTutorial = false;
    bool gameEnded = false;  // by an end-level button

    // The play scene's screen; throws in any other scene.
    static GameUI& InScene();
    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

    // --- Input and popups
    void ActivateTouchBlocker();
    // Does nothing once the level is over.
    void RemoveTouchBlocker();
    void RemoveTouchBlockerWithDelay(float delay);
    // Gives taps back to the cards as soon as no popup, sprint or tutorial step stands in the way, and never after the
    // level is over. Delayed steps use this instead of GameCore::EnableInputs.
    void ResumeBoardInput();
    bool IsShopOpen() const;
    // Opens the first of the level-start popups; false when there is none.
    bool CardAnimationDone();
    void ShowRefillPopup(bool showFaderAnimation);
    void ShowChallengePopup(bool challengeJustFinished, bool showFaderAnimation);
    void PopupClosed();
    void ShowGameOverPopup();
    void ShowGameLostPopup();
    void LoadScene(std::string name);
    void MenuButtonPressed();

    // --- Counters and medals. The coin operations change only the display.
    void AddCoins(int amount, float extraDelay);
    void RemoveCoins(int amount);
    void UpdateCoins();
    void UpdateCoinsCountingUp(int coins);
    void UpdateStockCardCount(int amount);
    void FadeInStockCardCounter();
    void FadeStockCounter();
    void AddRemainingExtraCards();
    void RemoveRemainingExtraCards();
    void UpdateMedals(int cardsLeft, int medalID);
    void ChangePlayersMedal(int medalID);
    void ShowCardBackground();

    // --- Priced controls
    int GetRewindPrice() const;  // -1 while the tutorial grants one
    void RewindButtonPressed();
    void UpdateRewindButton();
    void ShowRewindButton();
    void HideRewindButton();
    int GetMoreCardsPrice() const;
    void MoreCardsButtonPressed();
    void UpdateExtraCardsButton();
    void CoinsSpent(int price);
    void ShowOverlay();
    void HideOverlay();
    // The horseshoe values that would play on an uncovered standard card, in the order in which the board gives them.
    std::vector<int> CheckPossiblePowerups() const;
    void SelectPowerup(int value);
    void UpdatePowerups();
    void UpdatePowerupsWithDelay(float delay);
    void AddHorseshoe(int id);
    void SprintButtonPresssed();
    void WildcardButtonPressed();

    // --- Shop and login reward
    void AddCoinsButtonPressed();
    void HorseIconPressed();
    void OpenCoinShop(bool opendedFromOverlay);
    void OpenHorseshoeShop(bool opendedFromOverlay);
    void OpenSprintShop(bool opendedFromOverlay);
    void OpenCoinShopGlobal();
    void OpenCoinShopForFreeCoins(bool opendedFromOverlay);
    void ShopClosedWithOverlay();

    // --- Tutorials
    void HideUIForTutorial();
    void ShowTutorialCard();
    void ShowCardArrow(Vec3 position, int id);
    void HideCardArrows();
    void ShowTutorialStack();
    void ShowTutorialMedals();
    void ShowTutorialWrongCard();
    void ShowTutorialPowerups();
    void ShowTutorialRewind();
    void ShowTutorialDailyReward();
    void ShowTutorialExtraCards();
    void CheckSprintTutorial();
    void CardMatched();
    void RewindTutorialDone();
    void DailyRewardTutorialDone();
    void PowerupTutorialDone();
    void HideTutorial();
    void TrackTutorialCompleted();

    // --- Effects, at positions on the overlay canvas
    void ShowStreakAnimation(int streakNum);
    void StopStreakAnimation();
    static void StopGallopingSounds();
    void ShowSreak(int streak, int coins, bool doublerActive);
    void AddCardBlur(Vec3 position, Vec3 rotation);
    void ShowGetCoinsLabel(int amount, Vec3 position, bool fromRemainingStackCards = false);
    void ShowGetSilverHorseshoe(int amount, Vec3 position, float spread = 0, bool playSound = true);
    void ShowGetGoldenHorseshoe(int amount, Vec3 position, float spread = 0);
    void ShowGetSprint(int amount, Vec3 position, float spread = 0);

    // --- The end of the stock
    void ShowGameOverInterface();
    void HideGameOverInterface();
    void UpdateGameOverInterface();
    void EndGameButtonPressed();

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::array<Ref<Object>, 4> StartUpPopups() const;
    void ChooseBackground();
    bool IsLevelOver() const;
    bool IsPopupOpen() const;
    void GiveBackOwedInput();
    void HandleBackKey();
    bool ShowQueuedPopup(bool showFaderAnimation);
    Sequence ResumePlayAtEndOfFrame();

    void FollowStockTop(Object& label, float offset, float largeScreenOffset);
    Ref<Object> BigMedal(int medalID) const;
    void ShowMedalWon(int medalID);
    void ShowMedalLost(int medalID);
    void OpenShop(bool opendedFromOverlay, bool showHorseshoeSection, bool showSprintSection);

    void LoadTutorialTexts();
    void ShowTutorialInfoBanner(const std::string& text);
    void ShowTutorialStep(Object& arrow, const std::string& text);
    std::vector<engine::Rect> PlayableCardBounds() const;
    int CardsUnderBanner(const Object& banner, Vec2 place, const std::vector<engine::Rect>& cards) const;
    int PlaceTutorialBanner(Object& banner);
    void KeepTutorialBannerClear();
    void ShowTutorialPowerups2();
    void ShowTutorialSprint();
    void OfferSprintNearBronze();
    void LockUIForTutorial();
    void PrepareUIForPowerup();
    void PrepareUIForRewind();
    void PrepareUIForDailyReward();
    void SetUIBackToNormal();
    bool TutorialWaitsForButton() const;
    bool AStandardCardFits() const;
    bool PowerupTutorialHasMove() const;
    void DropDeadEndTutorial();
    static void SetUIElementAlpha(Object& go, float alpha);

    Object& Spawn(const Template& effect, Vec3 position);
    void FlyItems(const Template& item, int amount, Vec3 position, float spread, const std::string& target,
                  bool mayClank);
    void ShowFittingEndLevelButton();

    Ref<GameCore> gameCore;
    bool isBonusRound = false;
    bool showRefillPopup = false, showChallengePopup = false;
    bool backButtonDown = false;
    bool popupWasOpen = false;  // in the frame before
    bool boardInputOwed = false;

    Vec3 cardBackgroundStartPosition, EndGamePanelInPos, EndGamePanelOutPos;
    bool isFirstMedalUpdate = true;
    int currPlayerMedalID = 0;
    int remainingExtraStockCardsCounter = 0;
    int rewindButtonPressedAmount = 0;  // not counting those paid with a held rewind
    int extraCardsPurchaseAmount = 0;   // those paid with coins

    std::array<std::string, 12> tutorialTexts;
    Vec2 tutorialArrowStackStartPos, tutorialArrowSprintStartPos;
    bool waitingForTutorialPowerup = false;
    bool userGetsFreeRewind = false;
    DateTime tutorialMessageShown;
    std::optional<float> lowestBannerBottom;      // where the scene puts the banners
    std::vector<engine::Rect> bannerPlacedAmong;  // the cards that could be played when the banner took its place
    SequenceHandle hideTutorialMethod;

    SequenceHandle stopStreakAnimationMethod;
    bool streakAnimationPlaying = false;
};

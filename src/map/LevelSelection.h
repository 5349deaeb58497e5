#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Names.h"
#include "engine/time/DateTime.h"

class BottomBarMenu;
class ChallengePopup;
class CoinCounter;
class Fader;
class GameOverPopup;
class HallOfFamePopup;
class LevelDot;
class LevelImageSwitcher;
class LoginRewardPopup;
class OptionsPopup;
class RateUsPopup;
class SponsorshipPopup;
class TrackNameHolder;

// The controller of a map scene, on the object "LevelSelection". Its static members describe the whole map and carry
// the news of a race to the next map scene, which shows each piece once.
class LevelSelection : public engine::Component {
public:
    // --- The map
    static constexpr int levelAmount = 612;
    static constexpr int levelsPerTrack = 18;
    static constexpr int tracksPerMapPart = 10;
    static constexpr int tracksTotal = 34;
    static constexpr int bonusTracksTotal = 2;
    static constexpr int kLevelsPerMapPart = levelsPerTrack * tracksPerMapPart;
    static constexpr int kBonusMapPartID = 4;
    static constexpr int kRateUsLevel = 11;  // its unlock brings the rating prompt
    static constexpr int kNone = -1;
    static inline const std::array<std::string, 5> mapSceneNames{"LevelSelection_Map_Part1", "LevelSelection_Map_Part2",
                                                                 "LevelSelection_Map_Part3", "LevelSelection_Map_Part4",
                                                                 "LevelSelection_Bonus_Map_Part1"};

    // --- The windows of the offers, in seconds. Only the debug panel moves their dates.
    static constexpr int starterBundleActiveTime = 432000;
    static constexpr int holidayBundleActiveTime = 604800;
    static constexpr int weekendBundleActiveTime = 172800;
    static DateTime holidayBundleStartTime;
    static inline engine::DayOfWeek weekendDayOne = engine::DayOfWeek::Saturday;
    static inline engine::DayOfWeek weekendDayTwo = engine::DayOfWeek::Sunday;

    // --- Where the player is and came from
    static inline Ref<LevelSelection> instance;
    static inline int currentMapPartID = kNone;  // index in mapSceneNames
    static inline std::string lastMapScene;      // where the running race returns to
    static inline bool mapReloaded = false;
    static inline bool levelSelectionIsLoading = false;
    static inline bool fromStartScreen = false;
    static inline bool nextButtonWasPressed = false;
    static inline bool backButtonWasPressed = false;
    static inline bool levelStartedFromChallengePopup = false;

    // --- The news of the last race: level ids (but for the star count), or kNone
    static inline int showLevelDoneFirstTimeAnimationForID = kNone;
    static inline int showProgressStarAnimation = kNone;
    static inline int oldStarAmount = kNone;
    static inline int showUnlockAnimationForID = kNone;
    static inline int showChallengeCompletedAnimation = kNone;
    static inline int replayLevelWithID = kNone;
    static inline bool justFinishedLastModule = false;

    // Forgets all of that news.
    static void ResetHandOver();
    static bool IsBonusMap();                 // the loaded scene
    static std::string GetTrackName(int id);  // from 0
    // The main level that the marker belongs on; always one that has a dot.
    static int GetSelectedLevel();
    // The scene that holds a main level.
    static const std::string& GetMapPartIdOfLevelId(int levelID);
    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

    // --- The scene
    Ref<Object> mapPart, mapPartContent, center, nextMapPartButton;
    Ref<Object> uiCanvas, itemIconCanvas, touchBlocker;
    Ref<Fader> fader;
    Template coinTemplate, trophyTemplate, addCoinsLabelTemplate;
    Sprite levelDotPerfectSprite, levelDotPerfectFinalSprite;
    Ref<Object> playerPositionMarker;
    Ref<Object> playerPositionMarkerContent;  // rests at the marker's origin, and has the idle animator
    Ref<LevelImageSwitcher> playerIconLeft, playerIconRight;

    Ref<CoinCounter> coinCounter;
    Ref<Text> starsText;
    Ref<TrackNameHolder> trackNameHolder;
    Ref<BottomBarMenu> bottomBarMenu;
    Ref<Image> achievementsButtonImage;
    Sprite googlePlayGamesButtonSprite;
    Ref<Object> dailyRewardButton;  // with the child "NewRewardNotification"
    Ref<Object> starterPackButton, holidayPackButton, weekendPackButton;
    Ref<Text> starterPackTimer, holidayPackTimer, weekendPackTimer;
    Ref<Object> jockeyClubHolder, clubButtonSunburst;
    Ref<Image> clubButton;
    Sprite clubButtonNormalSprite, clubButtonGlowSprite;
    Ref<Text> clubButtonText;

    Ref<OptionsPopup> optionsPopup;
    Ref<ChallengePopup> challengePopup;
    Ref<RateUsPopup> rateUsPopup;
    Ref<HallOfFamePopup> hallOfFamePopup;
    Ref<LoginRewardPopup> loginRewardPopup;
    Ref<GameOverPopup> gameOverPopup;
    Ref<SponsorshipPopup> sponsorshipPopup;
    Ref<Object> downloadPopup;  // optional
    // Only where a scene places the older form of the login reward.
    Ref<Object> olderDailyRewardPopup;

    // The plain holders are for tablets, the large ones for phones.
    Ref<Object> tutorialHolder1, tutorialHolderLarge1;
    Ref<Object> tutorialHolder2, tutorialHolderLarge2;
    Ref<Object> tutorialHolder3, tutorialHolderLarge3, tutorialArrow2;
    Ref<Object> tutorialHolder4_1, tutorialHolderLarge4_1, tutorialHolder4_2, tutorialHolderLarge4_2;
    Ref<Object> tutorialHolderJockeyClub, tutorialHolderJockeyClubLarge, jockeyClubTutorialArrow;
    // These five exist only on the map that needs them.
    Ref<Object> firstLevelTutorialArrow, firstLevelTutorialArrowBonus, itemTutorialArrow, tutorialBonusPopup;
    Ref<LevelDot> levelDotItemTutorial;

    Ref<LevelDot> currentActiveLevelDot;  // where the marker stands, or is walking to

    // --- Opening and arrival
    void RegisterModuleButton(LevelDot& levelDot);
    void RegisterBonusModuleButton(LevelDot& moduleButton);
    void LevelDotsInitDone();
    // On the bonus map a bonus number finds its dot too. Both give null for a level of another map.
    LevelDot* GetLevelDotByID(int id) const;
    LevelDot* GetModuleButtonWithID(int id) const;
    LevelDot* GetLevelDotNear(float localX, float reach) const;  // null when there is none
    Sequence ShowShowDailyRewardPopupWithDelay(float delay);

    // --- After a race
    void ShowLevelDotProgressAnimation(float delay);
    Sequence UnlockNewDotWithDelay(Ref<LevelDot> levelDot, float delay);
    void ShowRateUsPopup(float delay);
    Sequence ShowRateUsPopupWithDelay(float delay);
    void RateUsClosed() {}
    void ShowGetTrophies(int amount, Vec3 position, bool playSound);
    Sequence CheckForChallengeAchievements();

    // --- Getting about
    void MovePlayerMarkerToLevelDot(int targetLevelID, float delay, bool startLevel);
    Sequence PlayerMarkerMoveComplete(float delay);
    void CenterLevelDot(const LevelDot& levelDot, bool doAnimation);
    void CenterToLevelDotInstant(const LevelDot& levelDot);
    void UpdateFastTravelButtons();
    void OnMapScroll(Vec2 vector);
    void UpdateTrackNameHolder();
    void ChangeTrackNameHolder(int levelID);
    void TravelLeftButtonPressed();
    void TravelRightButtonPressed();
    void NextMapButtonPressed(const std::string& mapName);
    void BackMapButtonPressed(const std::string& mapName);
    void SwitchMapButtonPressed(const std::string& mapName);

    // --- Choosing a level, and leaving
    void LevelDotSelected(int levelDotID);
    Sequence ShowLevelPopupWithDelay(int ID, float delay);
    Sequence RemoveTouchBlocker(float delay);
    void OpenChallengePopup(int level);
    void LoadLevel();
    void LoadTitleScreen();
    Sequence FadeOutWithDelay(float delay);

    // --- Coins. Only AddCoins and ShowGetCoinsLabel change the balance.
    void UpdateCoins();
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    void AddCoinsToCoinCounter(int amount);  // which the balance already holds
    void UpdateCoinsCountingUp(int coins);
    void ShowGetCoinsLabel(int amount, Vec3 position, bool playSound);  // a point of uiCanvas
    void CreateCoins(int coinIconAmount, Vec3 position);                // a point of the world
    Sequence CreateCoinWithDelay(float delay, Vec3 position);

    // --- Buttons
    void OpenCoinShop(bool showLoadingScreen);
    void CoinShopButtonPressed();
    void HorseshoeShopButtonPressed();
    void ClaimGiftButtonPressed();
    void MenuButtonPressed();
    void AchievementsButtonPressed();
    void PlayerLoggedIn();
    void DailyRewardButtonPressed();
    void ShowDailyRewardPopup();
    void DailyRewardPopupClosed();
    void PlayerLeveledUp();
    void SubscriptionButtonPressed();
    void DownloadPanelPressed() {}

    // --- Offers
    void StarterPackButtonPressed();
    void HolidayPackButtonPressed();
    void WeekendPackButtonPressed();
    void OpenStarterPackPopup();
    void OpenHolidayPackPopup();
    void OpenWeekendPackPopup();
    Sequence ShowHolidayPackPopupWithDelay(float delay);
    Sequence ShowWeekendPackPopupWithDelay(float delay);
    void CheckBundleAvailability();
    static std::string FormatTime(int seconds);
    static bool JockeyClubClaimable();

    // --- Tutorials
    void StartIconTutorialWithDelay(float delay);
    Sequence ShowIconTutorialWithDelay(float delay);
    void ShowIconTutorial();
    void HideIconTutorial();
    void StartJockeyClubTutorialWithDelay(float delay);
    Sequence ShowJockeyClubTutorialWithDelay(float delay);
    void ShowJockeyClubTutorial();
    void HideJockeyClubTutorial();
    void CheckForChallenge1Tutorial(float delay, LevelDot& mb);
    Sequence ShowChallengeTutorial1WithDelay(float delay, Ref<LevelDot> mb);
    void ShowChallengeTutorial1(LevelDot& levelDot);
    void HideChallengeTutorial1();
    void CheckForChallenge2Tutorial(float delay);
    void ShowChallengeTutorial2();
    void HideChallengeTutorial2();
    void CheckForChallenge3Tutorial(float delay);
    void ShowChallengeTutorial3();
    void HideChallengeTutorial3();
    void ShowFirstLevelTutorialArrow();
    void ShowFirstLevelTutorialArrowBonus();
    void ShowItemTutorialArrow();
    void ShowBonusMapTutorial();
    void HideBonusMapTutorial();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr int kSlowUnlockLevel = 4;  // its unlock takes three seconds longer
    static constexpr int kIconTutorialLevel = 5;
    static constexpr int kClubLevel = 6;

    static bool HasOpenBonusLevel();
    static int FirstLevelOfPart();
    static int LastLevelOfPart();

    void ResetScreen();
    void CollectLevelDots();
    void SetUpBonusMap();
    void SetUpDailyRewardButton();
    void StartServices();

    void SortLevelDots();
    void ArriveOnBonusMap();
    void ArriveOnMainMap();
    void MoveOnAfterFirstChallenge(int levelID);
    void ShowArrivalNews();
    void ShowRaceProgress();
    void AdvanceToNextMapPart(float delay);

    void CenterOnLevel(int levelID);
    void HopMarkerTo(Vec3 position, float seconds, float delay);
    void HopMarkerToNextMapPart(float delay);
    void SetMarkerIdling(bool idling);
    void ShowFastTravelButtons(bool left, bool right);
    void TravelToMarker();

    Sequence ShowAskedForLevelPopupWithDelay(int ID, float delay);
    void OpenLevelPopup(int ID);
    void BlockTouches(float seconds);
    bool IsPopupOpen() const;
    bool IsBeingLeft() const;
    void FadeTo(std::string sceneName, bool showSpinner);
    void FadeMusic();
    void ShowShop(bool showHorseshoeSection);
    Action CoinRefresher();

    static void StartOfferWindows();
    static bool IsHolidayWindowOpen();
    static bool IsWeekendPackDue();
    void ShowDueOffer(float delay);
    void RefreshOfferButtons();
    void RefreshWeekendButton();
    void RefreshClubButton();

    bool ScheduleChallengeTutorial(std::string_view doneKey);
    void ReleaseTouchesAfterTutorial();
    void ShowArrow(Object& arrow);

    std::vector<Ref<LevelDot>> levelDots, bonusLevelDots;
    std::vector<Ref<LevelDot>> centerLevelDots;  // one for each track
    int levelDotCount = 0;
    int currentClosestCenterDot = 0;
    float contentHolderStartPosX = 0;
    Ref<Object> travelLeftButton, travelRightButton;
    bool showDailyRewardPopup = false;
    // Read by the popup that the map opens by itself, never by one that the player asked for.
    bool dontShowLevelPopupAutomatically = false;
    int tutorialsOnTheirWay = 0;  // each keeps the touch blocker up
    bool isLoadingLevel = false;
    float musicLoopVolume = 0;
    bool hasPurchasedStarterBundle = false, hasPurchasedHolidayBundle = false, hasPurchasedWeekendBundle = false;
};

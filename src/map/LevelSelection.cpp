// The map's shared description, and how a map scene opens.

#include "map/LevelSelection.h"

#include <algorithm>
#include <cmath>

#include "challenges/ChallengeHandler.h"
#include "challenges/ChallengePopup.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "kitebridge/KTB.h"
#include "map/LevelDot.h"
#include "map/SponsorshipHandler.h"
#include "map/SponsorshipPopup.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/options/OptionsPopup.h"
#include "platform/Device.h"
#include "profile/Achievements.h"
#include "profile/DateParser.h"
#include "profile/UserData.h"
#include "services/EngageNotifications.h"
#include "toolkit/CanvasSpace.h"
#include "toolkit/Fader.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr std::string_view kRewardNotice = "NewRewardNotification";

// Compares calendar dates, not elapsed hours: after a first session at 23:50, ten past midnight is
// already another day.
bool IsFirstDayOfPlay() {
    const DateTime now =
        DailyRewardHandler::useDebugDate ? DailyRewardHandler::debugDate() : platform::device().TrustedNow();
    return DateParser::Parse(Settings::GetString(PlayerPrefsKeys::DateOfFirstSession)).date() == now.date();
}

int TotalStars() {
    int total = 0;
    for (const auto& [levelID, stars] : UserData::starsInModules) total += stars;
    return total;
}

// The index doubles as the map part's id: "LevelSelection_Map_Part3" gives 2 and the bonus scene
// gives 4, which is kBonusMapPartID.
int IndexOfMap(const std::string& sceneName) {
    const auto& names = LevelSelection::mapSceneNames;
    const auto found = std::ranges::find(names, sceneName);
    return found == names.end() ? LevelSelection::kNone : int(found - names.begin());
}

}  // namespace

DateTime LevelSelection::holidayBundleStartTime = DateTime::From(2019, 12, 22);

// LevelDotsInitDone calls this last, while delayed sequences are still waiting. Whatever they need
// from the news must have been handed to them as an argument.
void LevelSelection::ResetHandOver() {
    showLevelDoneFirstTimeAnimationForID = kNone;
    showProgressStarAnimation = kNone;
    oldStarAmount = kNone;
    showUnlockAnimationForID = kNone;
    showChallengeCompletedAnimation = kNone;
    replayLevelWithID = kNone;
    justFinishedLastModule = false;
}

// Ids count from 0 but the text keys from 1, so id 0 looks up "trackName1".
std::string LevelSelection::GetTrackName(int id) {
    return engine::Translate("trackName" + std::to_string(id + 1));
}

int LevelSelection::GetSelectedLevel() {
    // A new save holds none, and an older one may hold a bonus id or a level that has no dot.
    const int stored = Settings::GetInt(PlayerPrefsKeys::LastSelectedLevelDot);
    // The remainder strips the bonus offset, so the id offset + 5 becomes 5; a stored 0 is raised
    // to 1.
    return std::clamp(stored % ChallengeHandler::bonusIDOffset, 1, levelAmount);
}

// Levels 1 to 180 give the first scene, 181 the second and 612 the fourth. Subtracting 1 first
// keeps level 180 out of the second.
const std::string& LevelSelection::GetMapPartIdOfLevelId(int levelID) {
    return mapSceneNames.at((levelID - 1) / kLevelsPerMapPart);
}

Vec2 LevelSelection::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}

bool LevelSelection::IsBonusMap() {
    return engine::Contains(Scene::activeName(), "Bonus");
}

int LevelSelection::FirstLevelOfPart() {
    return currentMapPartID * kLevelsPerMapPart + 1;
}

// This is the part's nominal end. The fourth part gives 720 although the levels stop at 612, so
// comparing with it does not detect the end of the game.
int LevelSelection::LastLevelOfPart() {
    return (currentMapPartID + 1) * kLevelsPerMapPart;
}

bool LevelSelection::HasOpenBonusLevel() {
    const ChallengeHandler& challenges = *ChallengeHandler::instance;
    return challenges.GetTrophyQuantity() >= challenges.GetRequiredTrophysForID(1);
}

// The order matters. The profile and the challenges must exist before the bonus map asks for
// trophies, and the part id must be known before the dots are collected. The dots must be
// collected before they register, because RegisterModuleButton compares its count with the size of
// that list.
void LevelSelection::OnCreate() {
    instance = this;
    levelSelectionIsLoading = false;
    levelStartedFromChallengePopup = false;
    // Writes the cleaned value back, so that code reading the key directly also finds a main level
    // in range.
    Settings::SetInt(PlayerPrefsKeys::LastSelectedLevelDot, GetSelectedLevel());

    ResetScreen();
    UserData::InitIfNeeded();
    ChallengeHandler::EnsureInstance();
    currentMapPartID = IndexOfMap(Scene::activeName());
    CollectLevelDots();
    if (IsBonusMap()) SetUpBonusMap();

    starsText->SetText(std::to_string(TotalStars()));
    UpdateCoins();
    SetUpDailyRewardButton();
    StartOfferWindows();
    CheckBundleAvailability();
    jockeyClubHolder->SetActive(Settings::GetInt(PlayerPrefsKeys::TutorialJockeyClubDone) == 1 ||
                                UserData::IsModuleUnlocked(kClubLevel));
    StartServices();
}

// The travel buttons must be looked up before ShowFastTravelButtons is called.
void LevelSelection::ResetScreen() {
    travelLeftButton = Scene::Get("TravelLeftButton");
    travelRightButton = Scene::Get("TravelRightButton");
    ShowFastTravelButtons(false, false);

    // These three are switched on for a moment, so that they are set up before their first use.
    challengePopup->SetActive(true);
    // This popup and the challenge popup stay on until Start switches them off; the options popup
    // is closed again right here.
    gameOverPopup->SetActive(true);
    optionsPopup->Show();
    optionsPopup->Hide();

    sponsorshipPopup->SetActive(false);
    for (const Ref<Object>& object : {firstLevelTutorialArrow, firstLevelTutorialArrowBonus, itemTutorialArrow,
                                      starterPackButton, holidayPackButton, weekendPackButton}) {
        // Some of these objects are placed only on certain maps, so their references may be null.
        if (object) object->SetActive(false);
    }
    fader->SetActive(true);
    if (CurrentPlatform::instance().platform != CurrentPlatform::FIREOS) {
        achievementsButtonImage->sprite = googlePlayGamesButtonSprite;
    }
}

void LevelSelection::CollectLevelDots() {
    for (const Ref<Object>& object : Scene::FindWithTag(LevelDot::kTag)) {
        LevelDot& dot = object->Get<LevelDot>();
        // Part 1 accepts ids 181 to 360. Bonus dots are accepted by their flag, whatever part
        // their id would work out to.
        if ((dot.ID - 1) / kLevelsPerMapPart == currentMapPartID || (IsBonusMap() && dot.isBonusLevel)) {
            levelDots.emplace_back(dot);
        }
    }
}

void LevelSelection::SetUpBonusMap() {
    if (!HasOpenBonusLevel()) {
        ShowBonusMapTutorial();
        return;
    }
    HideBonusMapTutorial();
    // Zero means that no bonus level was chosen yet. A plain number is enough here, since
    // GetLevelDotByID adds the offset.
    if (Settings::GetInt(PlayerPrefsKeys::LastSelectedLevelDotBonus) == 0) {
        Settings::SetInt(PlayerPrefsKeys::LastSelectedLevelDotBonus, 1);
    }
}

// Once today's reward is taken the popup stays away, but the button remains for players who have
// finished its tutorial.
void LevelSelection::SetUpDailyRewardButton() {
    dailyRewardButton->Child(kRewardNotice).SetActive(false);
    const std::string_view day = DailyRewardHandler::CanGetDailyBonus();
    if (day == DailyRewardHandler::DATE_IS_SAME_DAY) {
        dailyRewardButton->SetActive(Settings::GetInt(PlayerPrefsKeys::TutorialDailyRewardDone) != 0);
        return;
    }
    // The reward is held back in just one case: the handler reports the next day although the
    // player's first session was today. Then the button is hidden as well.
    showDailyRewardPopup = day != DailyRewardHandler::DATE_IS_NEXT_DAY || !IsFirstDayOfPlay();
    dailyRewardButton->SetActive(showDailyRewardPopup);
}

void LevelSelection::StartServices() {
    // An unlocked level above 18 means that the whole first track has been finished.
    if (Settings::GetInt(PlayerPrefsKeys::MaxUnlockedModuleID) > levelsPerTrack) {
        ReportAchievement(AchievementIDs::COMPLETE_TRACK_1);
    }
    After(1, [] { KTB::notifications->RequestNotificationPermission(); });
    // The service takes reports only while the player is signed in to it, which may be long after they were earned.
    KTB::achievements->OnAchievementsLoadedEvent.Add(this, [] {
        ReportEarnedAchievements();
        KTB::leaderboards->SubmitScore("moststars", SponsorshipHandler::GetTotalStars(false));
    });
    // The handler above is attached before this sign-in is requested, so it is in place when the
    // achievements load.
    if (CurrentPlatform::instance().platform != CurrentPlatform::FIREOS) {
        After(3, [] { KTB::achievements->Authenticate(); });
    }
}

void LevelSelection::Start() {
    for (std::string_view sound : {SoundManager::snd_galloping1, SoundManager::snd_galloping2,
                                   SoundManager::snd_galloping3, SoundManager::snd_race_ambient}) {
        SoundManager::instance->StopSound(sound);
    }
    EngageNotifications::ScheduleNotifications();
    challengePopup->SetActive(false);
    gameOverPopup->SetActive(false);
    // ShowGetTrophies measures how far the map has been scrolled against this x.
    contentHolderStartPosX = mapPartContent->position().x;
}

// The back key counts only while no level is loading, the map is not being left and no popup is
// open.
void LevelSelection::Update() {
    if (isLoadingLevel) {
        FadeMusic();
    } else if (Input::backWentDown() && !IsBeingLeft() && !IsPopupOpen()) {
        LoadTitleScreen();
    }
    RefreshOfferButtons();
    RefreshClubButton();
}

// Coming back to the app on a new day only lights the notice on the button; it opens no popup.
void LevelSelection::OnApplicationPause(bool paused) {
    if (!paused && DailyRewardHandler::CanGetDailyBonus() == DailyRewardHandler::DATE_IS_NEXT_DAY) {
        dailyRewardButton->Child(kRewardNotice).SetActive(true);
    }
}

void LevelSelection::RegisterModuleButton(LevelDot& levelDot) {
    // The remainder 9 picks levels 9, 27, 45 and so on, one near the middle of each track.
    if (levelDot.ID % levelsPerTrack == levelsPerTrack / 2) centerLevelDots.emplace_back(levelDot);
    // The last dot to register opens the map from within its own call. Every collected dot has to
    // register exactly once: with one missing the map never opens, and with a repeat it opens too
    // early.
    if (++levelDotCount == std::ssize(levelDots)) LevelDotsInitDone();
}

void LevelSelection::RegisterBonusModuleButton(LevelDot& moduleButton) {
    bonusLevelDots.emplace_back(moduleButton);
}

// On the bonus map 1 becomes offset + 1, while an id that already has the offset passes unchanged.
LevelDot* LevelSelection::GetLevelDotByID(int id) const {
    if (IsBonusMap() && id < ChallengeHandler::bonusIDOffset) id += ChallengeHandler::bonusIDOffset;
    return GetModuleButtonWithID(id);
}

LevelDot* LevelSelection::GetModuleButtonWithID(int id) const {
    const auto found = std::ranges::find(levelDots, id, [](const Ref<LevelDot>& dot) { return dot->ID; });
    return found == levelDots.end() ? nullptr : found->get();
}

// Returns the first match in list order, not the nearest one, so a wide reach may pick a
// neighbour. A dot exactly at the reach does not count.
LevelDot* LevelSelection::GetLevelDotNear(float localX, float reach) const {
    const auto found = std::ranges::find_if(levelDots, [&](const Ref<LevelDot>& dot) {
        return std::abs(dot->object().localPosition().x - localX) < reach;
    });
    return found == levelDots.end() ? nullptr : found->get();
}

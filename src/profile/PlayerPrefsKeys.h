/*
 * Names the values in the settings store, so that reading and writing code share one spelling. A
 * key carries no type: the caller picks it, as Achievements.cpp does with GetInt for
 * MaxUnlockedModuleID and GetFloat for achievement progress. A field can be renamed freely, but a
 * changed text leaves the stored value behind under the old one. The texts must differ from each
 * other, since equal ones would share a value.
 */
#pragma once

#include <string_view>

#include "engine/settings/Settings.h"

// The names of the stored settings. Saves and cloud records depend on these texts, a few of which differ from their
// field's name. Flags are 1 or 0; dates are texts that DateParser reads, empty until their moment has come.
struct PlayerPrefsKeys {
    using Key = std::string_view;

    // --- Starts and options
    static constexpr Key NumberOfStarts = "NumberOfStarts";
    static constexpr Key OptionsSoundOn = "OptionsSoundOn";
    static constexpr Key OptionsMusicOn = "OptionsMusicOn";
    static constexpr Key OptionsNotificationsOn = "OptionsNotificationsOn";
    // DateParser::Parse() turns an empty text into the current time, so look for an empty date
    // before parsing it. This holds for the other dates below too.
    static constexpr Key LastStartupDateTime = "LastStartupDateTime";
    // The text is shorter than the field's name. It is a value apart from "NumberOfStarts" and
    // "NumberOfStarts2_0", which begin alike.
    static constexpr Key NumberOfStartsLevelSelection1_1 = "NumberOfStarts1_1";
    static constexpr Key NumberOfStarts2_0 = "NumberOfStarts2_0";  // runs since the current map format
    static constexpr Key DateOfFirstSession = "DateOfFirstSession";

    // --- Currencies and stocks
    static constexpr Key TrackCoinsEarned = "TrackEarnedCoins";
    // Here text and field agree, while in the key before it the words are swapped:
    // "TrackEarnedCoins". Use the fields and do not build such texts from parts.
    static constexpr Key TrackCoinsSpend = "TrackCoinsSpend";
    static constexpr Key CoinAmount = "CoinAmount";
    static constexpr Key WildCardAmount = "WildCardAmount";
    static constexpr Key SprintAmount = "SprintAmount";
    // One key for each number from 2 to 9; there is none for 1.
    static constexpr Key HorseShoe2Amount = "HorseShoe2Amount";
    static constexpr Key HorseShoe3Amount = "HorseShoe3Amount";
    static constexpr Key HorseShoe4Amount = "HorseShoe4Amount";
    static constexpr Key HorseShoe5Amount = "HorseShoe5Amount";
    static constexpr Key HorseShoe6Amount = "HorseShoe6Amount";
    static constexpr Key HorseShoe7Amount = "HorseShoe7Amount";
    static constexpr Key HorseShoe8Amount = "HorseShoe8Amount";
    static constexpr Key HorseShoe9Amount = "HorseShoe9Amount";
    static constexpr Key PurchasedRewinds = "PurchasedRewinds";
    static constexpr Key PurchasedMoreCards = "PurchasedMoreCards";

    // --- Progress and local save
    static constexpr Key MaxUnlockedModuleID = "MaxUnlockedModuleID";
    // What these names call a module is a level to the achievement code, which compares
    // MaxUnlockedModuleID with level numbers and the entries of UserData::unlockedModules with
    // bonus level ids.
    static constexpr Key StarsForEachModule = "StarsForEachModule";
    static constexpr Key MedalsForEachLevel = "MedalsForEachLevel";
    static constexpr Key CollectedCoinCards = "CollectedCoinCards";
    static constexpr Key CollectedWildCards = "CollectedWildCards";
    static constexpr Key CollectedSprintCards = "CollectedSprintCards";
    static constexpr Key LevelsUntilSpecialCard = "LevelsUntilSpecialCard";
    static constexpr Key FinishedModules = "FinishedModules";
    static constexpr Key UnlockedModules = "UnlockedModules";
    static constexpr Key PerfectFinishedModules = "PerfectFinishedModules";
    static constexpr Key RetryData = "RetryData";
    static constexpr Key ContinueRetryModules = "ContinueRetryModules";
    static constexpr Key ChallengeFinished = "ChallengeFinished";  // older saves: followed by a level id
    // Only the word order parts this text from "ChallengeFinished", which in older saves is the
    // beginning of a key, as in "ChallengeFinished12".
    static constexpr Key FinishedChallenges = "FinishedChallenges";
    static constexpr Key ShowChallengeBubble = "ShowChallengeBubble";
    static constexpr Key GotPurseForTrack = "GotPurseForTrack";
    static constexpr Key LastTimeGotSponsorship = "LastTimeGotSponsorship";
    static constexpr Key LastSelectedLevelDot = "LastSelectedLevelDot";
    // Separate from the key without "Bonus", so writing one leaves the other as it was.
    // LastPlayedTrackBonus stands beside LastPlayedTrack in the same way.
    static constexpr Key LastSelectedLevelDotBonus = "LastSelectedLevelDotBonus";
    static constexpr Key LastSelectedMapIsBonus = "LastSelectedMapIsBonus";
    // If this is parsed with DateParser::Parse() before comparing, an unreadable date counts as
    // now and makes the save look like the newest.
    static constexpr Key SaveDate = "SaveDate";
    static constexpr Key LocalTrophyCount = "LocalTrophyCount";
    static constexpr Key LocalStarCount = "LocalStarCount";
    static constexpr Key LastPlayedTrack = "LastPlayedTrack";
    static constexpr Key LastPlayedTrackBonus = "LastPlayedTrackBonus";
    static constexpr Key LastPlayedLevel = "LastPlayedLevel";
    static constexpr Key LastPlayedRaceRetries = "LastPlayedRaceRetries";

    // --- Tutorials
    static constexpr Key TutorialIntroDone = "TutorialIntroDone";
    // Each tutorial step has a flag of its own, so one can be marked without touching the rest.
    static constexpr Key TutorialRewindDone = "TutorialRewindDone";
    static constexpr Key TutorialPowerupsDone = "TutorialPowerupsDone";
    static constexpr Key TutorialExtraCardsDone = "TutorialExtraCardsDone";
    static constexpr Key TutorialWrongCardDone = "TutorialWrongCardDone";
    static constexpr Key TutorialGameOverDone = "TutorialGameOverDone";
    static constexpr Key TutorialCompletedTracked = "TutorialCompletedTracked";
    static constexpr Key TutorialDailyRewardDone = "TutorialDailyRewardDone";
    static constexpr Key TutorialChallenge1Done = "TutorialChallenge1Done";
    static constexpr Key TutorialChallenge2Done = "TutorialChallenge2Done";
    static constexpr Key TutorialChallenge3Done = "TutorialChallenge3Done";
    static constexpr Key TutorialSprintDone = "TutorialSprintDone";
    static constexpr Key TutorialJockeyClubDone = "TutorialJockeyClubDone";

    // --- Debug switches
    static constexpr Key DebugAllLevelsPlayable = "DebugAllLevelsPlayable";
    static constexpr Key DebugAllCardsMatch = "DebugAllCardsMatch";
    static constexpr Key DebugShowAds = "DebugShowAds";

    // --- Daily reward, streaks and gifts
    static constexpr Key DailyRewardLastTime = "DailyRewardLastTime";
    static constexpr Key PlayerLevel = "PlayerLevel";
    static constexpr Key DailyRewardProgress = "DailyRewardProgress";
    static constexpr Key DailyRewardNotificationFireDate = "DailyRewardNotificationFireDate";
    static constexpr Key DayStreakMax = "DayStreakMax";
    static constexpr Key DayStreakCurrent = "DayStreakCurrent";
    // This text begins with the whole of "DailyRewardLastTime", so a search by prefix for that key
    // would find this one too.
    static constexpr Key DailyRewardLastTimeFromPlayFab = "DailyRewardLastTimeFromPlayFab";
    static constexpr Key GiftReadyPopupShown = "GiftReadyPopupShown";
    // The text shares hardly a word with the field and starts in lower case; look for it by the
    // text when reading a stored save.
    static constexpr Key FreeCoinsCountdownStart = "giftCountdownStartTime";

    // --- Notifications
    static constexpr Key RegisteredNotifications = "RegisteredNotifications";

    // --- Refills, videos and interstitial pacing
    static constexpr Key AlwaysRefill = "AlwaysRefill";
    static constexpr Key VideoRefillRoundIDs = "VideoRefillRoundIDs";
    static constexpr Key VideoRefillUsed = "VideoRefillUsed";
    static constexpr Key RefillPopupShown = "RefillPopupShown";
    static constexpr Key VideoAdWatchedTimer = "VideoAdWatchedTimer";
    static constexpr Key LevelCompleteCounter = "LevelCompleteCounter";

    // --- Purchases and offers
    static constexpr Key HasMadePurchase = "HasMadePurchase";
    static constexpr Key StarterBundleStartTime = "StarterBundleStartTime";
    // The starter bundle has no "HasSeen" key, unlike the holiday and weekend bundles.
    static constexpr Key HasPurchasedStarterBundle = "HasPurchasedStarterBundle";
    // The three holiday texts name one particular offer. Another offer that used them again would
    // find the earlier start time and flags still set, unless they were cleared first.
    static constexpr Key HolidayBundleStartTime = "Christmas2019BundleStartTime";
    static constexpr Key HasSeenHolidayBundle = "HasSeenChristmas2019Bundle";
    static constexpr Key HasPurchasedHolidayBundle = "HasPurchasedChristmas2019Bundle";
    static constexpr Key WeekendBundleStartTime = "WeekendBundleStartTime";
    static constexpr Key HasSeenWeekendBundle = "HasSeenWeekendBundle";
    static constexpr Key HasPurchasedWeekendBundle = "HasPurchasedWeekendBundle";

    // --- Club rewards
    static constexpr Key SubscriptionDailyLastClaimed = "SubscriptionDailyLastClaimed";
    // Daily and weekly claims are kept apart, so claiming one does not move the other's date.
    static constexpr Key SubscriptionWeeklyLastClaimed = "SubscriptionWeeklyLastClaimed";

    // --- Accounts, cloud state and region
    static constexpr Key PlayerLoggedInWithFacebook = "PlayerLoggedInWithFacebook";
    static constexpr Key UserGotLoginCoins = "UserGotLoginCoins";
    // Has a meaning only together with LocalSaveAccountID, so the two should be written together;
    // an id from one account says nothing about another.
    static constexpr Key LocalSaveFileID = "LocalSaveFileID";
    static constexpr Key LocalSaveAccountID = "LocalSaveAccountID";  // the account that the id above counts in
    static constexpr Key LocalDataSuccessfullyUploaded = "LocalDataSuccessfullyUploaded";
    static constexpr Key UserCountryCode = "UserCountryCode";
    // Not the same value as PlayerLoggedInWithFacebook above, in spite of the likeness. This and
    // the next two have a key for each way of signing in, and the keys themselves do not make them
    // exclude each other.
    static constexpr Key LoggedInWithFacebook = "LoggedInWithFacebook";
    static constexpr Key LoggedInWithDeviceID = "LoggedInWithDeviceID";
    static constexpr Key LoggedInWithApple = "LoggedInWithApple";
    static constexpr Key APPLE_SIGN_IN_USER_ID = "APPLE_SIGN_IN_USER_ID";
    // Spelled SIGN_ID where its neighbours have SIGN_IN; the text has the same spelling and must
    // keep it.
    static constexpr Key APPLE_SIGN_ID_TOKEN = "APPLE_SIGN_ID_TOKEN";  // in the credential storage
    static constexpr Key APPLE_SIGN_IN_EMAIL = "APPLE_SIGN_IN_EMAIL";
    static constexpr Key PlayFabServerTimeOffset = "PlayFabServerTimeOffset";

    // --- Achievement progress
    static constexpr Key Achievement6 = "achievement6";
    // These keys double as the ids under which AchievementData reports, and each holds a fraction
    // from 0 to 1. The texts start in lower case, unlike the fields.
    static constexpr Key Achievement7 = "achievement7";
    // The numbers 8 to 15 are missing because those achievements are earned at once and store no
    // progress; their ids stand in AchievementIDs.
    static constexpr Key Achievement16 = "achievement16";
    static constexpr Key Achievement17 = "achievement17";
    static constexpr Key Achievement18 = "achievement18";
    static constexpr Key Achievement19 = "achievement19";
    // From 20 to 31 the keys come in threes, for 5, 50 and 150 uses: silver horseshoes, extra
    // cards, golden horseshoes and rewinds.
    static constexpr Key Achievement20 = "achievement20";
    static constexpr Key Achievement21 = "achievement21";
    static constexpr Key Achievement22 = "achievement22";
    static constexpr Key Achievement23 = "achievement23";
    static constexpr Key Achievement24 = "achievement24";
    static constexpr Key Achievement25 = "achievement25";
    static constexpr Key Achievement26 = "achievement26";
    static constexpr Key Achievement27 = "achievement27";
    // Progress toward 100, 500 and 1000 stars, in this key and the next two.
    static constexpr Key Achievement28 = "achievement28";
    static constexpr Key Achievement29 = "achievement29";
    static constexpr Key Achievement30 = "achievement30";
    // Progress toward jockey levels 2, 5 and 10.
    static constexpr Key Achievement31 = "achievement31";
    static constexpr Key Achievement32 = "achievement32";
    static constexpr Key Achievement33 = "achievement33";
    // Progress toward 5, 50 and 150 sponsorships. No other value read in Achievements.cpp gives
    // this count, so losing these keys loses it.
    static constexpr Key Achievement34 = "achievement34";
    static constexpr Key Achievement35 = "achievement35";
    static constexpr Key Achievement36 = "achievement36";
    // This and the next go on from Achievement6 and Achievement7: the level goals are 90, 180, 270
    // and 360.
    static constexpr Key Achievement37 = "achievement37";
    static constexpr Key Achievement38 = "achievement38";
    // Progress toward card streaks of 5, 20 and 40.
    static constexpr Key Achievement39 = "achievement39";
    static constexpr Key Achievement40 = "achievement40";
    static constexpr Key Achievement41 = "achievement41";
    static constexpr Key Achievement42 = "achievement42";
    static constexpr Key Achievement43 = "achievement43";
    static constexpr Key Achievement44 = "achievement44";
    static constexpr Key Achievement45 = "achievement45";
};

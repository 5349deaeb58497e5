#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

// The player's live state, for the whole run. Screens read the fields and change them only through the operations.
// Currencies and stocks reach the settings store at once; the maps and lists with the next SavePlayerProgress, which
// every changing operation ends with unless it is marked "no save".
class UserData {
public:
    static constexpr int kLowestHorseshoe = 2, kHighestHorseshoe = 9;
    static constexpr int kHorseshoeSlots = kHighestHorseshoe - kLowestHorseshoe + 1;

    static inline int coins = 0;
    static inline int wildCards = 0;
    static inline int sprints = 0;
    static inline std::array<int, kHorseshoeSlots> horseshoeAmounts{};  // 1 held, 0 empty
    static inline int currActiveModule = 0;                             // the highest unlocked main level

    // All by level id.
    static inline std::map<int, int> starsInModules;
    static inline std::map<int, std::vector<int>> medalsInLevels;  // not yet folded into the stars
    static inline std::map<int, std::string> retryData;
    static inline std::vector<int> coinCardsCollected, wildCardsCollected, sprintCardsCollected;
    static inline std::vector<int> finishedModules, unlockedModules, perfectFinishedModules;
    static inline std::vector<int> continueRetryModules, finishedChallenges;

    static inline bool isInitialized = false;
    static inline bool dataLoaded = false;

    // --- Set-up, saving and loading
    // Writes the first start's values, upgrades an older save and counts the run. Once a run.
    static void Init();
    static void InitIfNeeded();
    static void LoadPlayerProgress();
    // Does nothing before the first load, which would replace the stored progress by empty lists.
    static void SavePlayerProgress();
    static void ConvertSaveGameToNewMapFormat();
    static void ConvertChallengeData();
    static void CheckForReachedAchievements();

    // --- Currencies and stocks. Nothing here checks a balance.
    static void AddCoins(int amount, bool includeTrackEconomy);  // no save
    static void RemoveCoins(int amount);
    static void AddWildCards(int amount);
    static void RemoveWildCards(int amount);
    static int GetNumberOfWildCards() { return wildCards; }
    static void AddSprints(int amount);
    static void RemoveSprints(int amount);
    // Silver horseshoes, by card value; no save.
    static void AddHorseShoe(int value);
    static void RemoveHorseShoe(int value);
    static void RestockAllHorseshoes();
    static void RemoveAllHorseshoes();
    static int GetNumberOfHorseShoes(int value);

    // --- Progress
    static int GetHighestUnlockedLevelID();
    static int GetStars(int levelID);           // 0 for a level that was never won
    static int GetJockeyLevel();                // the nearest valid one to what is stored
    static void UnlockNewModule(int moduleID);  // no save
    static void StartLevel(int moduleID);
    static void FinishLevel(int moduleID, int medalID);
    static void ModuleFinished(int moduleID, int stars);
    static void ModuleFinishedAnimationDone(int moduleID);
    static void ModuleUnlockedAnimationDone(int moduleID, bool saveData);
    static void ModulePerfectFinish(int moduleID);
    static bool IsModuleFinished(int levelID);
    static bool IsModuleUnlocked(int levelID);

    // --- Special cards. One collected on any level of a track counts for the whole track.
    static void CoinCardCollected(int moduleID);
    static void WildCardCollected(int levelID);
    static void SprintCardCollected(int levelID);
    static bool IsCoinCardCollected(int levelID);
    static bool IsWildCardCollected(int levelID);
    static bool IsSprintCardCollected(int levelID);

    // --- Challenges
    static void ChallengeFinished(int challengeID);
    static bool IsChallengeFinished(int challengeID);
    static void DebugResetChallenges();     // no save
    static void DebugCompleteChallenges();  // no save

    // --- Retries, for levels that have been started
    static int GetAmountOfFreeRetries(int moduleID);
    static bool HasUsedRewardedVideoForRetry(int moduleID);
    static void UseFreeRetry(int moduleID);
    static void UseVideoRetry(int moduleID);
    static void UserHasToUseRetryToContinue(int moduleID);
    static void UserUsedRetryToContinue(int moduleID);
    static bool HasToUseRetryToContinue(int moduleID);

private:
    static void LoadStocks();
};

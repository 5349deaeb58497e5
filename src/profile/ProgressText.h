#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The texts in which progress is stored and uploaded: entries closed by ';', their parts joined by ':'.
// The readers take a settings key. They accept a last entry that is not closed, and skip and log a damaged one.
namespace ProgressText {

struct LevelStars {
    int levelID, stars;
};

enum class Repeats { Skip, Keep };

std::vector<int> ReadIDs(std::string_view key, Repeats repeats = Repeats::Skip, char separator = ';');
std::vector<LevelStars> ReadStars(std::string_view key);  // in their stored order; more than three count as three
std::map<int, std::vector<int>> ReadMedals(std::string_view key);
std::map<int, std::string> ReadRetries(std::string_view key);

std::string Format(const std::vector<int>& ids);                    // 1;2;3;
std::string Format(const std::map<int, int>& stars);                // 1:3;2:2;
std::string Format(const std::map<int, std::vector<int>>& medals);  // 7:2:3;
std::string Format(const std::map<int, std::string>& retries);      // 7:1-30+2-30+3-30;

// The key under which older saves mark a level's challenge as finished.
std::string OlderChallengeKey(int levelID);

}  // namespace ProgressText

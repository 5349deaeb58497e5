#pragma once

#include <string>

namespace levels {

constexpr int kLevelsPerTrack = 18, kMainTracks = 34, kBonusTracks = 2;
constexpr int kTracks = kMainTracks + kBonusTracks, kLevels = kTracks * kLevelsPerTrack;

// A level's place in the game. The tool counts the bonus levels and their tracks on after the main ones.
struct Slot {
    int index;  // from 0

    int track() const { return index / kLevelsPerTrack; }
    int place() const { return index % kLevelsPerTrack + 1; }
    bool isFinal() const { return place() == kLevelsPerTrack; }
    bool isBonus() const { return track() >= kMainTracks; }
    // As the player sees it.
    int number() const { return index + 1 - (isBonus() ? kMainTracks * kLevelsPerTrack : 0); }
    std::string name() const { return (isBonus() ? "BonusLevel" : "Level") + std::to_string(number()); }
};

}  // namespace levels

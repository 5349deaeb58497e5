#pragma once

#include "engine/Names.h"

class Fader;

// Every way from a race back to the map leads through here, and may meet an interstitial ad. While it waits for one, a
// gate is a component of the popup that is being left.
class InterstitialGate : public engine::Component {
public:
    enum class Race { Won, LostOrQuit };

    // Runs the action at once, or when the ad has been closed.
    static void Pass(Object& popup, Fader& fader, Race race, Action leave);
    static void PassToMap(Object& popup, Fader& fader, Race race);

    InterstitialGate(Race race, Action leave) : race(race), leave(std::move(leave)) {}

private:
    void ShowAd();
    void OnInterstitialAdClosed();

    Race race;
    Action leave;
};

#pragma once

#include "engine/Names.h"
#include "engine/time/DateTime.h"

class Challenge;

// The challenge badge's countdown. It follows the reliable clock, so pauses and popups do not stop it.
class UITimer : public engine::Component {
public:
    Ref<Text> timerText1, timerText2;  // minutes and seconds

    void SetTime(int seconds);
    void StartTimer(DateTime startTime, int availableSeconds, Challenge& currentChallenge);
    void StopTimer() { timerStarted = false; }

    void Update() override;

private:
    DateTime startTime;
    int availableSeconds = 0;
    bool timerStarted = false;
    Challenge* currentChallenge = nullptr;  // the service's table keeps it for the whole run
};

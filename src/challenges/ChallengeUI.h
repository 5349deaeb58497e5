#pragma once

#include "engine/Names.h"
#include "engine/time/DateTime.h"

class Challenge;
class UIChallengeCounter;
class UITimer;

// The badge that shows the armed challenge during a race. The challenge service drives it. Lives with the play scene.
class ChallengeUI : public engine::Component {
public:
    Ref<Object> background1;  // behind the challenge's text
    Ref<Object> background2;  // behind the trophy alone
    Ref<Object> checkbox, checkbox_cross, icon_trophy;
    Ref<Text> icon_trophy_text;
    Ref<UITimer> uiTimer_single, uiTimer_group;
    Ref<UIChallengeCounter> challengeCounter_single, challengeCounter_group;
    Ref<RichText> challengeDescriptionText;

    void Show(Challenge& currentChallenge);
    void Hide();
    void UpdateUI();
    void StartTimer(DateTime startTime);
    void ChallengeFinished();
    void ChallengeFailed();
    void HideIconElements();
    void CheckBackground();

private:
    // Null for a challenge that has none.
    Ref<UITimer> Timer() const;
    Ref<UIChallengeCounter> Counter() const;
    void ShowTrophy();
    void ShowProgress();
    void ShowSuccess();
    void ShowFailure();

    Challenge* currentChallenge = nullptr;  // the service's table keeps it for the whole run
    bool hasFailed = false;
};

#pragma once

#include <string>

#include "engine/Names.h"

class LevelSelection;
class PopupOpening;

// The sponsorship check, made out to the player. Lives with the map, on an object named "SponsorshipPopup".
class SponsorshipPopup : public engine::Component {
public:
    Ref<Text> playerNameText, dateText, coinNameText, memoText, starsText, coinText;
    Ref<LevelSelection> levelSelection;
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;
    Ref<Object> claimButton, comebackLaterButton, claimButtonInactive, facebookButton;
    Template coinTemplate;

    void Show();
    void UpdatePlayerName();
    void HideAnimation();
    void Hide();

    void ClaimButtonPressed();
    void ComeBackLaterButtonPressed();
    void FaderPressed();
    void FacebookButtonPressed();
    void FBLoginCallback(bool success);

    // Empty for 0; ends in a blank after a whole hundred, thousand or million.
    static std::string NumberToWords(int number);

    void Update() override;
    void LateUpdate() override;

private:
    void MakeOutCheck();
    void ShowClaimOrWait();
    Sequence OutAnimCompleted();

    bool HideAnimationPlaying = false;
    SequenceHandle HidePopupWithDelay;
};

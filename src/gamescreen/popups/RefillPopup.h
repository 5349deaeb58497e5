#pragma once

#include <array>

#include "engine/Names.h"

class GameUI;
class PopupOpening;
class RefillHorseshoe;

// Offers to fill the empty silver horseshoe slots before a race: all of them at a discount, or one for a video.
// Lives with the play scene.
class RefillPopup : public engine::Component {
public:
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;
    Ref<GameUI> gameUI;
    Ref<Object> loadingScreen;  // optional
    Ref<Button> videoButton;
    Ref<Button> refillOnButton, refillOffButton;  // named after the state in which each is shown
    Ref<Toggle> alwaysRefillToggle;
    Ref<RichText> headline, bottomText;
    Ref<Object> priceHolder, horseshoeHolder, arrow;
    Ref<Text> refillPriceText;
    std::array<Ref<RefillHorseshoe>, 8> horseshoes;  // the values 2 to 9
    Ref<ParticleSystem> starAnimation;

    void Show(int levelID, bool showFaderAnimation);
    void Hide();
    void PlayButtonPressed();
    void VideoButtonPressed();
    void RefillOnButtonPressed();
    void RefillOffButtonPressed();
    void AlwaysRefillButtonPressed(bool value);
    void ShopClosed();
    static int GetRefillPrice();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RefillHorseshoe& Slot(int value) const;
    void SwitchRefill(bool on);
    void RefillSwitchPressed(bool on);
    void ShowFullState(bool animated);
    void BuyRefill(int price);
    void Close();

    void OnUnskippableVideoAdOpened();
    void OnUnskippableVideoAdAborted();
    void OnUnskippableVideoAdFinished();
    void HideLoadingScreen();
    void EndVideo();
    void GrantFreeHorseshoe();
    void ShowFreeHorseshoe(int value);

    bool buttonPressed = false;
    bool doRefill = false;
    bool waitingForVideo = false;
    bool rewardIsOurs = false;   // the last video was this popup's; its reward can come after it has closed
    bool backKeyIsFree = false;  // released since this popup came to the front
};

#pragma once

#include "engine/Names.h"

class GameUI;
class PowerUpPanel;

// The power-up overlay's slot for one card value, with its buy menu and video offer. Its object is a button.
class PowerUpIconBig : public engine::Component {
public:
    Ref<PowerUpPanel> powerupPanel;
    int PowerupID = 0;  // the card value; a slot with 0 sells nothing
    Ref<Object> activeIcon, inactiveIcon, buyMenu, adMenu;
    Ref<Text> priceText;
    Ref<Object> tutorialArrow;  // optional
    Ref<Object> tutorialArrowButton;
    bool isActive = false;  // the player holds this value

    void Init(bool isActive, bool isTutorial);
    int GetPrice() const;
    void IncreaseNumberOfPurchases() { ++numberOfPurchases; }
    void ShowBuyMenu();
    void HideBuyMenu();
    void BuyButtonPressed();
    void GetItem();

    bool CanWatchVideo() const;
    void ViewAdButtonPressed();
    // From the press until the horseshoe has been given or given up.
    bool AwaitsVideo() const { return waitingForVideoFinish || grantReward.running(); }

    void FadeOut();
    void FadeIn();
    void MoveIn();
    void ShowTutorialArrow();
    void HideTutorialArrow();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetInteractable(bool interactable);
    void ShowLook(bool held);
    void CloseMenu();
    void VideoOpened();
    void VideoFinished();
    void VideoAborted();
    void GrantVideoReward();

    Ref<GameUI> gameUI;
    bool buyMenuIsShowing = false;
    Vec3 startPos;
    int numberOfPurchases = 0;
    bool isTutorial = false;
    bool waitingForVideoFinish = false;
    SequenceHandle waitForReward;  // a reward may still follow an aborted video
    SequenceHandle grantReward;
};

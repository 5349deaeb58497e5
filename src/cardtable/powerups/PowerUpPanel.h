#pragma once

#include <array>

#include "engine/Names.h"

class GameUI;
class OnButtonDown;
class PowerUpIconBig;

// The overlay in which the player uses, buys and refills silver horseshoes. Lives with the play scene, and so do its
// rising prices and its one free video.
class PowerUpPanel : public engine::Component {
public:
    static constexpr int kLowestValue = 2, kHighestValue = 9;

    Ref<OnButtonDown> backgroundArea;  // a sibling of the slots
    Ref<OnButtonDown> closeTabArea;
    std::array<Ref<PowerUpIconBig>, 8> powerupIcons;  // by rising value
    Ref<Object> refillHolder, backgroundImage;
    Ref<Object> heading;  // the title and the hint, which a slot's buy menu would half cover
    Ref<Text> refillPriceText;
    int powerupSelectedForTutorial = -1;

    // How many of the eight values the player lacks.
    static int EmptyValueCount();

    void Show(bool isTutorial);
    void Hide();

    void SelectPowerup2ButtonPressed() { SlotPressed(2); }
    void SelectPowerup3ButtonPressed() { SlotPressed(3); }
    void SelectPowerup4ButtonPressed() { SlotPressed(4); }
    void SelectPowerup5ButtonPressed() { SlotPressed(5); }
    void SelectPowerup6ButtonPressed() { SlotPressed(6); }
    void SelectPowerup7ButtonPressed() { SlotPressed(7); }
    void SelectPowerup8ButtonPressed() { SlotPressed(8); }
    void SelectPowerup9ButtonPressed() { SlotPressed(9); }
    void RefillButtonPressed();
    void BackgroundTouched();
    void CloseAreaTouched();

    void OpenPowerupShop(PowerUpIconBig& powerupIcon);
    void PowerupPurchased(int price);
    void UpdatePowerups();
    void UpdateRefillHolder();
    int GetRefillPrice() const;
    void HideTutorialArrows();
    void SelectItemForTutorial(int id) { powerupSelectedForTutorial = id; }
    bool HasSeenVideo() const { return hasSeenVideo; }
    void UserWatchedVideo() { hasSeenVideo = true; }

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    void SlotPressed(int value);
    void Deselect();
    bool AwaitsVideo() const;
    Sequence CloseAtEndOfFrame();

    Ref<GameUI> gameUI;
    Ref<PowerUpIconBig> selectedPowerup;  // its buy menu is open
    Vec2 startPosRefillHolder;
    bool isTutorial = false;
    bool hasSeenVideo = false;
};

#pragma once

#include "meta/store/StoreScreen.h"

class LevelSelection;
class PopupOpening;

// The offer of one timed pack, with the time that is left. Lives as long as the store router.
class PackPopup : public StoreScreen {
public:
    std::string storeItemID;
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;
    Ref<Button> closeButton, buyButton;
    Ref<Text> countdownText;

    // The offer began at the date stored under the key.
    void Show(std::string_view playerPrefKey, int durationSeconds, Action updateCoins);
    void Hide();
    void CloseButtonPressed();
    void BuyButtonPressed();

    void OnProductPurchased(const platform::StoreEvent& event) override;
    void RewardItems(const std::string& id) override;

    void Update() override;
    void LateUpdate() override;

private:
    void RefreshBuyButtons() override;
    Sequence ShowPurchasedCoins(std::string id);

    Ref<LevelSelection> levelSelection;
    std::string playerPrefKey;
    int durationSeconds = 0;
    Action updateCoins;
};

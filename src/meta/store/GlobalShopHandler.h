#pragma once

#include <string>

#include "engine/Names.h"

// Turns the native store's messages about purchases that began outside the game into calls of the store router.
// Stays for the whole run.
class GlobalShopHandler : public engine::Component {
public:
    void StartPurchaseFromiOS(const std::string& itemID);
    void EndPurchaseFromiOS(const std::string& itemID);
    void ShowPurchaseSuccess(const std::string& itemID);
    void ShowSubscriptionPanel(const std::string& message);

    void OnCreate() override;
};

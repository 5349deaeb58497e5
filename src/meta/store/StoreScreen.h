#pragma once

#include <string>

#include "engine/Names.h"

namespace platform {
struct StoreEvent;
}

// A screen that sells products, and to which the store router hands the store's events while it is open.
class StoreScreen : public engine::Component {
public:
    void StoreConnectionInitialised();
    void OnInitialisedFailed(const platform::StoreEvent& event);
    void OnPurchaseDeferred(const platform::StoreEvent& event);
    void OnProductPurchasedFailed(const platform::StoreEvent& event);
    virtual void OnProductPurchased(const platform::StoreEvent& event) = 0;
    // Only shows what the product brought: the reward table grants it.
    virtual void RewardItems(const std::string& id) = 0;

    void ShowLoadingScreen();
    void HideLoadingScreen();

    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

protected:
    // By then the reward table has credited a purchase that was just reported.
    static constexpr int kFramesUntilCredited = 3;

    virtual void RefreshBuyButtons() = 0;
};

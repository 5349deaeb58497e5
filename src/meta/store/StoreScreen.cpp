/*
 * Gives store screens their shared answers to store events: each takes the busy overlay down
 * through the router. Both outcomes of the store's start-up also refresh the buy buttons, in the
 * way the derived screen defines. A successful purchase is left wholly to that screen.
 */
#include "meta/store/StoreScreen.h"

#include "meta/store/GlobalStoreHandler.h"
#include "toolkit/CanvasSpace.h"

void StoreScreen::StoreConnectionInitialised() {
    HideLoadingScreen();
    RefreshBuyButtons();
}

void StoreScreen::OnInitialisedFailed(const platform::StoreEvent&) {
    HideLoadingScreen();
    RefreshBuyButtons();
}

void StoreScreen::OnPurchaseDeferred(const platform::StoreEvent&) {
    HideLoadingScreen();
}

void StoreScreen::OnProductPurchasedFailed(const platform::StoreEvent&) {
    HideLoadingScreen();
}

void StoreScreen::ShowLoadingScreen() {
    GlobalStoreHandler::instance->ShowLoader();
}

void StoreScreen::HideLoadingScreen() {
    GlobalStoreHandler::instance->HideLoader();
}

Vec2 StoreScreen::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}

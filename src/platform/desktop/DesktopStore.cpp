/*
 * Simulates a store from a catalogue file. Start answers through an event, and Purchase leads to a
 * sheet whose answer goes to Settle or Fail; Settle picks the result from outcome and the state of
 * the network. Deferred products wait in deferred_ until ApproveDeferred completes them. The
 * catalogue is filled in the constructor alone, which keeps the pointers from Find valid.
 * SystemScreens::showDialog must be set before a sheet is shown.
 */
#include "platform/desktop/DesktopStore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SystemScreens.h"

namespace platform {

using engine::Bind, engine::Post, engine::Translate;

DesktopStore::DesktopStore() {
    const auto text = engine::Content::Read("config/store.json");
    if (!text) throw std::runtime_error("the store's catalogue, config/store.json, is missing");
    for (const auto& entry : nlohmann::json::parse(*text)) {
        catalogue_.push_back({entry.at("id"), entry.at("title"), entry.at("price")});
    }
}

void DesktopStore::Start() {
    // ready_ is tested first, so that a store already started is not marked as starting. A second
    // call before the answer is ignored.
    if (ready_ || std::exchange(starting_, true)) return;
    const auto answer = [this] {
        // Cleared before the events, so that a handler of onStartUpFailed may call Start again.
        starting_ = false;
        // Both are read when the answer falls due, so a change during startUpSeconds still counts.
        ready_ = !failsToStart && device().isOnline();
        if (ready_) {
            onReady.Raise();
        } else {
            onStartUpFailed.Raise({.error = "The store cannot be reached"});
        }
    };
    Post(Bind(this, answer), startUpSeconds);
}

const Product* DesktopStore::Find(const std::string& productID) const {
    const auto product = std::ranges::find(catalogue_, productID, &Product::id);
    if (product != catalogue_.end()) return &*product;
    engine::Log::Error("The store has no product \"" + productID + '"');
    return nullptr;
}

std::optional<std::string> DesktopStore::PriceOf(const std::string& productID) const {
    // Before the store is ready Find is skipped, and with it the logged error for an unknown
    // product.
    const Product* product = ready_ ? Find(productID) : nullptr;
    if (!product) return std::nullopt;
    return product->price;
}

void DesktopStore::Purchase(const std::string& productID) {
    if (sheetOpen_) return;
    if (const Product* product = Find(productID); product && ready_) {
        ShowSheet(*product);
    } else {
        Post(Bind(this, [this] { Fail("The product is not available"); }));
    }
}

void DesktopStore::ShowSheet(const Product& product) {
    sheetOpen_ = true;
    // Holds a copy of the product, since the sheet stays open after this function has returned.
    const auto answer = [this, product](bool accepted) {
        // Cleared before the events, so that their handlers may start another purchase.
        sheetOpen_ = false;
        if (accepted) {
            Settle(product);
        } else {
            Fail("Cancelled");
        }
    };
    SystemScreens::showDialog({.title = product.title,
                               .message = Translate("storeSheet_text_noCharge", "$x", product.price),
                               .product = product.id,
                               .accept = Translate("storeSheet_button_buy"),
                               .cancel = Translate("storeSheet_button_cancel"),
                               .onClose = [settle = Bind(this, answer)](const SystemScreens::Answer& given) {
                                   Post([settle, accepted = given.accepted] { settle(accepted); });
                               }});
}

void DesktopStore::Settle(const Product& product) {
    // Being offline fails the purchase whatever outcome says, and it is checked after the player
    // confirms, not when the sheet opens.
    if (outcome == Outcome::Failed || !device().isOnline()) return Fail("The payment did not go through");
    if (outcome == Outcome::Completed) return Complete(product);
    deferred_.push_back(product);
    onDeferred.Raise({.product = product});
    onPurchaseEnded.Raise();
}

// Also completes an approved deferred purchase, which thus raises onPurchaseEnded a second time,
// after the one in Settle.
void DesktopStore::Complete(const Product& product) {
    onPurchased.Raise({.product = product});
    onGrant.Raise(product.id);
    onPurchaseEnded.Raise();
}

void DesktopStore::Fail(const std::string& error) {
    onFailed.Raise({.error = error});
    onPurchaseEnded.Raise();
}

void DesktopStore::ApproveDeferred() {
    // The list is emptied first, so a second call does not approve the same products again. The
    // lambda copies the product, because the exchanged list is gone once the loop ends.
    for (const Product& product : std::exchange(deferred_, {}))
        Post(Bind(this, [this, product] { Complete(product); }));
}

// Shows no sheet: the beginning is reported at once, and the settlement is left to Post. An
// unknown product raises no event.
void DesktopStore::PurchaseOutsideTheGame(const std::string& productID) {
    const Product* product = Find(productID);
    if (!product) return;
    onOutsidePurchaseBegan.Raise(productID);
    Post(Bind(this, [this, product] {
        Settle(*product);
        (outcome == Outcome::Completed ? onOutsidePurchaseSucceeded : onOutsidePurchaseEnded).Raise(product->id);
    }));
}

}  // namespace platform

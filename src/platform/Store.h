#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "platform/Platform.h"

namespace platform {

struct Product {
    std::string id, title;
    std::string price;  // in the player's currency, ready to be shown
};

struct StoreEvent {
    std::optional<Product> product;
    std::string error;
};

// The platform's store. Every purchase raises exactly one of onPurchased (and then onGrant), onDeferred and onFailed,
// and after that onPurchaseEnded. A deferred purchase that is approved later is reported like a new one.
class Store {
public:
    virtual ~Store() = default;

    // Answered by onReady or onStartUpFailed. May be called again after a failure.
    virtual void Start() = 0;
    virtual bool isReady() const = 0;
    // Nothing until the store is ready. An unknown product is a logged error.
    virtual std::optional<std::string> PriceOf(const std::string& productID) const = 0;
    virtual void Purchase(const std::string& productID) = 0;

    engine::Event<> onReady;
    engine::Event<const StoreEvent&> onStartUpFailed, onPurchased, onDeferred;
    engine::Event<const StoreEvent&> onFailed;  // cancelled, too
    engine::Event<const std::string&> onGrant;  // the moment to credit this product
    engine::Event<> onPurchaseEnded;

    // What the player does on the store's own page, outside the game; each with a product id.
    engine::Event<const std::string&> onOutsidePurchaseBegan, onOutsidePurchaseSucceeded, onOutsidePurchaseEnded;
    engine::Event<const std::string&> onPlansRequested;
};

}  // namespace platform

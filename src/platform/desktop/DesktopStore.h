#pragma once

#include <vector>

#include "platform/Store.h"

namespace platform {

// A store that charges nothing: the catalogue of content/config/store.json, and a sheet with the product's picture,
// Buy and Cancel.
class DesktopStore : public Store, public engine::Tracked {
public:
    enum class Outcome { Completed, Failed, Deferred };

    // Throws when the catalogue cannot be read.
    DesktopStore();

    void Start() override;
    bool isReady() const override { return ready_; }
    std::optional<std::string> PriceOf(const std::string& productID) const override;
    void Purchase(const std::string& productID) override;

    // --- What a real store may do of its own accord
    float startUpSeconds = 0;
    bool failsToStart = false;
    Outcome outcome = Outcome::Completed;  // of a purchase that the player confirms
    void PurchaseOutsideTheGame(const std::string& productID);
    void ApproveDeferred();

private:
    const Product* Find(const std::string& productID) const;
    void ShowSheet(const Product& product);
    void Settle(const Product& product);
    void Complete(const Product& product);
    void Fail(const std::string& error);

    std::vector<Product> catalogue_, deferred_;
    bool starting_ = false, ready_ = false, sheetOpen_ = false;
};

}  // namespace platform

#pragma once

#include <string>

#include "engine/Names.h"

// Writes the store's price of a product into its object's text, once, as soon as the store is ready.
class DynamicPriceText : public engine::Component {
public:
    std::string itemID;

    void Start() override;
    void Update() override;

private:
    Ref<Text> textMesh;
    bool gotPriceFromStore = false;
};

// A crossed-out earlier price. It is right in one currency only, and hides itself under any other.
class StruckOutPrice : public engine::Component {
public:
    std::string itemID;
    std::string expectedOriginalString;

    void OnEnable() override;
};

// The shop's info element, which currently has nothing to say.
class ShopInfo : public engine::Component {
public:
    void CheckVisiblity() { SetActive(false); }
};

// Marks an object as part of the store.
class Shop : public engine::Component {};

#pragma once

#include "scenes/kit/Kit.h"

class CoinShop;
class GlobalStoreHandler;
class OptionsPopup;
class PackPopup;
class Subscription;
class SubscriptionPromoPopup;
class SubscriptionRewardPopup;

// What the builders of this folder share.
namespace scenes::meta {

// Shows the store's price of the product once there is one.
void ShowPrice(Text& label, std::string_view productID);
Button& BuyButton(Object& parent, std::string_view productID, const Place& place);

struct Item {
    std::string_view sprite, nameTerm;
    int count;
};
Item Coins(int count);
Item Horseshoes(int count);
Item Sprints(int count);
Item Rewinds(int count);
Item MoreCards(int count);
// What the product grants, coins first.
std::vector<Item> ItemsOf(std::string_view productID);
// The picture of the product, wherever the game shows it: in the shop, on its pack's popup, on the payment sheet.
std::string PictureOf(std::string_view productID);
// A wide tile with the item's picture, count and name.
Object& ItemTile(Object& parent, const Item& item, const Place& place);

void AddDebugPanels(OptionsPopup& popup);
CoinShop& AddCoinShop(Object& canvas, GlobalStoreHandler& router);
PackPopup& AddPackPopup(Object& canvas, std::string_view productID);
Subscription& AddClubPlans(Object& canvas);
SubscriptionRewardPopup& AddClubRewards(Object& canvas);
SubscriptionPromoPopup& AddClubTeaser(Object& canvas, GlobalStoreHandler& router);

}  // namespace scenes::meta

#include "scenes/meta/Pieces.h"

#include "engine/text/Strings.h"
#include "meta/login/CoinDailyReward.h"
#include "meta/store/PriceLabels.h"
#include "meta/store/PurchaseHandlerEngine.h"
#include "scenes/meta/Meta.h"

namespace scenes::meta {

using namespace theme;

void ShowPrice(Text& label, std::string_view productID) {
    label.SetText(Translate("shop_text_noPrice"));
    label.object().Add<DynamicPriceText>().itemID = productID;
}

Button& BuyButton(Object& parent, std::string_view productID, const Place& place) {
    Button& button = TextButton(parent, "buyButton", "", Tone::Green, place);
    ShowPrice(LabelOf(button), productID);
    return button;
}

Item Coins(int count) {
    return {"items/coin", "shop_item_coins", count};
}

Item Horseshoes(int count) {
    return {"items/horseshoe_gold", count == 1 ? "shop_item_horseshoe" : "shop_item_horseshoes", count};
}

Item Sprints(int count) {
    return {"items/sprint", count == 1 ? "shop_item_sprint" : "shop_item_sprints", count};
}

Item Rewinds(int count) {
    return {"shop/rewind", count == 1 ? "shop_item_rewind" : "shop_item_rewinds", count};
}

Item MoreCards(int count) {
    return {"items/more_cards", "shop_item_moreCards", count};
}

std::vector<Item> ItemsOf(std::string_view productID) {
    const auto* reward = PurchaseHandlerEngine::FindReward(productID);
    if (!reward) return {};
    std::vector<Item> items{Coins(reward->coins), Horseshoes(reward->wildCards), Sprints(reward->sprints),
                            Rewinds(reward->rewinds), MoreCards(reward->moreCards)};
    std::erase_if(items, [](const Item& item) { return item.count == 0; });
    return items;
}

Object& ItemTile(Object& parent, const Item& item, const Place& place) {
    Object& tile = Panel(parent, "item", "ui/tile", place).object();
    const float icon = 0.7f * place.size.y, left = icon + 22, width = place.size.x - left - 8;
    Picture(tile, "icon", item.sprite, At(anchor::kLeft, 14 + icon / 2, 2, icon, icon));
    Label(tile, "count", engine::FormatCount(item.count), Headline(40, kGreen, Align::Left),
          At(anchor::kLeft, left + width / 2, 20, width, 52));
    Label(tile, "name", Translate(item.nameTerm), Body(26, kInk, Align::Left),
          At(anchor::kLeft, left + width / 2, -20, width, 36));
    return tile;
}

}  // namespace scenes::meta

Template scenes::BurstingCoin() {
    return [](Object& coin) {
        coin.SetName("CoinIcon");
        coin.SetTag("ShopIcon");
        Put(coin, At(0, 0, 72, 72));
        coin.Add<Image>(Sprite::Named("fx/coin1"));
        Flipbook(coin, "CoinAnimation", "fx/coin", 6, 0.5f);
        coin.Add<CoinDailyReward>();
    };
}

/*
 * Turns product IDs into what the store and reward screens show: a price label, a list of
 * contents, a picture, and a tile for one item. ItemsOf reads the contents from the purchase
 * handler's reward and shapes them with the small item functions, whose terms stay untranslated
 * until ItemTile draws them. It also supplies the coin template that the popups keep for their
 * coin effects.
 */
#include "scenes/meta/Pieces.h"

#include <algorithm>
#include <array>

#include "engine/text/Strings.h"
#include "meta/login/CoinDailyReward.h"
#include "meta/store/PriceLabels.h"
#include "meta/store/PurchaseHandlerEngine.h"
#include "scenes/meta/Meta.h"

namespace scenes::meta {

using namespace theme;

namespace {

// The coins, the golden horseshoes and the sprints have pictures of their own names; these have others.
struct ProductPicture {
    std::string_view productID, picture;
};
// The size is written out, so a new row does not compile until it is raised as well.
constexpr std::array<ProductPicture, 11> kPictures{{
    {"promoPack", "shop/pack1"},
    {"superPack", "shop/pack4"},
    {"megaPack", "shop/pack5"},
    {"winnersPack", "shop/pack6"},
    {"starterPack", "shop/pack_starter"},
    {"holidayPack", "shop/pack_holiday"},
    {"weekendPack", "shop/pack_weekend"},
    {"removeAds", "items/no_ads"},
    {"subWeekly", "prizes/club_crest"},
    {"subMonthly", "prizes/club_crest"},
    {"subYearly", "prizes/club_crest"},
}};

}  // namespace

void ShowPrice(Text& label, std::string_view productID) {
    // This text stands in until the price component added next has a price to show.
    label.SetText(Translate("shop_text_noPrice"));
    label.object().Add<DynamicPriceText>().itemID = productID;
}

// Binds no click handler; that is left to the caller.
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

// An unknown product gives an empty list. Otherwise the order is fixed and zero counts are
// dropped: a reward of 500 coins and 3 sprints yields just those two, coins first.
std::vector<Item> ItemsOf(std::string_view productID) {
    const auto* reward = PurchaseHandlerEngine::FindReward(productID);
    if (!reward) return {};
    std::vector<Item> items{Coins(reward->coins), Horseshoes(reward->wildCards), Sprints(reward->sprints),
                            Rewinds(reward->rewinds), MoreCards(reward->moreCards)};
    std::erase_if(items, [](const Item& item) { return item.count == 0; });
    return items;
}

// Exact names in the table win over the prefixes. "coins3" is not in the table, so it becomes
// "shop/coins3"; an ID that matches neither gets the small purse.
std::string PictureOf(std::string_view productID) {
    const auto named = std::ranges::find(kPictures, productID, &ProductPicture::productID);
    if (named != kPictures.end()) return std::string(named->picture);
    for (const std::string_view line : {"coins", "wildcards", "sprints"}) {
        if (productID.starts_with(line)) return "shop/" + std::string(productID);
    }
    // The special offers, which no screen sells.
    return "items/purse_small";
}

Object& ItemTile(Object& parent, const Item& item, const Place& place) {
    Object& tile = Panel(parent, "item", "ui/tile", place).object();
    // All measures come from the given place, so it must carry the tile's real size. For 300 by
    // 100 the icon is 70 wide and spans 14 to 84, and the text runs from 92 to 292, with 8 to
    // spare on either side.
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
    // Nothing is created yet: the lambda captures nothing and fits out whichever object it is
    // later given.
    return [](Object& coin) {
        coin.SetName("CoinIcon");
        coin.SetTag("ShopIcon");
        Put(coin, At(0, 0, 72, 72));
        coin.Add<Image>(Sprite::Named("fx/coin1"));
        Flipbook(coin, "CoinAnimation", "fx/coin", 6, 0.5f);
        coin.Add<CoinDailyReward>();
    };
}

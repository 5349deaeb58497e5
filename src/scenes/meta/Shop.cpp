/*
 * Builds the coin shop's tree of objects and hands its parts to the CoinShop component, which
 * works with them afterwards. AddCoinShop makes the popup's shell, adds the component to its root
 * and lets a ShopBuilder fill in the rest: first the scrolling list with its cards, sections,
 * packs and rows, then the header on the panel. A button id leads to a product, and the product to
 * its name, picture, amount and price. Offers and buttons are appended to the shop's lists as they
 * are built, so the order of the calls is also the order of those lists.
 */
#include <fmt/core.h>

#include "engine/text/Strings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/RewardAnimation.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GlobalStoreHandler.h"
#include "meta/store/PriceLabels.h"
#include "profile/CoinAmounts.h"
#include "profile/cloud/FacebookFriendInvite.h"
#include "scenes/effects/Effects.h"
#include "scenes/meta/Pieces.h"
#include "scenes/popups/PopupParts.h"

namespace scenes::meta {

using namespace theme;

namespace {

// Six tiles share the width with five gaps: the pitch is (1320 + 10) / 6 = 221.67 and a tile is 10
// narrower, 211.67, so 6 * 211.67 + 5 * 10 gives 1320 again.
constexpr float kWidth = 1320, kHeaderHeight = 142, kGap = 10;
constexpr int kOffersInSection = 6;

// One heading with a row of six tiles, whose button ids run on without a break.
struct Section {
    std::string_view name;  // also what its products' ids begin with
    std::string_view noteTerm;
    // Coins take the ids 0 to 5, horseshoes 6 to 11 and sprints 17 to 22. They have to agree with
    // CoinShop::ProductOfButton, and a larger kOffersInSection would run into the next range.
    int firstButtonID;
    // The picture is 156 lower than the tile, which leaves room for the amount and the button: 118
    // for coins, 184 for the taller tiles.
    float tileHeight;
};
constexpr Section kCoins{"coins", "shop_text_coinsNote", 0, 274};
constexpr Section kHorseshoes{"wildcards", "shop_text_wildcardsNote", 6, 340};
constexpr Section kSprints{"sprints", "shop_text_sprintsNote", 17, 340};
// These fill the gap between the horseshoes and the sprints: 12 removes the ads, 13 to 16 are the
// four packs.
constexpr int kRemoveAdsButtonID = 12, kFirstPackButtonID = 13;
constexpr int kPacks = 4;

// The sprite tag is markup, so the result belongs in a rich label such as CardTitle makes.
std::string CoinsText(int coins) {
    return "<sprite=items/coin> " + engine::FormatNumber(coins);
}

// A temporary that is gone once Build returns. The click handlers therefore hold the shop or the
// router, never the builder.
class ShopBuilder {
public:
    ShopBuilder(CoinShop& shop, GlobalStoreHandler& router) : shop(shop), router(router) {}

    void Build(const PopupShell& shell) {
        shop.fader = shell.backdrop;
        // The panel runs off the bottom of the screen, so that the list can too.
        Object& panel = Panel(shell.content, "panel", "ui/panel_green", At(0, -52, 1424, 1140)).object();
        // Moving the centre down by half the header's height puts the top edge 142 below the
        // canvas's top and leaves the bottom edge on the canvas's bottom.
        AddList(Group(shell.content, "list", At(0, -kHeaderHeight / 2, kWidth + 40, Canvas::kHeight - kHeaderHeight)));
        Panel(panel, "rule", "ui/white", At(anchor::kTop, 0, -119, kWidth + 40, 3)).color = kGold;
        AddHeader(panel);
    }

private:
    void AddHeader(Object& panel) {
        constexpr float kY = -66;
        Ribbon(panel, "ribbon", Translate("shop_text_headline"), At(anchor::kTop, 0, -48, 560, 130));
        shop.coinCounter = AddCoinCounter(panel, "coinCounter", At(anchor::kTopLeft, 232, kY, 360, 76));
        // The counter has to have this child already. Under its new name it can be told from the
        // targets of other coin counters.
        shop.coinCounter->object().Child("CoinTargetPosition").SetName("CoinTargetPositionShop");
        RoundButton(panel, "closeButton", "icons/close", Tone::Red, At(anchor::kTopRight, -84, kY, 96, 96))
            .onClick.Add(&shop, &CoinShop::CloseButtonPressed);
        shop.RewardHorseshoeAnimation = AddRewardLabel(panel, "RewardHorseshoeAnimation", At(0, 0));
        shop.RewardSprintAnimation = AddRewardLabel(panel, "RewardSprintAnimation", At(0, 0));
    }

    void AddList(Object& view) {
        // The content starts with no height of its own; the column below sizes it to its children
        // through fitsContent.
        Object& list = *VerticalScroller(view, "scroller", 0, Fill()).content;
        auto& layout = list.Add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Column, Vec2{0, kGap});
        layout.fitsContent = true;
        layout.padding = {.top = 10, .bottom = 16};
        shop.contentHolder = list;

        // The shop sorts its offers in behind these two.
        shop.shopInfo = Group(list, "shopInfo", At(0, 0)).Add<ShopInfo>();
        // Low enough that the first offers and the way to the others fit the window.
        constexpr float kExtrasHeight = 156;
        // The cards span the full width with gaps of 10: -660 to -266, -256 to 138 and 148 to 660.
        Object& extras = Group(list, "extras", At(0, 0, kWidth, kExtrasHeight));
        AddVideoCard(Panel(extras, "videoCard", "ui/tile", At(-463, 0, 394, kExtrasHeight)).object());
        AddSocialCard(Panel(extras, "socialCard", "ui/tile", At(-59, 0, 394, kExtrasHeight)).object());
        AddClubCard(Panel(extras, "clubCard", "ui/tile_gold", At(404, 0, 512, kExtrasHeight)).object());

        // The positions that follow are 0 for the coins, 1 to 4 for the packs, 5 for the
        // horseshoes and 6 for the sprints. The initial offers are picked by these positions, so a
        // change of order here changes them too.
        shop.allOfferElements.push_back(AddSection(list, kCoins));
        for (int i = 0; i < kPacks; ++i) shop.allOfferElements.push_back(AddPack(list, i));
        shop.allOfferElements.push_back(AddSection(list, kHorseshoes));
        shop.allOfferElements.push_back(AddSection(list, kSprints));
        AddRemoveAds(list);
        // The initial offers are the head of the full list, so it only grows when it opens.
        const auto& offers = shop.allOfferElements;
        // This is the ads row, the coins and the first two packs. AddRemoveAds has to run before,
        // because it sets removeAdsPanel, which is not among allOfferElements.
        shop.initialOfferElements = {shop.removeAdsPanel, offers.at(0), offers.at(1), offers.at(2)};
        shop.packElements = {extras};
        AddMoreOffers(list);
    }

    // The width follows the card, so that the title clears the picture on the left: 244 on a card
    // of 394, from -60 to 184, and 362 on the club's card of 512.
    static RichText& CardTitle(Object& card, std::string name, std::string text) {
        return RichLabel(card, std::move(name), std::move(text), Headline(30, kGreen),
                         At(62, 48, card.size().x - 150, 44));
    }

    static Button& CardButton(Object& card, std::string name, std::string_view term, Tone tone) {
        return TextButton(card, std::move(name), Translate(term), tone, At(62, -24, 236, kSmallestTarget));
    }

    void AddVideoCard(Object& card) {
        Picture(card, "picture", "shop/video", At(anchor::kLeft, 70, 6, 132, 110));
        CardTitle(card, "title", Translate("shop_text_free", "$x", CoinsText(CoinAmounts::rewardRewardedVideo)));
        Button& watch = CardButton(card, "videoButton", "shop_button_watch", Tone::Gold);
        watch.onClick.Add(&shop, &CoinShop::VideoButtonPressed);
        shop.videoButton = watch.object();
        shop.videoTimerButton = Group(card, "videoTimerButton");
    }

    void AddSocialCard(Object& card) {
        Object& badge = Picture(card, "badge", "ui/round_blue", At(anchor::kLeft, 74, 2, 108, 108)).object();
        Picture(badge, "icon", "icons/people", At(0, 2, 64, 64));
        // Both titles take the same place in the card, and so do the two buttons below. None is
        // hidden here; the fields let the shop choose which to show.
        shop.friendInviteHeadline = CardTitle(card, "friendInviteHeadline", Translate("shop_text_friends"));
        shop.friendInviteCoins = CardTitle(card, "friendInviteCoins",
                                           Translate("shop_text_free", "$x", CoinsText(CoinAmounts::rewardFbInvite)))
                                     .object();
        Button& invite = CardButton(card, "friendInviteButton", "shop_button_invite", Tone::Blue);
        invite.onClick.Add(&shop, &CoinShop::FriendInviteButtonPressed);
        shop.friendInviteButton = invite.object();
        Button& login = CardButton(card, "facebookLoginButton", "shop_button_signIn", Tone::Blue);
        login.onClick.Add(&shop, &CoinShop::LoginWithFacebookButtonPressed);
        shop.facebookLoginButton = login.object();
    }

    void AddClubCard(Object& card) {
        Picture(card, "crest", "items/club", At(anchor::kLeft, 72, 4, 120, 120));
        shop.ClubCheckmark =
            Picture(card, "ClubCheckmark", "items/check", At(anchor::kLeft, 108, -42, 44, 44)).object();
        CardTitle(card, "title", Translate("club_text_name"));
        // The type of open is left to the compiler, so that each call can pass a member function
        // of the router. These buttons bypass the shop.
        const auto add = [&](std::string name, std::string_view term, Tone tone, float x, float width,
                             auto open) -> Object& {
            Button& button =
                TextButton(card, std::move(name), Translate(term), tone, At(x, -24, width, kSmallestTarget));
            button.onClick.Add(&router, open);
            return button.object();
        };
        // Join reaches from -88 to 212 and so lies across the other two, which stand side by side
        // from -120 to 84 and from 88 to 242. It is meant to be shown instead of them, not with
        // them.
        shop.ClubJoinButton =
            add("ClubJoinButton", "club_button_join", Tone::Green, 62, 300, &GlobalStoreHandler::ShowSubscriptionPopup);
        shop.ClubRewardButton = add("ClubRewardButton", "club_button_rewards", Tone::Green, -18, 204,
                                    &GlobalStoreHandler::ShowSubscriptionRewardsPopup);
        shop.ClubSubscriptionButton = add("ClubSubscriptionButton", "club_button_plans", Tone::Blue, 165, 154,
                                          &GlobalStoreHandler::ShowSubscriptionPopup);
    }

    // Makes the button with its price, connects it to the purchase of this id and records it in
    // allShopBuyButtons.
    Object& AddBuyButton(Object& parent, int id, const Place& place) {
        Button& button = BuyButton(parent, CoinShop::ProductOfButton(id), place);
        // The id is copied, and the shop is captured under a name of its own, because a captured
        // this would point to the finished builder.
        button.onClick.Add(&shop, [&shop = shop, id] { shop.BuyButtonPressed(id); });
        // The list is in building order: ids 0 to 5, 13 to 16, 6 to 11, 17 to 22, then 12. A
        // position in it is therefore not a button id.
        shop.allShopBuyButtons.push_back(button.object());
        return button.object();
    }

    // Each section adds two badges, so the three sections need six slots in shop.animations; at()
    // throws if there are fewer.
    void AddBadge(Object& tile, std::string_view term) {
        using Property = engine::Animation::Property;
        Object& badge = Panel(tile, "badge", "ui/tag", At(anchor::kTop, 0, 14, 176, 44)).object();
        Label(badge, "Text", Translate(term), Headline(26, kCream), Fill(8, 2));
        // A single swing of 0.8 seconds that ends at scale 1 and angle 0, where it began, so it
        // can be played again without a jump.
        shop.animations.at(badges++) = badge.Add<Animator>().Define(
            "GlowAnim", {.duration = 0.8f,
                         .loop = false,
                         .tracks = {{Property::Scale, {{0, 1}, {0.3f, 1.16f}, {0.8f, 1}}},
                                    {Property::Angle, {{0, 0}, {0.2f, 4}, {0.5f, -4}, {0.8f, 0}}}}});
    }

    // Lays out a heading, a note and six tiles, and returns the block for the list of offers. The
    // section's name also makes the heading's term, such as shop_text_coins.
    Object& AddSection(Object& list, const Section& section) {
        constexpr float kHeadingHeight = 66, kPitch = (kWidth + kGap) / kOffersInSection;
        Object& block = Group(list, std::string(section.name), At(0, 0, kWidth, kHeadingHeight + section.tileHeight));
        Label(block, "heading", Translate(fmt::format("shop_text_{}", section.name)), Headline(40, kGold, Align::Left),
              At(anchor::kTopLeft, 226, -30, 432, 56));
        Label(block, "note", Translate(section.noteTerm), Body(26, kCream), At(anchor::kTopLeft, 886, -32, 450, 40));
        for (int i = 0; i < kOffersInSection; ++i) {
            const int id = section.firstButtonID + i;
            const std::string product(CoinShop::ProductOfButton(id));
            // The third tile and the last one stand out: both get the golden panel and a badge.
            const bool popular = i == 2, bestValue = i == kOffersInSection - 1;
            // Subtracting 2.5 centres the six tiles: the first lies at -554.2 and the last at
            // 554.2. Half the tile's height above the bottom anchor makes them stand on the
            // block's lower edge, below the heading.
            const Place place =
                At(anchor::kBottom, (i - 2.5f) * kPitch, section.tileHeight / 2, kPitch - kGap, section.tileHeight);
            Object& tile = Panel(block, product, popular || bestValue ? "ui/tile_gold" : "ui/tile", place).object();
            Picture(tile, "picture", PictureOf(product), At(0, 22, 196, section.tileHeight - 156));
            // The tile shows the first item's count. A product that grants nothing would make
            // at(0) throw.
            Label(tile, "amount", engine::FormatNumber(ItemsOf(product).at(0).count), Headline(38, kGreen),
                  At(anchor::kTop, 0, -38, 190, 52));
            Object& buy = AddBuyButton(tile, id, At(anchor::kBottom, 0, 58, 188, kSmallestTarget));
            // This compares addresses, so it holds only because kCoins itself is passed by
            // reference; a copy of it would not match.
            if (&section == &kCoins) shop.coinsBuyButtons.push_back(buy);
            if (popular) AddBadge(tile, "shop_text_popular");
            if (bestValue) AddBadge(tile, "shop_text_bestValue");
        }
        return block;
    }

    // The product's id serves as the row's name, as the key of its picture and as the end of its
    // title's term.
    static Object& OfferRow(Object& list, const std::string& product) {
        Object& row = Panel(list, product, "ui/tile", At(0, 0, kWidth, 130)).object();
        Picture(row, "picture", PictureOf(product), At(anchor::kLeft, 104, 8, 150, 116));
        Label(row, "title", Translate("shop_text_" + product), Headline(36, kRed, Align::Left),
              At(anchor::kLeft, 330, 3, 270, 60));
        return row;
    }

    // A pack's row lists what it grants in a well, from left to right, with as much room for each
    // item as its number needs.
    Object& AddPack(Object& list, int index) {
        const int id = kFirstPackButtonID + index;
        const std::string product(CoinShop::ProductOfButton(id));
        Object& row = OfferRow(list, product);
        Object& well = Panel(row, "contents", "ui/inset", At(125, 3, 636, 92)).object();
        float left = 14;
        for (const Item& item : ItemsOf(product)) {
            // A small count moves the next item on by 68 + 62 = 130, one of 1000 or more by 218.
            // One large and three small items end at 14 + 218 + 390 = 622, just inside the well's
            // 636.
            const float width = item.count >= 1000 ? 150 : 62;
            Picture(well, "icon", item.sprite, At(anchor::kLeft, left + 30, 0, 60, 60));
            Label(well, "count", engine::FormatNumber(item.count), Headline(34, kInk, Align::Left),
                  At(anchor::kLeft, left + 68 + width / 2, 0, width, 50));
            left += 68 + width;
        }
        shop.packsBuyButtons.push_back(AddBuyButton(row, id, At(anchor::kRight, -106, 2, 188, 92)));
        return row;
    }

    void AddRemoveAds(Object& list) {
        // The title and picture come from this name, the button's product from its id, so the two
        // have to mean the same product.
        shop.removeAdsPanel = OfferRow(list, "removeAds");
        AddBuyButton(shop.removeAdsPanel, kRemoveAdsButtonID, At(anchor::kRight, -106, 2, 188, 92));
    }

    void AddMoreOffers(Object& list) {
        // Added last, so the column puts it below the offers.
        Object& holder = Group(list, "moreOffersButtonHolder", At(0, 0, kWidth, 96));
        shop.moreOffersButtonHolder = holder;
        shop.moreOffersButtonHolderBgr =
            Panel(holder, "moreOffersButtonHolderBgr", "ui/white", Across(anchor::kCentre, 0, 4)).object();
        Button& more = TextButton(holder, "moreOffersButton", Translate("shop_button_moreOffers"), Tone::Gold,
                                  At(0, 0, 440, kSmallestTarget));
        more.onClick.Add(&shop, &CoinShop::MoreOffersButtonPressed);
        shop.moreOffersButton = more.object();
    }

    CoinShop& shop;
    GlobalStoreHandler& router;
    // The next free slot in shop.animations, counted on across the sections.
    int badges = 0;
};

}  // namespace

// Returns the component, which belongs to the popup's root. The router has to outlive the shop,
// since the club's buttons call it.
CoinShop& AddCoinShop(Object& canvas, GlobalStoreHandler& router) {
    // The offers come in one by one instead of the panel springing up.
    const PopupShell shell = BarePopup(canvas, "Shop", {.scaleSeconds = 0, .fadeSeconds = 0.25f});
    Object& root = shell.root;
    root.Add<Shop>();
    root.Add<FacebookFriendInvite>();
    auto& shop = root.Add<CoinShop>();
    shop.opening = shell.opening;
    ShopBuilder(shop, router).Build(shell);
    shop.CoinTemplate = FlyingCoin();
    shop.Canvas = Group(root, "flyingCoins");
    return shop;
}

}  // namespace scenes::meta

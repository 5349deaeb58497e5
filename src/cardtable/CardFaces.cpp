/*
 * Fills the shared tables of card faces when the component is created, from the sprites set in its
 * fields and from pictures looked up by translated name. The order of the lists is what gives each
 * sprite its suit and rank, and the tables are static, so each creation has to replace what an
 * earlier scene left in them.
 */
#include "cardtable/CardFaces.h"

#include "cardtable/CardRanks.h"
#include "engine/text/Localization.h"
#include "profile/UserData.h"

namespace {

// A picture with words on it is named by a term, so that each language can have its own.
Sprite Localised(const std::string& term) {
    return Sprite::Named(engine::Translate(term));
}

}  // namespace

std::array<std::vector<Sprite*>, 6> CardFaces::FieldsBySuit() {
    // Position is meaning here: OnCreate numbers the lists from suit 1 and their entries from rank
    // 2, so a swapped or missing entry shifts the faces after it.
    return {{
        {&SpadeTwo, &SpadeThree, &SpadeFour, &SpadeFive, &SpadeSix, &SpadeSeven, &SpadeEight, &SpadeNine, &SpadeTen,
         &SpadeJack, &SpadeQueen, &SpadeKing, &SpadeAce},
        {&HeartTwo, &HeartThree, &HeartFour, &HeartFive, &HeartSix, &HeartSeven, &HeartEight, &HeartNine, &HeartTen,
         &HeartJack, &HeartQueen, &HeartKing, &HeartAce},
        {&DiamondTwo, &DiamondThree, &DiamondFour, &DiamondFive, &DiamondSix, &DiamondSeven, &DiamondEight,
         &DiamondNine, &DiamondTen, &DiamondJack, &DiamondQueen, &DiamondKing, &DiamondAce},
        {&ClubTwo, &ClubThree, &ClubFour, &ClubFive, &ClubSix, &ClubSeven, &ClubEight, &ClubNine, &ClubTen, &ClubJack,
         &ClubQueen, &ClubKing, &ClubAce},
        {&Special_Coins_Two, &Special_Coins_Three, &Special_Coins_Four, &Special_Coins_Five, &Special_Coins_Six,
         &Special_Coins_Seven, &Special_Coins_Eight, &Special_Coins_Nine, &Special_Coins_Ten, &Special_Coins_Jack,
         &Special_Coins_Queen, &Special_Coins_King, &Special_Coins_Ace},
        {&PowerupTwo, &PowerupThree, &PowerupFour, &PowerupFive, &PowerupSix, &PowerupSeven, &PowerupEight,
         &PowerupNine},
    }};
}

void CardFaces::OnCreate() {
    faces.clear();
    int suit = 0;
    for (const std::vector<Sprite*>& fields : FieldsBySuit()) {
        std::map<int, Sprite>& byRank = faces[++suit];
        // The wild rank has an entry under each suit, so a wild card finds its face whatever suit
        // it carries.
        byRank[ranks::kWild] = WildCard;
        int rank = ranks::kTwo;
        // The thirteen fields of a full suit get ranks 2 to 14, the ace last; the eight power-up
        // fields stop at 9.
        for (const Sprite* field : fields) byRank[rank++] = *field;
    }

    using enum CardType::Type;
    // Kinds left out, such as Standard and Coins, get no entry here.
    specialFaces = {
        {Bomb, Localised("gameplay_image_cardBomb")},
        {ExtraCards, Localised("gameplay_image_cardExtraCards")},
        {FreeWildCard, Localised("gameplay_image_cardFreeWildCard")},
        {StockWildCard, WildCard},
        {Reveal, Localised("gameplay_image_cardReveal")},
        {Shake, Localised("gameplay_image_cardShake")},
        {StreakDoubler, Localised("gameplay_image_cardStreakDoubler")},
        {Sprint, Localised("gameplay_image_cardFreeSprintCard")},
    };

    // Without this, a second creation would append another set after the first. The index is the
    // value less the lowest one: with 2 as the lowest, value 5 is at index 3.
    freeHorseShoeFaces.clear();
    for (int value = UserData::kLowestHorseshoe; value <= UserData::kHighestHorseshoe; ++value) {
        freeHorseShoeFaces.push_back(Localised("gameplay_image_cardHorseshoe" + std::to_string(value)));
    }
}

#pragma once

#include <array>
#include <map>
#include <vector>

#include "cardtable/CardType.h"
#include "engine/Names.h"

// Fills the tables from which every card takes its face. One in the play scene; the tables outlive it.
class CardFaces : public engine::Component {
public:
    static inline std::map<int, std::map<int, Sprite>> faces;  // by suit, then by rank
    static inline std::map<CardType::Type, Sprite> specialFaces;
    static inline std::vector<Sprite> freeHorseShoeFaces;  // for the values 2 to 9

    Sprite SpadeTwo, SpadeThree, SpadeFour, SpadeFive, SpadeSix, SpadeSeven, SpadeEight, SpadeNine, SpadeTen, SpadeJack,
        SpadeQueen, SpadeKing, SpadeAce;
    Sprite HeartTwo, HeartThree, HeartFour, HeartFive, HeartSix, HeartSeven, HeartEight, HeartNine, HeartTen, HeartJack,
        HeartQueen, HeartKing, HeartAce;
    Sprite DiamondTwo, DiamondThree, DiamondFour, DiamondFive, DiamondSix, DiamondSeven, DiamondEight, DiamondNine,
        DiamondTen, DiamondJack, DiamondQueen, DiamondKing, DiamondAce;
    Sprite ClubTwo, ClubThree, ClubFour, ClubFive, ClubSix, ClubSeven, ClubEight, ClubNine, ClubTen, ClubJack,
        ClubQueen, ClubKing, ClubAce;
    Sprite PowerupTwo, PowerupThree, PowerupFour, PowerupFive, PowerupSix, PowerupSeven, PowerupEight, PowerupNine;
    Sprite WildCard;
    Sprite Special_Coins_Two, Special_Coins_Three, Special_Coins_Four, Special_Coins_Five, Special_Coins_Six,
        Special_Coins_Seven, Special_Coins_Eight, Special_Coins_Nine, Special_Coins_Ten, Special_Coins_Jack,
        Special_Coins_Queen, Special_Coins_King, Special_Coins_Ace;

    // The fields above for each of the suits 1 to 6, from the two upwards.
    std::array<std::vector<Sprite*>, 6> FieldsBySuit();

    void OnCreate() override;
};

// The same for the three backs.
class CardBacks : public engine::Component {
public:
    enum Index { kStandard, kSpecial, kCoinCard };
    static inline std::vector<Sprite> backs;

    Sprite standardBack, specialBack, coinCardBack;

    void OnCreate() override { backs = {standardBack, specialBack, coinCardBack}; }
};

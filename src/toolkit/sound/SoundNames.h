/*
 * Gives each sound a compile-time constant, so that a misspelt name fails to compile, where a
 * misspelt string would only fail to find its sound at run time. SoundManager derives from the
 * struct, which is why callers can write SoundManager::snd_button1. The value, not the constant's
 * name, is what reaches the back-end and serves as the key there, so its case and underscores
 * count. The struct has no state of its own, and allSounds at its end gathers the constants into a
 * list that code can walk.
 */
#pragma once

#include <array>
#include <string_view>

// The names of the sounds, as the rest of the game reads them through SoundManager.
struct SoundNames {
    // Static constexpr members are implicitly inline, so many files can include this header
    // without clashing definitions. The views point at string literals, which last as long as the
    // program, so these constants can be kept without a copy. That is not true of a string_view in
    // general, and it is why SoundHandlerAndroid copies a name into a string before a delayed
    // play.
    static constexpr std::string_view snd_button1 = "button1";
    static constexpr std::string_view snd_card_error = "card_error";
    static constexpr std::string_view snd_card_solve = "card_solve";
    static constexpr std::string_view snd_coins = "coins";
    static constexpr std::string_view snd_deal = "deal";
    static constexpr std::string_view snd_refill = "refill";
    // Numbered variants are not always declared in number order: horseshoe3 stands here, and 2, 1
    // and 4 follow further down. In allSounds they sit at indexes 6, 17, 18 and 19, so a variant
    // has to be picked by its constant and not by counting on from the first one.
    static constexpr std::string_view snd_horseshoe3 = "horseshoe3";
    static constexpr std::string_view snd_end_round_good = "end_round_good";
    static constexpr std::string_view snd_powerup = "powerup";
    static constexpr std::string_view snd_round_start = "round_start";
    // The same holds for these three: horse_sound3 comes first, then 1, then 2, with other names
    // between them.
    static constexpr std::string_view snd_horse_sound3 = "horse_sound3";
    static constexpr std::string_view snd_medal1 = "medal1";
    static constexpr std::string_view snd_horse_sound1 = "horse_sound1";
    static constexpr std::string_view snd_end_round_bad = "end_round_bad";
    static constexpr std::string_view snd_star1 = "star1";
    static constexpr std::string_view snd_unlock1 = "unlock1";
    static constexpr std::string_view snd_horse_sound2 = "horse_sound2";
    static constexpr std::string_view snd_horseshoe2 = "horseshoe2";
    static constexpr std::string_view snd_horseshoe1 = "horseshoe1";
    static constexpr std::string_view snd_horseshoe4 = "horseshoe4";
    static constexpr std::string_view snd_bomb = "bomb";
    // The streak names do stand together and in order, so streak_cardN is at index 20 + N of
    // allSounds: number 1 at 21, number 12 at 32. A constant added above them in that list moves
    // them all. There is no 0 and no 13, so a number used to choose one must be kept within 1 to
    // 12, and the values have no leading zero.
    static constexpr std::string_view snd_streak_card1 = "streak_card1";
    static constexpr std::string_view snd_streak_card2 = "streak_card2";
    static constexpr std::string_view snd_streak_card3 = "streak_card3";
    static constexpr std::string_view snd_streak_card4 = "streak_card4";
    static constexpr std::string_view snd_streak_card5 = "streak_card5";
    static constexpr std::string_view snd_streak_card6 = "streak_card6";
    static constexpr std::string_view snd_streak_card7 = "streak_card7";
    static constexpr std::string_view snd_streak_card8 = "streak_card8";
    static constexpr std::string_view snd_streak_card9 = "streak_card9";
    static constexpr std::string_view snd_streak_card10 = "streak_card10";
    static constexpr std::string_view snd_streak_card11 = "streak_card11";
    static constexpr std::string_view snd_streak_card12 = "streak_card12";
    static constexpr std::string_view snd_firstcall = "firstcall";
    static constexpr std::string_view snd_crowd_good_small = "crowd_good_small";
    static constexpr std::string_view snd_crowd_good_large = "crowd_good_large";
    // The value differs from the constant's name, so the text "race_ambient" would not match it.
    // SoundManager::OnCreate marks this value as ambient, which puts the sound under
    // ChangeVolumeAmbiantSound and not under ChangeVolumeAll.
    static constexpr std::string_view snd_race_ambient = "raceTrackAmbient";
    // Lookups are case-sensitive, so "GetStar1" is a different key from "star1" above and from
    // "getstar1".
    static constexpr std::string_view snd_GetStar1 = "GetStar1";
    static constexpr std::string_view snd_GetStar2 = "GetStar2";
    static constexpr std::string_view snd_GetStar3 = "GetStar3";
    // Also marked ambient by SoundManager::OnCreate, so its volume is changed apart from the
    // effects.
    static constexpr std::string_view snd_menu_music = "menu_music";
    static constexpr std::string_view snd_loose = "loose";
    static constexpr std::string_view snd_win = "win";
    static constexpr std::string_view snd_gameover_no_medal = "gameover_no_medal";
    static constexpr std::string_view snd_gameover_medal = "gameover_medal";
    static constexpr std::string_view snd_coin_single = "coin_single";
    static constexpr std::string_view snd_card_flick = "card_flick";
    // The loop and its end are two independent names. Being ambient goes by exact name, with no
    // regard to a shared prefix, so SoundManager::OnCreate lists both; with only the first listed,
    // the end would follow the volume of the effects.
    static constexpr std::string_view snd_store_loop = "store_loop";
    static constexpr std::string_view snd_store_loop_end = "store_loop_end";
    static constexpr std::string_view snd_fireworks1 = "fireworks1";
    static constexpr std::string_view snd_fireworks2 = "fireworks2";
    static constexpr std::string_view snd_purchaseCompleted = "purchaseCompleted";
    // The values of these three start with "horse_", which the constants leave out. A text search
    // for the value finds the constant only on these lines.
    static constexpr std::string_view snd_galloping1 = "horse_galloping1";
    static constexpr std::string_view snd_galloping2 = "horse_galloping2";
    static constexpr std::string_view snd_galloping3 = "horse_galloping3";
    static constexpr std::string_view snd_card_missed = "card_missed";
    static constexpr std::string_view snd_crowd_bad_large = "crowd_bad_large";
    static constexpr std::string_view snd_crowd_bad_small = "crowd_bad_small";
    static constexpr std::string_view snd_horseshoe_clank = "horseshoe_clank";
    // From here to snd_sponsorship_info the values are written in capitalised words without
    // underscores, unlike their constants. Copy the value exactly when naming anything that has to
    // match it.
    static constexpr std::string_view snd_challenge_completed = "ChallengeCompleted";
    static constexpr std::string_view snd_challenge_unlocked = "ChallengeUnlocked";
    static constexpr std::string_view snd_trophy_collect = "TrophyCollect";
    static constexpr std::string_view snd_challenge_playable = "ChallengePlayable";
    static constexpr std::string_view snd_bonus_round_unlocked = "BonusRoundUnlocked";
    static constexpr std::string_view snd_get_purse = "GetPurse";
    static constexpr std::string_view snd_sponsorship_info = "SponsorshipInfo";
    // The sprint values have an underscore before the number, where the other numbered values have
    // none, so one pattern for building names from a number would not fit both.
    static constexpr std::string_view snd_sprint_1 = "sprint_1";
    static constexpr std::string_view snd_sprint_2 = "sprint_2";
    // None of these three is among the names that SoundManager::OnCreate marks ambient, so unless
    // something else marks them they belong to the effects channel. The word loop in a name has no
    // effect on playback either: a sound repeats because it is started through LoopSound or
    // LoopSoundWithDelay.
    static constexpr std::string_view snd_card_stack = "card_stack";
    static constexpr std::string_view snd_card_stack_loop = "card_stack_loop";
    static constexpr std::string_view snd_card_stack_end = "card_stack_end";
    // Four variants in a row, at indexes 71 to 74 of allSounds. snd_wind at 75 separates them from
    // the next four, so counting past the fourth gives an unrelated sound.
    static constexpr std::string_view snd_card_show1 = "card_show1";
    static constexpr std::string_view snd_card_show2 = "card_show2";
    static constexpr std::string_view snd_card_show3 = "card_show3";
    static constexpr std::string_view snd_card_show4 = "card_show4";
    static constexpr std::string_view snd_wind = "wind";
    static constexpr std::string_view snd_card_animIn1 = "card_animIn1";
    static constexpr std::string_view snd_card_animIn2 = "card_animIn2";
    static constexpr std::string_view snd_card_animIn3 = "card_animIn3";
    static constexpr std::string_view snd_card_animIn4 = "card_animIn4";

    // Element type and size are deduced from the entries, now 80 views, so adding a name needs no
    // count to be updated. Deduction wants the same type throughout, so a bare string literal
    // among the views would not compile. Nothing ties the list to the constants above: one that is
    // declared but left out here still compiles, and code that walks the list then passes it by.
    // The order is that of the declarations, from snd_button1 at index 0 to snd_card_animIn4 at
    // 79.
    static constexpr std::array allSounds{snd_button1,
                                          snd_card_error,
                                          snd_card_solve,
                                          snd_coins,
                                          snd_deal,
                                          snd_refill,
                                          snd_horseshoe3,
                                          snd_end_round_good,
                                          snd_powerup,
                                          snd_round_start,
                                          snd_horse_sound3,
                                          snd_medal1,
                                          snd_horse_sound1,
                                          snd_end_round_bad,
                                          snd_star1,
                                          snd_unlock1,
                                          snd_horse_sound2,
                                          snd_horseshoe2,
                                          snd_horseshoe1,
                                          snd_horseshoe4,
                                          snd_bomb,
                                          snd_streak_card1,
                                          snd_streak_card2,
                                          snd_streak_card3,
                                          snd_streak_card4,
                                          snd_streak_card5,
                                          snd_streak_card6,
                                          snd_streak_card7,
                                          snd_streak_card8,
                                          snd_streak_card9,
                                          snd_streak_card10,
                                          snd_streak_card11,
                                          snd_streak_card12,
                                          snd_firstcall,
                                          snd_crowd_good_small,
                                          snd_crowd_good_large,
                                          snd_race_ambient,
                                          snd_GetStar1,
                                          snd_GetStar2,
                                          snd_GetStar3,
                                          snd_menu_music,
                                          snd_loose,
                                          snd_win,
                                          snd_gameover_no_medal,
                                          snd_gameover_medal,
                                          snd_coin_single,
                                          snd_card_flick,
                                          snd_store_loop,
                                          snd_store_loop_end,
                                          snd_fireworks1,
                                          snd_fireworks2,
                                          snd_purchaseCompleted,
                                          snd_galloping1,
                                          snd_galloping2,
                                          snd_galloping3,
                                          snd_card_missed,
                                          snd_crowd_bad_large,
                                          snd_crowd_bad_small,
                                          snd_horseshoe_clank,
                                          snd_challenge_completed,
                                          snd_challenge_unlocked,
                                          snd_trophy_collect,
                                          snd_challenge_playable,
                                          snd_bonus_round_unlocked,
                                          snd_get_purse,
                                          snd_sponsorship_info,
                                          snd_sprint_1,
                                          snd_sprint_2,
                                          snd_card_stack,
                                          snd_card_stack_loop,
                                          snd_card_stack_end,
                                          snd_card_show1,
                                          snd_card_show2,
                                          snd_card_show3,
                                          snd_card_show4,
                                          snd_wind,
                                          snd_card_animIn1,
                                          snd_card_animIn2,
                                          snd_card_animIn3,
                                          snd_card_animIn4};
};

#pragma once

#include "kitebridge/analytics/AnalyticsManager.h"

// The attribution events. Their tokens are in content/config/services.json under these names.
// clang-format off
#define KITEBRIDGE_ATTRIBUTION_EVENTS(X) \
    X(TRACK_1_STARTED) X(TRACK_2_STARTED) X(TRACK_3_STARTED) X(TRACK_4_STARTED) X(TRACK_5_STARTED) \
    X(TRACK_6_STARTED) X(TRACK_7_STARTED) X(TRACK_8_STARTED) X(TRACK_9_STARTED) X(TRACK_10_STARTED) \
    X(TRACK_11_STARTED) X(TRACK_12_STARTED) X(TRACK_13_STARTED) X(TRACK_14_STARTED) X(TRACK_15_STARTED) \
    X(TRACK_16_STARTED) X(TRACK_17_STARTED) X(TRACK_18_STARTED) X(TRACK_19_STARTED) X(TRACK_20_STARTED) \
    X(TRACK_21_STARTED) X(TRACK_22_STARTED) X(TRACK_23_STARTED) X(TRACK_24_STARTED) X(TRACK_25_STARTED) \
    X(TRACK_26_STARTED) X(TRACK_27_STARTED) X(TRACK_28_STARTED) X(TRACK_29_STARTED) X(TRACK_30_STARTED) \
    X(TRACK_31_STARTED) X(TRACK_32_STARTED) X(TRACK_33_STARTED) X(TRACK_34_STARTED) X(RACES_COMPLETED) \
    X(BONUS_RACES_COMPLETED) X(TUTORIAL_COMPLETE) X(CHALLENGE_TUTORIAL_COMPLETE) X(CHALLENGES_COMPLETED) \
    X(EXTRA_CARDS_1X) X(EXTRA_CARDS_2X) X(EXTRA_CARDS_3X) X(EXTRA_CARDS_4X) X(EXTRA_CARDS_5X) X(REWIND_1X) \
    X(REWIND_2X) X(REWIND_3X) X(REWIND_4X) X(REWIND_5X) X(GOLDEN_HORSESHOE_1X) X(GOLDEN_HORSESHOE_2X) \
    X(GOLDEN_HORSESHOE_3X) X(GOLDEN_HORSESHOE_4X) X(GOLDEN_HORSESHOE_5X) X(GOLDEN_HORSESHOE_BIGGER_THEN_5X) \
    X(SILVER_HORSESHOE_1X) X(SILVER_HORSESHOE_2X) X(SILVER_HORSESHOE_3X) X(SILVER_HORSESHOE_FILL_BAG) \
    X(HORSESHOES_REFILLED) X(ALWAYS_REFILL_ON) X(ALWAYS_REFILL_OFF) X(REFILL_VIDEO) X(VIDEOS_INITIATED) \
    X(LESS_THEN_1500_COINS) X(FACEBOOK_LOG_IN) X(PLAYERS_INVITING_FB_FRIENDS) X(NUMBER_OF_FB_FRIENDS_INVITED) \
    X(REVIEW_ENJOYING_YES) X(REVIEW_ENJOYING_NOT_REALLY) X(NOTIFICATIONS_OPTIONS_OFF) \
    X(NOTIFICATIONS_PERMISSION_OFF) X(SPONSORSHIP_CLAIMED) X(Level_2_Horse_Jockey) X(Level_3_Horse_Jockey) \
    X(Level_4_Horse_Jockey) X(Level_5_Horse_Jockey) X(Level_6_Horse_Jockey) X(Level_7_Horse_Jockey) \
    X(Level_8_Horse_Jockey) X(Level_9_Horse_Jockey) X(Level_10_Horse_Jockey) X(BONUS_COLLECTED) \
    X(SPECIAL_DEAL_POPUP_AUTO) X(SPECIAL_DEAL_POPUP_BUTTONS) X(RETRY_FREE_1) X(RETRY_FREE_2) X(RETRY_FREE_3) \
    X(RETRY_USE_COINS) X(RETRY_WATCH_VIDEO) X(RESET_ROUNDS) X(NOTIFICATION_COLLECT_BONUS) X(NOTIFICATION_24_HOURS) \
    X(NOTIFICATION_48_HOURS) X(NOTIFICATION_72_HOURS) X(NOTIFICATION_1_WEEK) X(NOTIFICATION_2_WEEKS) \
    X(NOTIFICATION_3_WEEKS) X(NOTIFICATION_4_WEEKS) X(NOTIFICATION_5_VISITS_LEFT) X(NOTIFICATION_4_VISITS_LEFT) \
    X(NOTIFICATION_3_VISITS_LEFT) X(NOTIFICATION_2_VISITS_LEFT) X(NOTIFICATION_1_VISIT_LEFT) \
    X(NOTIFICATION_COLLECT_SPONSORSHIP)
// clang-format on

namespace Kitebridge::Analytics {

// Sends events to the attribution service, and is the catalogue of their tokens. Until Init a field holds its own name,
// so read it when the event happens and keep no copy.
class AnalyticsHandlerAdjust : public IAnalyticsHandler {
public:
#define KITEBRIDGE_DECLARE(name) static inline std::string_view name = #name;
    KITEBRIDGE_ATTRIBUTION_EVENTS(KITEBRIDGE_DECLARE)
#undef KITEBRIDGE_DECLARE

    // The token of the field with that name, for numbered families. Throws std::out_of_range for any other name.
    static std::string_view TokenOf(const std::string& name);
    static void SetFireOSStrings();

    void Init(const AnalyticsConfiguration& configuration) override;
    void TrackEvent(std::string_view eventID) override;
    void TrackEvent(std::string_view eventID, float value) override;
    void TrackEvent(std::string_view eventID, int value) override;
};

}  // namespace Kitebridge::Analytics

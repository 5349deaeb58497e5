/*
 * Shows the streak banner with its text and coin line, and takes it away again by itself. Start
 * records the resting and hidden positions that Show and Hide move between, so it has to run
 * first. Both cancel running tweens before queuing their own.
 */
#include "gamescreen/StreakPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/settings/Settings.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "meta/login/DailyRewardHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/QLTween.h"

namespace {

// With 50 coins and a bonus of 10 percent the line begins "+50 (+10%)"; a bonus of 0 is left out.
// The coins are printed as given, with nothing added.
std::string CoinsLine(int coins, bool doublerActive) {
    // The clamp keeps the table index below from going negative when the stored level is 0.
    const int level = std::clamp(Settings::GetInt(PlayerPrefsKeys::PlayerLevel), 1, DailyRewardHandler::maxPlayerLevel);
    const int percent = int(DailyRewardHandler::streakBonusPerc.at(level - 1));
    std::string line = "+" + std::to_string(coins);
    if (percent != 0) line += fmt::format(" (+{}%)", percent);
    if (doublerActive) line += " (" + engine::FormatCount(2) + ")";
    return line;
}

}  // namespace

void StreakPanel::Start() {
    inPos = object().localPosition();
    outPos = inPos + Vec3{0, 300, 0};
    object().SetLocalPosition(outPos);
    sunburst->SetLocalScale(0);
}

void StreakPanel::Show(int streakCount, int coins, bool doublerActive) {
    KTB::leaderboards->SubmitScore("higheststreak", streakCount);
    headlineText->SetText(engine::Translate("gameplay_text_xCardsInARow", "$x", std::to_string(streakCount)));
    coinsText->SetText(CoinsLine(coins, doublerActive));

    // The exit of a banner that is still up would cut this one short.
    for (Object* part : {&object(), &*sunburst}) QLTween::Stop(*part, false);
    sunburst->SetLocalScale(0);
    QLTween::ScaleIn(sunburst, 0.25f, 0, QLTween::EaseType_linear);
    // The sunburst shrinks from 3.25 to 3.5 seconds, so it is gone just as the banner finishes
    // leaving.
    QLTween::ScaleOut(sunburst, 0.25f, 3.25f, QLTween::EaseType_linear);
    QLTween::MoveTo(object(), {inPos, 0.5f, 0, QLTween::EaseType_easeOutBack, true});
    QLTween::MoveTo(object(), {outPos, 0.5f, 3, QLTween::EaseType_easeInBack, true});
}

void StreakPanel::Hide() {
    for (Object* part : {&object(), &*sunburst}) QLTween::Stop(*part, false);
    QLTween::ScaleOut(sunburst, 0.25f, 0, QLTween::EaseType_linear);
    QLTween::MoveTo(object(), {outPos, 0.25f, 0, QLTween::EaseType_easeInBack, true});
}

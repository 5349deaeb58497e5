/*
 * Reports progress to the local game services, captures the list of achievements they would show,
 * and compares the text of each row with the share reported. Sign-in comes before the reports, and
 * the game is stepped after each of the two before the list is asked for.
 */
#include <gmock/gmock.h>

#include "platform/SystemScreens.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/LocalGameServices.h"
#include "support/GameTest.h"

namespace {

using platform::SystemScreens;
using LocalAchievements = EngineTest;

// The value beside a bar must agree with it: a started achievement is not at 0%, an unfinished one not at 100%.
TEST_F(LocalAchievements, TheListWritesEachShareAsItsBarShowsIt) {
    auto& services = platform::StandIn<platform::LocalGameServices>(platform::gameServices());
    services.Activate(platform::GameServices::Provider::GameCenter);
    services.SignIn([](bool) {});
    Step();

    // Shares round to the nearest percent except near the ends: 0.28 is raised to 1 and 99.7 is
    // held at 99.
    const std::vector<std::pair<double, std::string>> cases{{0, "0%"},     {0.28, "1%"},  {1.4, "1%"},
                                                            {66.7, "67%"}, {99.7, "99%"}, {100, "Earned"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        services.ReportProgress("example.trotwell.achievement" + std::to_string(i + 1), cases[i].first, [](bool) {});
    }
    Step();

    SystemScreens::List shown;
    SystemScreens::showList = [&](const SystemScreens::List& list) { shown = list; };
    services.ShowAchievements();
    for (const auto& [percent, value] : cases) {
        const auto row = std::ranges::find_if(shown.rows, [&](const auto& each) {
            // The progress of a row runs from 0 to 1, so 66.7 is found as 0.667.
            return std::abs(each.progress * 100 - percent) < 0.01 || (each.achieved && percent == 100);
        });
        ASSERT_NE(row, shown.rows.end()) << percent;
        EXPECT_EQ(row->value, value) << percent;
    }
}

}  // namespace

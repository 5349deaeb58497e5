/*
 * Feeds the game a long run of random inputs under the frame audit, checking after each that
 * nothing has gone wrong, and then has a Pilot play a whole race from wherever that led. The seed
 * settles the platform, screen density, starting level and inputs.
 */
#include <array>

#include <fmt/core.h>

#include "bot/Audit.h"
#include "bot/Proofs.h"
#include "bot/Run.h"
#include "challenges/ChallengeHandler.h"
#include "map/LevelSelection.h"
#include "platform/desktop/DesktopDevice.h"

namespace bot {

void RunMonkey(const std::string& folder, std::uint64_t seed, int inputs) {
    constexpr std::array kPlatforms{"Android", "FireOS", "iOS", "Editor"};
    constexpr std::array kLevels{1, 180, LevelSelection::levelAmount};
    // Seed 7 gives level 180, the Editor platform and a dpi of 96. As 3, 4 and 5 share no factor,
    // 60 consecutive seeds cover every combination.
    const int level = kLevels.at(seed % kLevels.size());
    const float dpi = seed % 5 == 0 ? 500 : 96;
    drive::Driver driver(
        {.dataDir = folder, .dpi = dpi, .platform = kPlatforms.at(seed % kPlatforms.size()), .seed = seed});
    if (level > 1) SkipTo(driver, level);
    if (level == LevelSelection::levelAmount) ChallengeHandler::EnsureInstance().CompleteAllChallenges();

    driver.aroundStep = AuditFrame;
    try {
        Chance chance(seed);
        for (int input = 0; input < inputs; ++input) {
            RandomInput(driver, chance);
            RequireSound();
        }
        // Random inputs may have left the window at an odd size, so the race begins from a known
        // one.
        driver.Resize(1280, 720);
        driver.Wait(5);  // for whatever the last inputs have set off
        Pilot(driver).Play(level);
        RequireSound();
    } catch (const std::exception&) {
        // Taken before the exception leaves, while the driver still exists to draw the frame.
        driver.Shot(folder + "/last-frame.png");
        throw;
    }
    fmt::print("Seed {}: {} inputs, then a whole race\n", seed, inputs);
}

}  // namespace bot

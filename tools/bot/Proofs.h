#pragma once

#include <cstdint>
#include <string>

// The long proofs of the whole game. Each prints what it did, and throws std::runtime_error at the first thing wrong.
// The folder is theirs to fill.
namespace bot {

// Wins the main levels from first to last with no purchase, cashing checks on the way. From level 1 it is a new
// install, and the whole campaign goes on to win challenges until every bonus level is open, and then those.
void PlayCampaign(const std::string& folder, std::uint64_t seed, int first, int last);
// Wins the bonus levels, with the trophies that open them given.
void PlayBonusLevels(const std::string& folder, std::uint64_t seed);
// Random input on the platform and profile that the seed picks; afterwards a race must still be within reach.
void RunMonkey(const std::string& folder, std::uint64_t seed, int inputs);
// Kills the game at random moments; every restart must hold exactly what the last finished frame had stored.
void RunKills(const std::string& folder, std::uint64_t seed, int kills);
// Damages a save, the cloud or a level file; the game must start and race, and the damaged file must be kept.
void RunDamage(const std::string& folder, std::uint64_t seed, int cases);

}  // namespace bot

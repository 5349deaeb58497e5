/*
 * Chooses horse pictures by jockey level and places them standing or galloping. Both kinds get
 * their sprite names from one function, which limits the level to the range that has pictures.
 * ChangeHorse later swaps the pictures of a horse made here, without rebuilding it.
 */
#include "scenes/effects/Horses.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/settings/Settings.h"
#include "engine/ui/Animator.h"
#include "profile/PlayerPrefsKeys.h"

namespace scenes {
namespace {

constexpr int kHighestLevel = 10;
constexpr int kGallopFrames = 8;
constexpr float kStrideSeconds = 0.5f;

std::string HorseSprite(int jockeyLevel, std::string_view pose) {
    // Level 0 gives horse1 and level 14 gives horse10, so callers may pass a level unchecked.
    return fmt::format("horse{}/{}", std::clamp(jockeyLevel, 1, kHighestLevel), pose);
}

engine::Animation Gallop(int jockeyLevel) {
    engine::Animation gallop{.duration = kStrideSeconds};
    // The frames are numbered from 1, gallop1 to gallop8.
    for (int frame = 1; frame <= kGallopFrames; ++frame) {
        gallop.frames.push_back(Sprite::Named(HorseSprite(jockeyLevel, fmt::format("gallop{}", frame))));
    }
    return gallop;
}

}  // namespace

int JockeyLevel() {
    return std::clamp(Settings::GetInt(PlayerPrefsKeys::PlayerLevel), 1, kHighestLevel);
}

Image& StandingHorse(Object& parent, std::string name, int jockeyLevel, const Place& place) {
    return Picture(parent, std::move(name), HorseSprite(jockeyLevel, "stand"), place);
}

Image& GallopingHorse(Object& parent, std::string name, int jockeyLevel, const Place& place) {
    Image& horse = Picture(parent, std::move(name), HorseSprite(jockeyLevel, "gallop1"), place);
    horse.object().Add<Animator>().Define("Gallop", Gallop(jockeyLevel));
    return horse;
}

void ChangeHorse(Object& horse, int jockeyLevel) {
    // An Animator marks a galloping horse, whose animation is redefined under the same name.
    // Without one the horse is standing and a single picture is exchanged; it must then have an
    // Image.
    if (Animator* animator = horse.Find<Animator>()) {
        animator->Define("Gallop", Gallop(jockeyLevel));
    } else {
        horse.Get<Image>().sprite = Sprite::Named(HorseSprite(jockeyLevel, "stand"));
    }
}

}  // namespace scenes

/*
 * Prepares the bursts shown over a cleared board. A table gives each burst its place, its two
 * colours and the GameCore field that will refer to it. AddFireworks turns every row into a
 * switched-off object with five particle systems layered on one another: flash, rays, shell, heart
 * and glitter. Nothing is fired here; GameCore receives the references and with them the control.
 */
#include "scenes/table/Fireworks.h"

#include "cardtable/GameCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"

namespace scenes {
namespace {

using engine::ParticleStyle;

// A negative z lies nearer to the viewer than the cards.
constexpr float kInFrontOfCards = -30;

constexpr Color kWhite = Color::Hex(0xfffbe8), kGold = Color::Hex(0xffc21f), kAmber = Color::Hex(0xff8a1c),
                kRed = Color::Hex(0xf5352c), kPink = Color::Hex(0xff4fa8), kViolet = Color::Hex(0x9b4dff),
                kBlue = Color::Hex(0x1f62f2);

struct Burst {
    // A pointer to a member, so that one loop can fill ten separately named fields.
    Ref<Object> GameCore::*field;
    Vec2 position;
    // The shell colours the rays and the outer embers, the heart the embers inside.
    Color shell, heart;
};

// Consecutive bursts lie far apart, and all of them fit a 4:3 window.
constexpr Burst kBursts[]{
    {&GameCore::firework1, {0, 1.7f}, kGold, kRed},       {&GameCore::firework2, {-3.3f, 1.0f}, kRed, kGold},
    {&GameCore::firework3, {3.2f, 1.9f}, kViolet, kPink}, {&GameCore::firework4, {-1.6f, 2.3f}, kPink, kGold},
    {&GameCore::firework5, {1.9f, 0.3f}, kAmber, kBlue},  {&GameCore::firework6, {-3.7f, 2.2f}, kBlue, kWhite},
    {&GameCore::firework7, {3.8f, 0.6f}, kRed, kWhite},   {&GameCore::firework8, {-1.3f, 0.2f}, kViolet, kGold},
    {&GameCore::firework9, {1.5f, 2.4f}, kGold, kPink},   {&GameCore::firework10, {-2.7f, -0.2f}, kAmber, kRed},
};

// Lengths are canvas units. Each burst is used again after about 1.1 s, so nothing may live much longer.

ParticleStyle Flash() {
    // A single particle without speed, so it swells in place and is gone after 0.3 s.
    return {.sprite = Sprite::Named("ui/glow"),
            .colors = {kWhite},
            .burst = 1,
            .life = {0.3f, 0.3f},
            .size = {220, 220},
            .speed = {},
            .endScale = 2};
}

// The shell's colour is listed twice against one white, so that it dominates.
ParticleStyle Rays(Color color) {
    return {.sprite = Sprite::Named("fx/streak"),
            .colors = {color, color, kWhite},
            .burst = 56,
            .life = {0.55f, 0.85f},
            .size = {60, 96},
            .speed = {640, 980},
            .gravity = {0, -110},
            .drag = 0.97f,
            .endScale = 0.3f,
            .alongMotion = true};
}

// Serves two layers that differ in colour, speed and count. Its longest life of 1.1 s just meets
// the time after which a burst is reused.
ParticleStyle Embers(Color color, ParticleStyle::Range speed, int count) {
    return {.sprite = Sprite::Named("fx/dot"),
            .colors = {color},
            .burst = count,
            .life = {0.75f, 1.1f},
            .size = {13, 23},
            .speed = speed,
            .gravity = {0, -190},
            .drag = 0.97f,
            .endScale = 0.45f};
}

// The wide speed range scatters the sparks from the middle almost out to the shell.
ParticleStyle Glitter() {
    return {.sprite = Sprite::Named("fx/spark"),
            .colors = {kWhite, kGold},
            .burst = 30,
            .life = {0.7f, 1.1f},
            .size = {24, 50},
            .speed = {160, 940},
            .spin = {-260, 260},
            .gravity = {0, -150},
            .drag = 0.97f,
            .endScale = 0.4f};
}

}  // namespace

void AddFireworks(Object& parent, GameCore& gameCore) {
    int number = 0;
    for (const Burst& burst : kBursts) {
        Object& firework = parent.AddChild("firework" + std::to_string(++number));
        // Switched off before the particle systems are added, so that building the scene does not
        // set them off.
        firework.SetActive(false);
        firework.SetLocalPosition(WithZ(burst.position, kInFrontOfCards));
        // The particle styles are written in canvas units, and this scale converts them to world
        // units. The position above belongs to the parent's space and is not affected.
        firework.SetLocalScale(1 / Canvas::kUnitsPerWorldUnit);
        firework.AddChild("flash").Add<ParticleSystem>(Flash());
        firework.AddChild("rays").Add<ParticleSystem>(Rays(burst.shell));
        // The narrow speed range keeps these embers together as an expanding ring.
        firework.AddChild("shell").Add<ParticleSystem>(Embers(burst.shell, {820, 960}, 96));
        // Slower and more widely spread, so they fill the inside of that ring.
        firework.AddChild("heart").Add<ParticleSystem>(Embers(burst.heart, {200, 620}, 72));
        firework.AddChild("glitter").Add<ParticleSystem>(Glitter());
        // Writes the reference into the field named by the table row; the number in the object's
        // name plays no part in it.
        gameCore.*burst.field = firework;
    }
}

}  // namespace scenes

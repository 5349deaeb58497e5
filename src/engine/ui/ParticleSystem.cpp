/*
 * Simulates and draws short-lived sprites in the object's own units, so those in the air follow
 * when the object moves. Update makes the particles that are due, advances them and removes the
 * dead; Draw only reads what Update left. Activation clears the old particles and starts the
 * effect, but the burst appears with the next Update.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/DrawList.h"
#include "engine/render/TextureSource.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kRadians = kPi / 180;
constexpr float kFadeInShare = 0.08f, kFadeOutShare = 0.4f;

// Shared by all particle systems and default-seeded, so each run of the program draws the same
// sequence.
std::minstd_rand generator;

// Takes one of 4096 even steps from min; max itself is never quite reached.
float Within(ParticleStyle::Range range) {
    return Lerp(range.min, range.max, float(generator() % 4096) / 4096);
}

}  // namespace

void ParticleSystem::OnEnable() {
    Clear();
    Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    // The burst is booked as a debt, replacing any fraction left over, and paid by the next Update
    // while the effect still plays.
    owed_ = float(style.burst);
}

void ParticleSystem::Emit() {
    const float direction = Within(style.direction) * kRadians;
    // Without spin the sprites stay upright; with it each starts at a random angle.
    const bool spins = style.spin.min != 0 || style.spin.max != 0;
    particles_.push_back({.position = style.area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
                          .velocity = Vec2{std::cos(direction), std::sin(direction)} * Within(style.speed),
                          .color = style.colors.at(generator() % style.colors.size()),
                          .age = 0,
                          .life = Within(style.life),
                          .size = Within(style.size),
                          .angle = spins ? Within({0, 360}) : 0,
                          .spin = Within(style.spin)});
}

void ParticleSystem::Update() {
    const float step = Time::deltaTime();
    if (playing_) {
        owed_ += style.rate * step;
        // Only whole particles are made and the fraction is carried over. At a rate of 30 and
        // steps of 0.016 s the debt grows 0.48, 0.96, 1.44: the third frame makes one and keeps
        // 0.44.
        const int due = int(owed_);
        owed_ -= float(due);
        for (int i = 0; i < due; ++i) Emit();
    }
    // Raising to the step makes drag independent of the frame rate: at 0.5, half the speed is left
    // after a second, however many frames it took.
    const float kept = std::pow(1 - std::clamp(style.drag, 0.0f, 0.9999f), step);
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity = particle.velocity * kept + style.gravity * step;
        particle.position = particle.position + particle.velocity * step;
        particle.angle += particle.spin * step;
    }
    // Runs after ageing and before any drawing, so Draw meets only ages below life and its
    // division by life never sees zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // An effect that goes on making particles is the screen's ambient motion; a burst, or the last of an effect that
    // stopped, passes.
    if (!particles_.empty() && !(playing_ && style.rate > 0)) PassingMotion::Note();
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (!style.sprite) return;
    const SpriteData& sprite = *style.sprite.data();
    const Affine& toPixels = context.toPixels;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // The smallest of the three wins: alpha is 0.5 at progress 0.04 (0.04 / 0.08), full in
        // between, and 0.5 again at 0.8 (0.2 / 0.4).
        const float alpha = std::min({progress / kFadeInShare, (1 - progress) / kFadeOutShare, 1.0f});
        const float width = particle.size * Lerp(1, style.endScale, progress);
        const float angle =
            style.alongMotion ? std::atan2(particle.velocity.y, particle.velocity.x) : particle.angle * kRadians;
        const float cos = std::cos(angle), sin = std::sin(angle);
        const Affine placed{
            toPixels.Turn({cos, sin, 0}), toPixels.Turn({-sin, cos, 0}), {}, WithZ(toPixels(particle.position))};
        const Color shown = particle.color * color * context.tint * Color{1, 1, 1, alpha};
        // The particle's size is its width; the height follows the sprite's proportions.
        AppendQuad(context.scratch, placed, Rect::Around({}, sprite.size * (width / sprite.size.x)), sprite.uv,
                   Premultiplied(shown, style.additive));
    }
    context.Flush(sprite.texture.get());
}

}  // namespace engine

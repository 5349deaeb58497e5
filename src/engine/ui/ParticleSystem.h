#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// What an effect looks like. Lengths are in the object's own units, angles in degrees counter-clockwise from +x.
struct ParticleStyle {
    struct Range {
        float min = 0, max = 0;
    };

    Sprite sprite;
    std::vector<Color> colors{Color{}};  // each particle takes one
    int burst = 0;                       // made at once when the effect starts
    float rate = 0;                      // made each second for as long as it plays
    Vec2 area;                           // the size of the box in which they are born
    Range life{0.6f, 1};
    Range size{20, 32};
    Range speed{100, 300};
    Range direction{0, 360};
    Range spin;  // degrees a second
    Vec2 gravity;
    float drag = 0;            // the share of its speed that a particle loses each second, compounded
    float endScale = 1;        // its size at death, as a share of its size at birth
    bool alongMotion = false;  // turned to point the way it flies
    bool additive = false;
};

// A particle effect, on a canvas or in the world, in scaled time. It starts anew whenever its object becomes active.
// It has a random source of its own, so effects never change a deal.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

    ParticleStyle style;

    void Play();
    void Stop() { playing_ = false; }  // those in the air live on
    void Clear() { particles_.clear(); }

    void OnEnable() override;
    void Update() override;
    void Draw(const DrawContext& context) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age, life, size, angle, spin;
    };

    void Emit();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;
};

}  // namespace engine

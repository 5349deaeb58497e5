#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Keyframes for one object. Only the properties that have a track are touched.
struct Animation {
    // X and Y are the anchored position; Alpha covers the descendants too; Angle is about z.
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Angle, Alpha };
    struct Key {
        float time, value;
    };
    struct Track {
        Property property;
        std::vector<Key> keys;
        bool smooth = true;  // eases in and out of every key; false is linear
    };

    float duration = 1;
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<Sprite> frames;  // shown in turn on the object's Image, spread evenly over the duration
};

// Plays named animations on its object in scaled time. The default one starts whenever the object becomes active.
// Switching the component off freezes the object as it is.
class Animator : public Component {
public:
    float speed = 1;

    // The first animation added is the default one, unless it is told not to be. A name that exists is replaced.
    Animator& Define(std::string name, Animation animation, bool mayBeDefault = true);
    // An unknown name is a logged error.
    void Play(const std::string& name, float normalizedTime = 0);
    const std::string& currentState() const { return current_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(const Animation& animation);

    std::map<std::string, Animation> animations_;
    std::string default_;
    std::string current_;
    std::set<std::string, std::less<>> played_;  // since the object last became active
    float time_ = 0;
    bool finished_ = false;
    bool again_ = false;  // the current animation has played before
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/Names.h"

// The player's badge: the social profile picture, or the picture of the jockey level. Its object carries kTag, by which
// the cloud handler finds every badge.
class LevelImageSwitcher : public engine::Component {
public:
    static constexpr std::string_view kTag = "UserImageHolder";

    Ref<Image> targetImage;
    std::vector<Sprite> images;  // by jockey level, from 1
    bool dontShowFacebookProfilePic = false;

    void UpdateImage();

    void OnEnable() override { UpdateImage(); }
    void Start() override { UpdateImage(); }
};

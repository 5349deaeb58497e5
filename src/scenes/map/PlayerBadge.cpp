#include "scenes/map/PlayerBadge.h"

#include <fmt/core.h>

#include "meta/login/DailyRewardHandler.h"

namespace scenes {
namespace {

// The sprites are named <prefix><jockey level><suffix>.
LevelImageSwitcher& AddSwitcher(Object& parent, std::string name, std::string_view prefix, std::string_view suffix,
                                const Place& place) {
    const auto spriteName = [&](int level) { return fmt::format("{}{}{}", prefix, level, suffix); };
    Image& image = Picture(parent, std::move(name), spriteName(1), place);
    image.object().SetTag(std::string(LevelImageSwitcher::kTag));

    // The switcher acts as soon as it is enabled, which on a live object is when it is added.
    image.SetActive(false);
    auto& switcher = image.object().Add<LevelImageSwitcher>();
    switcher.targetImage = image;
    for (int level = 1; level <= DailyRewardHandler::maxPlayerLevel; ++level) {
        switcher.images.push_back(Sprite::Named(spriteName(level)));
    }
    image.SetActive(true);
    return switcher;
}

}  // namespace

LevelImageSwitcher& AddPlayerBadge(Object& parent, std::string name, const Place& place) {
    return AddSwitcher(parent, std::move(name), "horses/badge", "", place);
}

LevelImageSwitcher& AddPlayerHorse(Object& parent, std::string name, std::string_view pose, const Place& place) {
    LevelImageSwitcher& horse = AddSwitcher(parent, std::move(name), "horse", fmt::format("/{}", pose), place);
    horse.dontShowFacebookProfilePic = true;
    return horse;
}

}  // namespace scenes

#pragma once

#include "engine/Names.h"

// What is left of downloading map parts on demand. All content now ships with the game, so these get out of the way.

class AssetLoaderODR : public engine::Component {
public:
    static constexpr int ERROR_NO_ERROR = 0;
    static constexpr int ERROR_NOT_ENOUGH_STORAGE = 1;
    static constexpr int ERROR_NETWORK_NOT_REACHABLE = 2;
    static constexpr int ERROR_GENERAL = 3;

    int mapID = 0;

    void OnCreate() override {
        object().SetName("AssetLoader" + std::to_string(mapID));
        object().Destroy();
    }
};

class DownloadPanel : public engine::Component {
public:
    Ref<Object> holder, barFill;
    int mapID = 0;
    Ref<AssetLoaderODR> assetLoader;

    void Start() override { SetActive(false); }
};

// The map ignores the back key while one is active.
class DownloadPopup : public engine::Component {};

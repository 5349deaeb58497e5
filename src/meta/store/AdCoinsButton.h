#pragma once

#include "engine/Names.h"

class CoinCounter;

// The map's and the race's button that pays coins for a video. Its own object stays active; its children show only
// while a video can be played.
class AdCoinsButton : public engine::Component {
public:
    Template CoinTemplate;
    Ref<Object> Canvas;
    Ref<CoinCounter> coinCounter;
    bool isGamePlayButton = false;

    void VideoButtonPressed();
    void AddCoinsFromAdButton(int amount);
    void CreateCoinsOnMap(int coinIconAmount, Object& startGO);

    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnVideoFinished();
    void OnVideoAborted();
    void OnVideoOpened();
    bool EndVideo();

    bool waitingForVideo = false;
    bool rewardIsOurs = false;  // the last video was this button's; its reward can come after it has closed
};

#pragma once

#include "engine/Names.h"

// The level popup's medal, with its rays and sparkles.
class ResultMedal : public engine::Component {
public:
    Ref<Object> BronzeMedal, SilverMedal, GoldMedal;
    Ref<Object> LooseText, BronzeText, SilverText, GoldText;  // captions, which stay hidden
    Ref<Object> BronzeSunburst, SilverSunburst, GoldSunburst;
    Ref<Object> BronzeParticles, SilverParticles, GoldParticles;
    Ref<Object> BronzeStarParticles, SilverStarParticles, GoldStarParticles;

    static constexpr float targetScale = 1.2f;

    // 0 none, 1 bronze, 2 silver, 3 gold.
    void Show(int medalID, bool animation, float delay);
    void Hide();
    void ShowParticles();
    void HideParticles();

private:
    void Reveal(Object& medal, Object& sunburst);

    float tweenDelay = 0;
    Ref<Object> tempParticles, tempStarParticles;  // those of the medal shown
};

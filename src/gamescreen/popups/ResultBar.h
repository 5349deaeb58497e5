#pragma once

#include <vector>

#include "engine/Names.h"

// A star that starts unlit.
class ResultStar : public engine::Component {
public:
    Ref<Object> starOn;
    bool isOn = false;

    // Pops in after the delay, or is simply there when it is 0.
    void ShowStar(float delay);

    void OnCreate() override;
};

// The medals of up to three races as pieces of one bar, with the stars that their points earn.
class ResultBar : public engine::Component {
public:
    Ref<ResultStar> star1, star2, star3;
    Ref<Object> barBackground;  // holds the pieces
    Template barBronzeTemplate, barSilverTemplate, barGoldTemplate;

    // The last race's piece grows in after the delay.
    void Show(int raceCount, int medalRace1, int medalRace2, int medalRace3, float delay);

private:
    Object& AddPiece(int medalID, float x);
    void LightStars(float earlierPoints, float points);

    std::vector<Ref<Object>> barPieces;
    float delay = 0;
};

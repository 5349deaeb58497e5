/*
 * Builds a bar out of one piece for each medal won and lights a star for each full ten points
 * those medals are worth. Show removes the old pieces, sets the new ones side by side through
 * AddPiece and keeps two totals, with and without the last race. LightStars compares both with
 * each star's threshold, so stars earned earlier are there at once and a new one waits for the
 * last piece to finish growing.
 */
#include "gamescreen/popups/ResultBar.h"

#include <algorithm>
#include <array>

#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr int kGold = 3;
// Indexed by medal, 0 for none up to 3 for gold. Three bronzes still reach the first star: in
// float arithmetic 6.6666665 + 3.3333333 rounds to exactly 10.
constexpr std::array kPointsOfMedal{0.0f, 3.3333333f, 5.0f, 10.0f};
constexpr float kPointsPerStar = 10;
constexpr Vec2 kFirstPiece{96, -50};
constexpr float kGrowSeconds = 1;

}  // namespace

void ResultStar::OnCreate() {
    isOn = false;
    starOn->SetActive(false);
}

void ResultStar::ShowStar(float delay) {
    starOn->SetActive(true);
    isOn = true;
    if (delay == 0) return;
    starOn->SetLocalScale(0.7f);
    QLTween::ScaleIn(starOn, 0.25f, delay, QLTween::EaseType_easeOutBack);
    PopupMotion::FadeIn(starOn, 0.1f, 1, delay);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_GetStar2, delay);
}

void ResultBar::Show(int raceCount, int medalRace1, int medalRace2, int medalRace3, float delay) {
    this->delay = delay;
    for (Object& piece : std::exchange(barPieces, {})) piece.Destroy();
    const std::array medals{medalRace1, medalRace2, medalRace3};
    const float finalScale = std::ranges::count(medals, kGold) == 3 ? 1.1f : 1;

    float x = kFirstPiece.x, earlierPoints = 0, points = 0;
    for (int race = 1; race <= raceCount; ++race) {
        const int medal = medals.at(race - 1);
        earlierPoints = points;
        points += kPointsOfMedal.at(medal);
        // A race without a medal takes up no room. If it is the last race, nothing grows and both
        // totals are equal, so no star waits.
        if (medal == 0) continue;
        Object& piece = AddPiece(medal, x);
        x += piece.size().x;
        if (race < raceCount) continue;
        // The piece starts with no width and grows along x only, to 1.1 times its width when all
        // three medals are gold.
        piece.SetLocalScale({0, 1, 1});
        QLTween::ScaleTo(piece, {finalScale, 1, 1, kGrowSeconds, delay, QLTween::EaseType_easeOutQuad, true});
    }
    LightStars(earlierPoints, points);
}

Object& ResultBar::AddPiece(int medalID, float x) {
    const std::array templates{&barBronzeTemplate, &barSilverTemplate, &barGoldTemplate};
    Object& piece = Instantiate(*templates.at(medalID - 1), barBackground);
    piece.SetAnchoredPosition({x, kFirstPiece.y});
    barPieces.push_back(piece);
    return piece;
}

void ResultBar::LightStars(float earlierPoints, float points) {
    float needed = kPointsPerStar;
    for (ResultStar& star : {star1, star2, star3}) {
        // With gold, silver, silver the totals are 15 and 20: the first star shows at once, the
        // second after delay + 1 seconds.
        if (points >= needed) star.ShowStar(earlierPoints >= needed ? 0 : delay + kGrowSeconds);
        needed += kPointsPerStar;
    }
}

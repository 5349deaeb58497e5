/*
 * Turns the running card table into plain values, with a window point for tapping each card, and
 * opens a race by level id. Look passes the three piles through Describe, which asks TapPoint for
 * each card's point. TapPoint projects the card's collider to the window, gathers the colliders in
 * front of it and samples pixels that none of them hides. OpenRace hands over its choice in static
 * fields of GameCore and LevelSelection, and Look reads the level id back from there.
 */
#include "drive/TableView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "drive/Driver.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Registry.h"
#include "map/LevelSelection.h"
#include "profile/UserData.h"

namespace drive {
namespace {

using engine::RayCollider, engine::Rect;

// What a collider covers of the window.
class Footprint {
public:
    // Corners 1 and 3 must both be neighbours of corner 0, since the two sides measured from it
    // span the whole shape, turned or not.
    explicit Footprint(const RayCollider& collider) {
        std::array<Vec2, 4> corners = collider.WorldCorners();
        for (Vec2& corner : corners) corner = Driver::ToWindowPoint(WithZ(corner));
        origin_ = corners[0];
        across_ = corners[1] - origin_;
        up_ = corners[3] - origin_;
        bounds = {origin_, origin_};
        for (const Vec2 corner : corners) bounds = bounds.Union({corner, corner});
    }

    // The margin is a share of its sides, by which it is taken to be larger.
    bool Contains(Vec2 point, float margin) const {
        // Cross products give the point's share along each side, from 0 to 1 inside. With sides
        // (10, 0) and (0, 20), an offset of (5, 5) gives 100 / 200 = 0.5 and 50 / 200 = 0.25.
        // Dividing by the signed area makes the corners' winding irrelevant. Without area, the
        // division yields NaN or infinity and no point is inside.
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        const auto inside = [&](float part) { return std::abs(part / cross(across_, up_) - 0.5f) <= 0.5f + margin; };
        return inside(cross(point - origin_, up_)) && inside(cross(across_, point - origin_));
    }

    // Upright box around the corners, wider than a turned card: good for ruling out colliders, too
    // coarse for deciding on a point.
    Rect bounds;

private:
    Vec2 origin_, across_, up_;
};

std::vector<Footprint> FootprintsInFront(const RayCollider& collider, const Rect& bounds) {
    std::vector<Footprint> inFront;
    for (const RayCollider* other : engine::RunningComponents<RayCollider>()) {
        // A smaller z is nearer. Colliders at the same z count as being in front, so two that
        // overlap at one depth block each other there.
        if (other == &collider || other->object().position().z > collider.object().position().z) continue;
        if (const Footprint footprint(*other); footprint.bounds.Overlaps(bounds)) inFront.push_back(footprint);
    }
    return inFront;
}

// Whole pixels, `step` apart.
std::vector<Vec2> FreePoints(const Footprint& own, const std::vector<Footprint>& inFront, float step) {
    // The card's own area is shrunk by this and the others are grown, so a point on a shared edge
    // is never offered. On a side of 200 pixels it is 0.02 pixels.
    constexpr float kMargin = 1e-4f;
    const Rect area = own.bounds.Intersection({{}, Screen::windowSize()});
    std::vector<Vec2> points;
    for (Vec2 point{0, std::ceil(area.min.y)}; point.y < area.max.y; point.y += step) {
        for (point.x = std::ceil(area.min.x); point.x < area.max.x; point.x += step) {
            const auto hides = [&](const Footprint& other) { return other.Contains(point, kMargin); };
            if (own.Contains(point, -kMargin) && std::ranges::none_of(inFront, hides)) points.push_back(point);
        }
    }
    return points;
}

// The mean can fall on a covered spot, so the nearest listed point is returned: for x at 0, 8 and
// 40 the mean is 16 and the answer 8. The list must not be empty.
Vec2 MostCentral(const std::vector<Vec2>& points) {
    Vec2 mean;
    for (const Vec2 point : points) mean = mean + point / float(points.size());
    return std::ranges::min(points, {}, [&](Vec2 point) { return Distance(point, mean); });
}

std::vector<TableView::CardView> Describe(const std::vector<Ref<Card>>& pile) {
    std::vector<TableView::CardView> views;
    for (const Card& card : pile) {
        const Vec2 point = TapPoint(card).value_or(Driver::ToWindowPoint(card.object().position()));
        views.push_back({point, card.value, card.suit, card.cardType, card.isOnTop, card.isFaceUp});
    }
    return views;
}

}  // namespace

GameCore* RunningRace() {
    return Scene::FindComponent<GameCore>();
}

std::optional<Vec2> TapPoint(const Card& card) {
    if (!card.tapArea->activeInHierarchy()) return std::nullopt;
    const auto& collider = card.tapArea->Get<RayCollider>();
    const Footprint own(collider);
    const std::vector<Footprint> inFront = FootprintsInFront(collider, own.bounds);
    // Only the slivers of the lower stock cards need every pixel looked at.
    for (const float step : {8.0f, 1.0f}) {
        const std::vector<Vec2> points = FreePoints(own, inFront, step);
        if (!points.empty()) return MostCentral(points);
    }
    return std::nullopt;
}

TableView TableView::Look() {
    const GameCore* race = RunningRace();
    if (!race) throw std::runtime_error("no race is running");
    return {.levelID = GameCore::levelID,
            .raceHasStarted = race->raceHasStarted,
            .inputEnabled = race->InputsEnabled(),
            .streak = race->streakNum,
            .medal = race->currMedalID,
            .board = Describe(race->board),
            .stock = Describe(race->stock),
            .waste = Describe(race->wastePile)};
}

void OpenRace(Driver& driver, int levelID) {
    constexpr int kBonusLevels = LevelSelection::bonusTracksTotal * LevelSelection::levelsPerTrack;
    const bool isBonus =
        levelID > ChallengeHandler::bonusIDOffset && levelID <= ChallengeHandler::bonusIDOffset + kBonusLevels;
    // Checked before any static field is written, so a wrong id leaves the game as it was.
    if (!isBonus && (levelID < 1 || levelID > LevelSelection::levelAmount))
        throw std::invalid_argument("no level has the id " + std::to_string(levelID));
    if (!driver.WaitUntil([] { return UserData::dataLoaded; }, 60))
        throw std::runtime_error("the player's data has not been loaded");

    // Static fields outlive the scene change, so they are set before the load, and the flag of an
    // earlier race is cleared.
    GameCore::levelID = levelID;
    GameCore::challengeWasCompletedThisRound = false;
    LevelSelection::ResetHandOver();
    LevelSelection::lastMapScene = isBonus ? LevelSelection::mapSceneNames.at(LevelSelection::kBonusMapPartID)
                                           : LevelSelection::GetMapPartIdOfLevelId(levelID);
    Scene::Load(GameCore::GetGameSceneName());
    driver.Step();  // loads the scene
    driver.Step();  // starts it
}

}  // namespace drive

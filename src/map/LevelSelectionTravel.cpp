// Getting about: the marker's walks, centring, fast travel, the other map parts and the track banner.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "challenges/ChallengeHandler.h"
#include "engine/scene/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ScrollView.h"
#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "map/TrackNameHolder.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/Fader.h"
#include "toolkit/QLTween.h"
#include "toolkit/layout/RendererExtensions.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr float kWalkSpeed = 700;  // canvas units a second
// Limits on the walking time: 70 units would take 0.1 seconds and are stretched to 0.5, 420 units
// take 0.6, and 2100 units would take 3 and are cut to 1.5.
constexpr float kShortestWalk = 0.5f, kLongestWalk = 1.5f;
constexpr float kHopHeight = 140;
constexpr float kDropHeight = 1000;

}  // namespace

// Makes the dot the current one, stores it as the last selected level and brings the marker there.
// The level must have a dot on this map, because its position is read at once. Bonus maps store
// under a key of their own, so a visit there does not lose the place on the main map.
void LevelSelection::MovePlayerMarkerToLevelDot(int targetLevelID, float delay, bool startLevel) {
    currentActiveLevelDot = GetLevelDotByID(targetLevelID);
    const Vec3 goal = currentActiveLevelDot->object().localPosition();
    Settings::SetInt(IsBonusMap() ? PlayerPrefsKeys::LastSelectedLevelDotBonus : PlayerPrefsKeys::LastSelectedLevelDot,
                     targetLevelID);

    if (!playerPositionMarker->activeSelf()) {
        playerPositionMarker->SetActive(true);
        // A hidden marker drops in from straight above its goal. Its x then equals the goal's, so
        // the distance below is 0 and no hop is started that would compete with the drop.
        playerPositionMarker->SetLocalPosition(goal + Vec3{0, kDropHeight, 0});
        QLTween::MoveTo(playerPositionMarker, {goal, 0.5f, delay, QLTween::EaseType_easeOutQuad, true});
        ShowFastTravelButtons(false, false);
    }

    const float distance = std::abs(playerPositionMarker->localPosition().x - goal.x);
    const float seconds = std::clamp(distance / kWalkSpeed, kShortestWalk, kLongestWalk);
    // A float cannot tell thousandths apart at the far end of the map.
    const bool walks = distance > 0.05f;
    // Touches stay blocked through the delay and the walk, plus half a second, so that no other
    // dot can be tapped while the marker is on its way.
    BlockTouches(seconds + delay + 0.5f);
    if (startLevel) StartSequence(ShowAskedForLevelPopupWithDelay(targetLevelID, walks ? seconds + 0.1f : 0));
    if (walks) HopMarkerTo(goal, seconds, delay);
}

void LevelSelection::HopMarkerTo(Vec3 position, float seconds, float delay) {
    QLTween::MoveTo(playerPositionMarker, {position, seconds, delay, QLTween::EaseType_easeInOutQuad, true});
    SetMarkerIdling(false);
    const float half = seconds / 2;
    QLTween::MoveTo(playerPositionMarkerContent, {0, kHopHeight, 0, half, delay, QLTween::EaseType_easeOutQuad, true});
    QLTween::MoveTo(playerPositionMarkerContent, {0, 0, 0, half, delay + half, QLTween::EaseType_easeInQuad, true});
    StartSequence(PlayerMarkerMoveComplete(seconds + delay));
}

// Only the marker moves. The current dot and the stored level stay as they are, since the button
// is not a level.
void LevelSelection::HopMarkerToNextMapPart(float delay) {
    HopMarkerTo(nextMapPartButton->localPosition(), kShortestWalk, delay);
}

Sequence LevelSelection::PlayerMarkerMoveComplete(float delay) {
    co_await Seconds(delay);
    ShowFastTravelButtons(false, false);
    SetMarkerIdling(true);
}

void LevelSelection::SetMarkerIdling(bool idling) {
    playerPositionMarkerContent->Get<Animator>().SetEnabled(idling);
}

// A level without a dot here stands for the start of the map.
void LevelSelection::CenterOnLevel(int levelID) {
    if (const LevelDot* dot = GetLevelDotByID(levelID)) {
        CenterLevelDot(*dot, false);
    } else {
        mapPartContent->SetAnchoredPosition({0, mapPartContent->anchoredPosition().y});
    }
}

void LevelSelection::CenterToLevelDotInstant(const LevelDot& levelDot) {
    const float viewWidth = uiCanvas->size().x;
    // The window may have been resized since the scene was built.
    center->SetAnchoredPosition({viewWidth / 2, 0});
    // The content shifts left by as much as the dot lies right of the middle. With a view of 1000
    // and a content of 4000, a dot at 1500 gives -1000; one at 200 gives 300, held at 0; one at
    // 3900 gives -3400, held at -3000, so the map's edges never come into view.
    const float wanted = center->anchoredPosition().x - levelDot.object().anchoredPosition().x;
    // The order of min and max matters when the content is narrower than the view: the lower limit
    // is then positive, and the outer min still settles on 0. std::clamp may not be called with
    // crossed limits.
    const float x = std::min(std::max(wanted, viewWidth - mapPartContent->size().x), 0.0f);
    // Leftover scrolling momentum would otherwise carry the map away from the position set next.
    mapPart->Get<ScrollView>().StopMovement();
    mapPartContent->SetAnchoredPosition({x * mapPartContent->localScale().x, mapPartContent->anchoredPosition().y});
}

void LevelSelection::CenterLevelDot(const LevelDot& levelDot, bool doAnimation) {
    // The goal is found by really jumping there, which reuses the edge limits, then reading the
    // position and going back. All of it happens within one call, so the player sees just the
    // tween that follows.
    const Vec3 from = mapPartContent->localPosition();
    CenterToLevelDotInstant(levelDot);
    if (!doAnimation) return;
    const Vec3 goal = mapPartContent->localPosition();
    mapPartContent->SetLocalPosition(from);
    QLTween::MoveTo(mapPartContent, {goal, 1, 0, QLTween::EaseType_easeInOutQuad, true});
}

void LevelSelection::ShowFastTravelButtons(bool left, bool right) {
    travelLeftButton->SetActive(left);
    travelRightButton->SetActive(right);
}

void LevelSelection::UpdateFastTravelButtons() {
    if (levelSelectionIsLoading) return;
    // Map parts count from 0 and levels from 1, hence the minus one: with 50 levels to a part,
    // level 50 belongs to part 0 and level 51 to part 1. A bonus map is taken as the marker's own
    // part.
    const int markerPart = IsBonusMap() ? currentMapPartID : (GetSelectedLevel() - 1) / kLevelsPerMapPart;
    if (markerPart != currentMapPartID) {
        ShowFastTravelButtons(markerPart<currentMapPartID, markerPart> currentMapPartID);
    } else if (!playerPositionMarker->activeSelf() ||
               RendererExtensions::IsVisibleFrom(playerPositionMarker, Camera::main())) {
        ShowFastTravelButtons(false, false);
    } else {
        // World x 0 is taken as the middle of the view, as in UpdateTrackNameHolder, so the sign
        // tells on which side the marker has gone out of sight.
        const bool toTheRight = playerPositionMarker->position().x > 0;
        ShowFastTravelButtons(!toTheRight, toTheRight);
    }
}

void LevelSelection::TravelLeftButtonPressed() {
    TravelToMarker();
}

void LevelSelection::TravelRightButtonPressed() {
    TravelToMarker();
}

// Both arrows end up here, because the way to the marker follows from the selected level and not
// from the button. If the level lies on another map, that scene is loaded; otherwise the view
// glides to the current dot.
void LevelSelection::TravelToMarker() {
    PlayButtonSound();
    const std::string& markerMap = GetMapPartIdOfLevelId(GetSelectedLevel());
    if (!IsBonusMap() && markerMap != Scene::activeName()) {
        SwitchMapButtonPressed(markerMap);
    } else {
        CenterLevelDot(currentActiveLevelDot, true);
    }
}

void LevelSelection::NextMapButtonPressed(const std::string& mapName) {
    nextButtonWasPressed = true;
    SwitchMapButtonPressed(mapName);
}

void LevelSelection::BackMapButtonPressed(const std::string& mapName) {
    backButtonWasPressed = true;
    SwitchMapButtonPressed(mapName);
}

void LevelSelection::SwitchMapButtonPressed(const std::string& mapName) {
    // Set before anything else, since IsBeingLeft reads it: delayed popups then stay shut, and a
    // pending RemoveTouchBlocker leaves the blocker that FadeTo raises in place.
    levelSelectionIsLoading = true;
    PlayButtonSound();
    mapReloaded = true;
    FadeTo(mapName, true);
}

void LevelSelection::OnMapScroll(Vec2 /*vector*/) {
    UpdateFastTravelButtons();
    UpdateTrackNameHolder();
    trackNameHolder->Show();
}

void LevelSelection::UpdateTrackNameHolder() {
    // std::ranges::min needs at least one element, so a map without centre dots must stop here.
    if (centerLevelDots.empty()) return;
    const int nearest = std::ranges::min(centerLevelDots, {}, [](const Ref<LevelDot>& dot) {
                            return std::abs(dot->object().position().x);
                        })->ID;
    // Scrolling calls this constantly, so the banner's texts and stars are put together again only
    // when another dot has become the nearest.
    if (std::exchange(currentClosestCenterDot, nearest) != nearest) ChangeTrackNameHolder(nearest);
}

// Bonus levels are numbered above an offset, which is taken off to find the track and put back to
// look up its stars. With an offset of 1000 and 10 levels to a track, level 1023 gives (1023 -
// 1000 - 1) / 10 = 2: shown as track 3, with its stars kept under 1002.
void LevelSelection::ChangeTrackNameHolder(int levelID) {
    const bool isBonus = levelID > ChallengeHandler::bonusIDOffset;
    const int offset = isBonus ? ChallengeHandler::bonusIDOffset : 0;
    const int track = (levelID - offset - 1) / levelsPerTrack;
    trackNameHolder->SetData(
        GetTrackName(track),
        fmt::format("{} {}", engine::Translate(isBonus ? "map_text_bonusTrack" : "map_text_track"), track + 1),
        fmt::format("{}/{}", SponsorshipHandler::GetStarsForTrack(offset + track),
                    levelsPerTrack * SponsorshipHandler::starsPerLevel),
        SponsorshipHandler::IsTrackCompleted(offset + track));
}

#pragma once

// What every screen does around an ad. Only the sound channels that the player has switched on are touched.
namespace AdBreak {

// Before a rewarded video: covers the screen with its fader and spinner, and mutes.
void BeginVideo();
// Before an interstitial: stops game time, and mutes.
void BeginInterstitial();
// After either, however it ended: game time runs and the sound is back. The cover stays until Uncover.
void End();

// The single steps, for screens that time them apart. The cover is the child "Fader" of the scene's "FaderCanvas";
// a scene that has none stays uncovered.
void Mute();
void Cover();    // with the spinner
void Uncover();  // the spinner fades with the cover
void HideSpinner();

}  // namespace AdBreak

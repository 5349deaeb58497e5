#pragma once

// The yardsticks: what SDL alone takes on this machine, off screen like the game's own measurements.
namespace bench {

// Opens an OpenGL window and finishes one empty frame.
void ShowEmptyWindow(int width, int height);
// The median time of a frame of one backdrop and 200 sprites, in milliseconds.
double BareFrameMilliseconds(int width, int height);

}  // namespace bench

/*
 * Works out which part of the window the game fills, and converts points between window, screen,
 * viewport and world. The window's size and dpi are shared by the whole file, and the screen's
 * size and inset are computed from them on each call, so nothing else needs updating after
 * SetWindow. Camera's conversions build on those sizes and ignore the position of the camera's
 * object.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kNarrowest = 4.0f / 3;
constexpr float kWidest = 2.4f;  // what is sold as 21:9 runs from 2.33 to this

int windowWidth = 1280, windowHeight = 720;
float dotsPerInch = 96;

// The top left corner of the screen within the window.
Vec2 Inset() {
    // A 3000 by 1000 window has a 2400 by 1000 screen, so left is 300 and top is 0.
    const int left = (windowWidth - Screen::width()) / 2, top = (windowHeight - Screen::height()) / 2;
    return {float(left), float(top)};
}

}  // namespace

int Screen::width() {
    return std::min(windowWidth, RoundToInt(float(windowHeight) * kWidest));
}
int Screen::height() {
    return std::min(windowHeight, RoundToInt(float(windowWidth) / kNarrowest));
}
float Screen::aspect() {
    return float(width()) / float(height());
}
float Screen::dpi() {
    return dotsPerInch;
}

void Screen::SetWindow(int width, int height) {
    // At least 1 each way, which keeps width() and height() above zero for the divisions by them.
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    dotsPerInch = dpi;
}
Vec2 Screen::windowSize() {
    return {float(windowWidth), float(windowHeight)};
}
Vec2 Screen::FromWindowPoint(Vec2 point) {
    return {point.x - Inset().x, float(height()) - (point.y - Inset().y)};
}
Vec2 Screen::ToWindowPoint(Vec2 point) {
    return {point.x + Inset().x, float(height()) - point.y + Inset().y};
}

Camera& Camera::main() {
    if (auto* camera = Scene::FindComponent<Camera>()) return *camera;
    throw std::logic_error("The scene has no camera");
}

float Camera::mainSize() {
    const auto* camera = Scene::FindComponent<Camera>();
    return camera ? camera->orthographicSize : kDefaultSize;
}

Vec2 Camera::WorldToViewportPoint(Vec3 point) const {
    return {0.5f + point.x / (2 * orthographicSize * Screen::aspect()), 0.5f + point.y / (2 * orthographicSize)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec2{float(Screen::width()), float(Screen::height())};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point) const {
    const Vec2 fromCentre = point - Vec2{float(Screen::width()), float(Screen::height())} / 2;
    // The height spans twice orthographicSize on both axes' scale: at size 4 and 800 pixels, a
    // pixel is 0.01 units.
    return WithZ(fromCentre * (2 * orthographicSize / float(Screen::height())));
}

}  // namespace engine

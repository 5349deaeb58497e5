/*
 * Works out the platform's name and whether the device counts as a phone or a tablet. The
 * constructor does both when instance is first called, and later calls return the same object.
 * SetPlatformToAmazon can replace the platform afterwards but leaves the device class as it was.
 */
#include "kitebridge/CurrentPlatform.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/text/Strings.h"
#include "platform/Device.h"

namespace Kitebridge {
namespace {

using Runtime = platform::Device::Runtime;

constexpr float kSmallestTabletInches = 6;

std::string_view DetectPlatform() {
    const platform::Device& device = platform::device();
    switch (device.runtime()) {
        case Runtime::Editor: return CurrentPlatform::EDITOR;
        case Runtime::IPhone: return CurrentPlatform::IOS;
        case Runtime::Android:
            return engine::Contains(device.model(), "Amazon") ? CurrentPlatform::FIREOS : CurrentPlatform::ANDROID;
        case Runtime::Other: break;
    }
    engine::Log::Warning("Unsupported platform: " + device.model());
    return CurrentPlatform::ANDROID;
}

}  // namespace

CurrentPlatform& CurrentPlatform::instance() {
    static CurrentPlatform current;
    return current;
}

CurrentPlatform::CurrentPlatform() : platform(DetectPlatform()) {
    if (platform == IOS) return;
    const engine::Vec2 pixels = engine::Screen::windowSize();
    const int width = int(pixels.x), height = int(pixels.y);
    // The diagonal in pixels divided by the pixels per inch: 1920 x 1200 at 320 dpi gives about
    // 7.1 inches, a tablet.
    const float inches = std::sqrt(float(width * width + height * height)) / engine::Screen::dpi();
    device = inches >= kSmallestTabletInches ? TABLET : PHONE;
}

// The editor keeps its own name, so Choose goes on returning the Apple value there.
void CurrentPlatform::SetPlatformToAmazon() {
    platform = ::platform::device().runtime() == Runtime::Editor ? EDITOR : FIREOS;
}

}  // namespace Kitebridge

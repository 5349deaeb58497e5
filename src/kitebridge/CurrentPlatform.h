#pragma once

#include <string_view>

namespace Kitebridge {

// The platform and the class of device, decided once, at first use.
class CurrentPlatform {
public:
    static constexpr std::string_view EDITOR = "Editor";
    static constexpr std::string_view IOS = "iOS";
    static constexpr std::string_view ANDROID = "Android";
    static constexpr std::string_view FIREOS = "FireOS";
    static constexpr std::string_view PHONE = "PHONE";
    static constexpr std::string_view TABLET = "TABLET";

    static CurrentPlatform& instance();

    std::string_view platform;
    std::string_view device;  // empty on iOS

    void SetPlatformToAmazon();

    // The one of three values that belongs to this platform; the editor takes Apple's.
    template <class T>
    const T& Choose(const T& apple, const T& google, const T& amazon) const {
        return platform == ANDROID ? google : platform == FIREOS ? amazon : apple;
    }

private:
    CurrentPlatform();
};

}  // namespace Kitebridge

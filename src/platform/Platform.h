#pragma once

#include <memory>

// Everything outside the game, each service behind an interface in a header of its name. A port implements them and
// fills Installed(). Every service answers on the main thread, in a later frame than it was asked.
namespace platform {

class AdMediation;
class Analytics;
class AppleSignIn;
class Attribution;
class Cloud;
class Device;
class ExpansionFiles;
class GameServices;
class GeoLookup;
class Http;
class Notifications;
class SocialNetwork;
class Store;

struct Services {
    std::shared_ptr<Device> device;
    std::shared_ptr<Http> http;
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<AppleSignIn> appleSignIn;
    std::shared_ptr<Cloud> cloud;
    std::shared_ptr<ExpansionFiles> expansionFiles;
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<GeoLookup> geoLookup;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<SocialNetwork> social;
    std::shared_ptr<Store> store;
};

Services& Installed();

inline Device& device() {
    return *Installed().device;
}
inline Http& http() {
    return *Installed().http;
}
inline AdMediation& ads() {
    return *Installed().ads;
}
inline Analytics& analytics() {
    return *Installed().analytics;
}
inline Attribution& attribution() {
    return *Installed().attribution;
}
inline AppleSignIn& appleSignIn() {
    return *Installed().appleSignIn;
}
inline Cloud& cloud() {
    return *Installed().cloud;
}
inline ExpansionFiles& expansionFiles() {
    return *Installed().expansionFiles;
}
inline GameServices& gameServices() {
    return *Installed().gameServices;
}
inline GeoLookup& geoLookup() {
    return *Installed().geoLookup;
}
inline Notifications& notifications() {
    return *Installed().notifications;
}
inline SocialNetwork& social() {
    return *Installed().social;
}
inline Store& store() {
    return *Installed().store;
}

}  // namespace platform

/*
 * Fills the table of platform services with the desktop's implementations, some of which share a
 * store or an event log so that they work on the same data.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/DeviceStore.h"
#include "platform/desktop/LocalAds.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalAppleSignIn.h"
#include "platform/desktop/LocalCloud.h"
#include "platform/desktop/LocalExpansionFiles.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/LocalGeoLookup.h"
#include "platform/desktop/LocalNotifications.h"
#include "platform/desktop/LocalSocialNetwork.h"

namespace platform {

void InstallDesktop(const DesktopOptions& options) {
    // Shared by the device, the game services, the notifications and the social network, and held
    // through shared_ptr so that it can outlive this function.
    const auto deviceStore = std::make_shared<DeviceStore>(options.dataDir);
    const auto eventLog = std::make_shared<EventLog>(options.dataDir);
    // A reference, so the assignments below take effect one by one in the installed table itself.
    Services& services = Installed();
    services.device = std::make_shared<DesktopDevice>(options, deviceStore);
    services.http = std::make_shared<CurlHttp>();
    services.ads = std::make_shared<LocalAds>();
    services.analytics = std::make_shared<LocalAnalytics>(eventLog);
    services.attribution = std::make_shared<LocalAttribution>(eventLog);
    services.appleSignIn = std::make_shared<LocalAppleSignIn>();
    services.cloud = std::make_shared<LocalCloud>(options.cloudDir);
    services.expansionFiles = std::make_shared<LocalExpansionFiles>();
    services.gameServices = std::make_shared<LocalGameServices>(deviceStore);
    services.geoLookup = std::make_shared<LocalGeoLookup>(options);
    services.notifications = std::make_shared<LocalNotifications>(deviceStore);
    services.social = std::make_shared<LocalSocialNetwork>(deviceStore);
    // This constructor throws when the catalogue is missing, and by then the services above are
    // already in place.
    services.store = std::make_shared<DesktopStore>();
}

}  // namespace platform

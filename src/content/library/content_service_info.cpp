#include "content/library/content_service_info.h"

#include "config/build_info.h"

namespace tarnwick {

std::string ContentServiceInfo::Id() const {
    return EnumName(Service) + '-' + EnumName(Item);
}

std::string ContentServiceInfo::ManifestUrl() const {
    return BuildInfo::ServiceFileBasedConnectRootManifestUrl(Service, Item);
}

std::string ContentServiceInfo::ManifestFileName() const {
    const std::string url = ManifestUrl();
    return url.substr(url.rfind('/') + 1);
}

std::string ContentServiceInfo::RootUrl() const {
    return BuildInfo::ServiceFileBasedConnectRootUrl(Service, Item);
}

}  // namespace tarnwick

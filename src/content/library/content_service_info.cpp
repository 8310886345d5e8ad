/*
 * Names a content service and its remote places, which the build configuration supplies, and lists
 * the fields of a manifest entry.
 */
#include "content/library/content_service_info.h"

#include "config/build_info.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

std::string ContentServiceInfo::Id() const {
    return EnumName(Service) + '-' + EnumName(Item);
}

std::string ContentServiceInfo::ManifestUrl() const {
    return BuildInfo::ServiceFileBasedConnectRootManifestUrl(Service, Item);
}

std::string ContentServiceInfo::ManifestFileName() const {
    const std::string url = ManifestUrl();
    // For "root/bundle/list.json" the last slash is at 11, so the name starts at 12. Without a
    // slash, npos + 1 wraps to 0 and the whole text is the name.
    return url.substr(url.rfind('/') + 1);
}

std::string ContentServiceInfo::RootUrl() const {
    return BuildInfo::ServiceFileBasedConnectRootUrl(Service, Item);
}

void AssetData::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("Size", Size);
    fields.Add("Hash", Hash);
    fields.Add("Required", Required);
    fields.Add("DeviceRequirements", DeviceRequirements);
    fields.Add("VersionId", VersionId);
    fields.Add("BuildId", BuildId);
}

}  // namespace tarnwick

#pragma once

#include <cstdint>
#include <string>

#include "config/build/build_enums.h"

namespace tarnwick {

class Fields;

/// The remote file service of one configured item.
struct ContentServiceInfo {
    ServiceId Service;
    ConfiguredItem Item;

    /// Such as "WendrixTesselPull-bundle".
    std::string Id() const;
    std::string ManifestUrl() const;
    std::string ManifestFileName() const;
    std::string RootUrl() const;

    friend auto operator<=>(const ContentServiceInfo&, const ContentServiceInfo&) = default;
};

/// One entry of a content manifest.
struct AssetData {
    std::string Name;
    std::int64_t Size = 0;
    /// The file's MD5 digest.
    std::string Hash;
    bool Required = true;
    /// The capabilities that a device needs for it, separated by ";".
    std::string DeviceRequirements;
    std::string VersionId;
    int BuildId = 0;

    /// The keys of a manifest's entry, in their order there.
    void Describe(Fields& fields);
};

}  // namespace tarnwick

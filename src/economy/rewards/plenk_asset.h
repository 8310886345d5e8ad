#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/enum_names.h"
#include "engine/reflect/json.h"

namespace tarnwick {

class Fields;

/// One entry of the publisher's asset catalogue. The local catalogue stores it under these names.
struct PlenkAsset {
    enum class DeploymentType { AssetTypeEmbedded, AssetTypeRequired, AssetTypeOptional, AssetTypePremium };

    static constexpr std::int64_t kFileSizeUnknown = 0;
    static constexpr const char* KVX_Undefined = "Undefined";

    std::string assetName;
    /// A whole number, as text.
    std::string assetVersion;
    std::string assetQuality;
    std::string userAssetType;
    std::string device;
    std::string fileName;
    std::string locale;
    std::string screenSize;
    std::int64_t sizeOnServer = 0;
    std::int64_t fileSizeUncompressed = 0;
    bool isArchive = false;
    bool isVerified = false;
    bool extractToSubdirectory = false;
    DeploymentType deploymentType = DeploymentType::AssetTypeEmbedded;
    bool isDownloaded = false;
    std::string url;

    /// From an entry of the catalogue's "data": texts as they are, other values in their text form, the sizes and
    /// flags converted. A missing key leaves the default.
    static PlenkAsset ReadFromDictionary(const Json::Object& entry);

    std::string ToString() const;
    void Describe(Fields& fields);
};
TARNWICK_ENUM(PlenkAsset::DeploymentType, AssetTypeEmbedded, AssetTypeRequired, AssetTypeOptional, AssetTypePremium);

}  // namespace tarnwick

#include "economy/rewards/plenk_asset.h"

#include <fmt/core.h>

#include "core/extensions/string_extensions.h"
#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

std::string TextOf(const Json::Object& entry, const std::string& key) {
    const Json* value = entry.Find(key);
    return value == nullptr ? std::string() : value->ToString();
}

/// A 32-bit number, or a text that holds one.
std::int64_t IntegerOf(const Json::Object& entry, const std::string& key) {
    const Json* value = entry.Find(key);
    if (value == nullptr || value->IsNull()) {
        return 0;
    }
    if (value->IsString()) {
        const std::optional<int> parsed = StringExtensions::TryParseInt(value->AsString());
        return parsed ? *parsed : throw value->Mismatch("a whole number");
    }
    return value->AsInt();
}

bool FlagOf(const Json::Object& entry, const std::string& key) {
    const Json* value = entry.Find(key);
    if (value == nullptr || value->IsNull()) {
        return false;
    }
    if (value->IsString()) {
        const std::string& text = value->AsString();
        if (text == "true" || text == "True") {
            return true;
        }
        return text == "false" || text == "False" ? false : throw value->Mismatch("true or false");
    }
    return value->AsBool();
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

PlenkAsset PlenkAsset::ReadFromDictionary(const Json::Object& entry) {
    PlenkAsset asset;
    asset.assetName = TextOf(entry, "asset");
    asset.assetVersion = TextOf(entry, "assetVersion");
    asset.assetQuality = TextOf(entry, "assetQuality");
    asset.userAssetType = TextOf(entry, "assetType");
    asset.device = TextOf(entry, "deviceModel");
    asset.fileName = TextOf(entry, "fileName");
    asset.screenSize = TextOf(entry, "screenSize");
    asset.sizeOnServer = IntegerOf(entry, "fileSize");
    asset.fileSizeUncompressed = IntegerOf(entry, "fileSizeUncompressed");
    asset.isArchive = FlagOf(entry, "archive");
    asset.extractToSubdirectory = FlagOf(entry, "extractToSubdirectory");
    asset.url = TextOf(entry, "url");
    return asset;
}

std::string PlenkAsset::ToString() const {
    return fmt::format(
        "KVXAsset [asset={}, ver={}, quality={}, type={}, device={}, name={}, size={}, sizeUncomp={}, language={}, "
        "screenSize={}, isArchive={}, extractToSubdirectory={}, isDownloaded={}, isVerified={}]",
        assetName, assetVersion, assetQuality, userAssetType, device, fileName, sizeOnServer, fileSizeUncompressed,
        locale, screenSize, Flag(isArchive), Flag(extractToSubdirectory), Flag(isDownloaded), Flag(isVerified));
}

void PlenkAsset::Describe(Fields& fields) {
    fields.Add("assetName", assetName);
    fields.Add("assetVersion", assetVersion);
    fields.Add("assetQuality", assetQuality);
    fields.Add("userAssetType", userAssetType);
    fields.Add("device", device);
    fields.Add("fileName", fileName);
    fields.Add("locale", locale);
    fields.Add("screenSize", screenSize);
    fields.Add("sizeOnServer", sizeOnServer);
    fields.Add("fileSizeUncompressed", fileSizeUncompressed);
    fields.Add("isArchive", isArchive);
    fields.Add("isVerified", isVerified);
    fields.Add("extractToSubdirectory", extractToSubdirectory);
    fields.Add("deploymentType", deploymentType);
    fields.Add("isDownloaded", isDownloaded);
    fields.Add("url", url);
}

}  // namespace tarnwick

/*
 * Builds configuration keys for the services and puts the values found there together into
 * addresses, texts, flags and time-outs. ServiceKey names the service and the item, and
 * ConnectionKey adds a section and one connection of that service. The parts of an address are in
 * the section connect, other values in the section data. The address functions build on each
 * other: protocol, host, port and root path first, then the app's name and platform path, then the
 * manifest's name.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "config/build_info.h"
#include "core/extensions/string_extensions.h"
#include "engine/log.h"

namespace tarnwick::BuildInfo {
namespace {

/// By `ServiceId`.
constexpr std::array kServiceWords{"wendrix-tessel-pull", "quillory-game-gateway", "quillory-game-killswitch", "svn",
                                   "plenk"};

// The enum value is the index into kServiceWords, so the words must keep the order of ServiceId. A
// value beyond the array makes at throw std::out_of_range.
std::string ServiceKey(ServiceId service, ConfiguredItem item, std::string_view rest) {
    return fmt::format("service.{}.{}.{}", kServiceWords.at(static_cast<std::size_t>(service)), EnumName(item), rest);
}

// For the service svn, the connection default, the section data and the name LocalRootPath, the
// key is service.svn., the item's name and then .data.default.LocalRootPath.
std::string ConnectionKey(ServiceId service, ConfiguredItem item, const std::string& connectId,
                          std::string_view section, std::string_view name) {
    // An empty id means the first connection in the list, so the order of IdList decides the
    // default and the list must hold at least one id.
    const std::string id = connectId.empty() ? ServiceConnectIdList(service, item).at(0) : connectId;
    return ServiceKey(service, item, fmt::format("{}.{}.{}", section, id, name));
}

// A wait shorter than a second fails on any slow network, and the player looks at "Loading." for as long as the
// longest wait, which is ample for a save to travel. 0 would mean no limit at all.
constexpr const char* kPinOfNoKey = "none: the pinning list cannot be read";

constexpr int kShortestTimeoutMs = 1'000;
constexpr int kLongestTimeoutMs = 10'000;

// What comes back is between 1,000 and 10,000 ms whatever is configured: 500 becomes 1,000, 0
// becomes 1,000 as well, and 30,000 becomes 10,000. A text that is no number gives 10,000 and a
// warning.
int GetTimeoutValue(const std::string& name) {
    const std::string text = ServiceDataValueAsString(ServiceId::QuilloryGameGateway, ConfiguredItem::app, name);
    const std::optional<int> milliseconds = StringExtensions::TryParseInt(text);
    if (!milliseconds) {
        Log::Warning("BuildInfo: the time-out {0} is no number, so {1} ms is used", name, kLongestTimeoutMs);
    }
    return std::clamp(milliseconds.value_or(kLongestTimeoutMs), kShortestTimeoutMs, kLongestTimeoutMs);
}

}  // namespace

TextList ServiceConnectIdList(ServiceId service, ConfiguredItem item) {
    return GetEnumerable(ServiceKey(service, item, "connect.IdList"));
}

std::string BuildServiceConnectProtocol(ServiceId service, ConfiguredItem item, const std::string& connectId) {
    return GetString(ConnectionKey(service, item, connectId, "connect", "Protocol"));
}

std::string BuildServiceConnectHostId(ServiceId service, ConfiguredItem item, const std::string& connectId) {
    return GetString(ConnectionKey(service, item, connectId, "connect", "HostId"));
}

std::string BuildServiceConnectHostPort(ServiceId service, ConfiguredItem item, const std::string& connectId) {
    return GetString(ConnectionKey(service, item, connectId, "connect", "HostPort"));
}

std::string BuildServiceConnectRootPath(ServiceId service, ConfiguredItem item, const std::string& connectId) {
    return GetString(ConnectionKey(service, item, connectId, "connect", "RootPath"));
}

// No slash is put in front of the root path, so RootPath has to bring its own. An empty port drops
// the colon too, while 8080 is written as :8080.
std::string ServiceAppBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const std::string& connectId) {
    const std::string port = BuildServiceConnectHostPort(service, item, connectId);
    return fmt::format("{}://{}{}{}", BuildServiceConnectProtocol(service, item, connectId),
                       BuildServiceConnectHostId(service, item, connectId), port.empty() ? "" : ":" + port,
                       BuildServiceConnectRootPath(service, item, connectId));
}

// The folders after the app's name follow the item's push flags, so the address changes with them.
std::string ServiceFileBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const std::string& connectId) {
    return ServiceAppBasedConnectRootUrl(service, item, connectId) + "/" + AppName() + "/" +
           AppBuildTargetPlatformSubPath(item);
}

// For an item whose provider has no manifest the address ends in the slash.
std::string ServiceFileBasedConnectRootManifestUrl(ServiceId service, ConfiguredItem item,
                                                   const std::string& connectId) {
    return ServiceFileBasedConnectRootUrl(service, item, connectId) + "/" +
           ConfiguredItemManifestFileName(item).value_or("");
}

std::string ServiceDataValueAsString(ServiceId service, ConfiguredItem item, const std::string& dataKey,
                                     const std::string& connectId) {
    return GetString(ConnectionKey(service, item, connectId, "data", dataKey));
}

bool ServiceDataValueAsBool(ServiceId service, ConfiguredItem item, const std::string& dataKey,
                            const std::string& connectId) {
    return GetBool(ConnectionKey(service, item, connectId, "data", dataKey));
}

TextList ServiceDataValueAsStringEnumerable(ServiceId service, ConfiguredItem item, const std::string& dataKey,
                                            const std::string& connectId) {
    return GetEnumerable(ConnectionKey(service, item, connectId, "data", dataKey));
}

TextList QuilloryGameGatewayCertificatePinningInfo() {
    // The key is built here and not by ServiceDataValueAsStringEnumerable, because the fallback
    // depends on whether the key exists: a key that is there gets the unmatched pin, and a missing
    // one gets no fallback.
    const std::string key =
        ConnectionKey(ServiceId::QuilloryGameGateway, ConfiguredItem::app, {}, "data", "CertificatePinningInfo");
    // A list that cannot be read must not switch pinning off. A pin that no key has refuses the gateway instead, and
    // the game plays offline.
    return GetEnumerable(key, Contains(key) ? std::optional<TextList>({kPinOfNoKey}) : std::nullopt);
}

bool QuilloryGameGatewayEnableCertificateExpirationCheck() {
    return ServiceDataValueAsBool(ServiceId::QuilloryGameGateway, ConfiguredItem::app,
                                  "EnableCertificateExpirationCheck");
}

int QuilloryGameGatewayRequestTimeoutMs() {
    return GetTimeoutValue("RequestTimeoutMs");
}

int QuilloryGameGatewayConnectTimeoutMs() {
    return GetTimeoutValue("ConnectTimeoutMs");
}

}  // namespace tarnwick::BuildInfo

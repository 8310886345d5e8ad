#pragma once

#include <map>
#include <string>
#include <vector>

// The places where a remote campaign service could override loaded values. No such service is connected: nothing
// notifies a receiver, and the override steps change nothing.
namespace tarnwick {

/// Holds values that remote resources may override.
class ISwrveResourceReceiver {
public:
    virtual ~ISwrveResourceReceiver() = default;
    virtual void OnSwrveResourcesUpdated() = 0;
};

/// A database that remote resources address by a type name.
class ISwrveDatabase {
public:
    virtual ~ISwrveDatabase() = default;
    virtual std::string ResourceType() const = 0;
};

namespace SwrveResourceType {

inline constexpr const char* DailyReward = "DailyReward";
inline constexpr const char* EnergyConsumable = "EnergyConsumable";
inline constexpr const char* EnergyPack = "EnergyPack";
inline constexpr const char* Gift = "Gift";
inline constexpr const char* InAppPurchase = "InAppPurchase";
inline constexpr const char* LocalNotification = "LocalNotification";
inline constexpr const char* SoftCurrency = "SoftCurrency";
inline constexpr const char* MopubAds = "MopubAds";

}  // namespace SwrveResourceType

namespace SwrveOverrideTypes {

inline constexpr const char* FlatData = "FlatData";
inline constexpr const char* ECSData = "ECSData";

}  // namespace SwrveOverrideTypes

/// Readers of a remote resource's attributes.
namespace SwrveUtils {

using Attributes = std::map<std::string, std::string>;

/// False when absent; throws for a text that is no flag.
bool IsResourceEnabled(const Attributes& attributes);
bool IsResourceAttributeEquals(const Attributes& attributes, const std::string& key, const std::string& value);
bool IsResourceTypeEquals(const Attributes& attributes, const std::string& value);
bool IsOverrideTypeEquals(const Attributes& attributes, const std::string& value);
bool IsGameplayModeTypeEquals(const Attributes& attributes, const std::string& value);
std::vector<std::string> GetCaseExclusionList(const Attributes& attributes);
/// Empty when absent.
std::string GetAttributeValue(const Attributes& attributes, const std::string& key);

}  // namespace SwrveUtils
}  // namespace tarnwick

/*
 * Reads single attributes of a remote resource from a map of texts, treating an absent one as
 * false, unequal or empty rather than as an error.
 */
#include "config/remote/swrve_resources.h"

#include <stdexcept>

#include "core/extensions/string_extensions.h"

namespace tarnwick::SwrveUtils {

bool IsResourceEnabled(const Attributes& attributes) {
    // An absent attribute yields a present `false`, not an empty optional, so only a text that
    // fails to parse reaches the throw.
    if (const auto enabled =
            attributes.contains("Enabled") ? StringExtensions::TryParseBool(attributes.at("Enabled")) : false) {
        return *enabled;
    }
    throw std::invalid_argument("The attribute \"Enabled\" is neither true nor false");
}

bool IsResourceAttributeEquals(const Attributes& attributes, const std::string& key, const std::string& value) {
    // An absent attribute equals nothing, not even an empty `value`.
    return attributes.contains(key) && attributes.at(key) == value;
}

bool IsResourceTypeEquals(const Attributes& attributes, const std::string& value) {
    return IsResourceAttributeEquals(attributes, "ResourceType", value);
}

bool IsOverrideTypeEquals(const Attributes& attributes, const std::string& value) {
    return IsResourceAttributeEquals(attributes, "OverrideType", value);
}

bool IsGameplayModeTypeEquals(const Attributes& attributes, const std::string& value) {
    return IsResourceAttributeEquals(attributes, "GameplayModeType", value);
}

std::vector<std::string> GetCaseExclusionList(const Attributes& attributes) {
    // Empty parts are dropped, so "a//b" gives two entries and an absent list gives none.
    return StringExtensions::SplitDroppingEmpty(GetAttributeValue(attributes, "CaseExclusionList"), "/");
}

std::string GetAttributeValue(const Attributes& attributes, const std::string& key) {
    return attributes.contains(key) ? attributes.at(key) : "";
}

}  // namespace tarnwick::SwrveUtils

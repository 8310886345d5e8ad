/*
 * Splits a number of seconds into hours, minutes and seconds and joins them with localized labels.
 * The labels are looked up through the localization manager and kept in the object, so later calls
 * reuse them.
 */
#include "localization/time_format_utils.h"

#include <fmt/format.h>

#include "frame/time/time_utils.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {
namespace {

constexpr int kMostMinutesShownWithSeconds = 9;

std::string LeadingUnit(int value, const std::string& label, bool variableLength) {
    if (!variableLength) {
        // Two digits are the least, not the most: 100 hours still print in full.
        return fmt::format("{:02}{} ", value, label);
    }
    return value < 1 ? "" : fmt::format("{}{} ", value, label);
}

}  // namespace

std::string TimeFormatUtils::FormatEpochTime(int timestamp, bool variableLength) {
    const std::string& hoursLabel = TextOf(_hoursString);
    const std::string& minutesLabel = TextOf(_minutesString);
    const std::string& secondsLabel = TextOf(_secondsString);
    if (timestamp == 0) {
        return "";
    }
    const int hours = timestamp / TimeUtils::kSecondsInAnHour;
    // Evaluated from left to right: 3725 leaves 125 seconds after the hour, which makes 2 minutes.
    const int minutes = timestamp % TimeUtils::kSecondsInAnHour / TimeUtils::kSecondsInAMinute;
    const int seconds = timestamp % TimeUtils::kSecondsInAMinute;

    std::string text =
        LeadingUnit(hours, hoursLabel, variableLength) + LeadingUnit(minutes, minutesLabel, variableLength);
    // In the variable form 599 gives "9m 59s" and 600 gives "10m ". Hours are tested too, or "1h
    // 5m " would gain seconds.
    if (!variableLength || (hours <= 0 && minutes <= kMostMinutesShownWithSeconds)) {
        text += fmt::format("{:02}{}", seconds, secondsLabel);
    }
    return text;
}

// Answers a reference to the stored text, so looking up one label does not disturb another.
const std::string& TimeFormatUtils::TextOf(Label& label) {
    // Until its table has loaded, a key answers itself.
    if (label.text.empty() || label.text == label.key) {
        label.text = _localizationManager->GetString(label.key);
    }
    return label.text;
}

}  // namespace tarnwick

#pragma once

#include <string>

#include "di/inject.h"

namespace tarnwick {

class IExtendedLocalizationManager;

/// Turns a number of seconds into the short localized text of a countdown.
class ITimeFormatUtils {
public:
    virtual ~ITimeFormatUtils() = default;

    /// The fixed form is "01h 02m 05s". The variable form drops units that are zero, and shows seconds only under ten
    /// minutes: "1h 2m " and "9m 05s". Zero gives an empty text.
    virtual std::string FormatEpochTime(int timestamp, bool variableLength) = 0;
};

/// Formats with the unit labels of the language in which they were first found.
class TimeFormatUtils : public Injectable, public ITimeFormatUtils {
public:
    std::string FormatEpochTime(int timestamp, bool variableLength) override;

private:
    struct Label {
        const char* key;
        std::string text;
    };

    const std::string& TextOf(Label& label);

    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Label _hoursString{"ID_TIMER_HOURS"};
    Label _minutesString{"ID_TIMER_MINUTES"};
    Label _secondsString{"ID_TIMER_SECONDS"};
};

}  // namespace tarnwick

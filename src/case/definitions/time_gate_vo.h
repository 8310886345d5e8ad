/*
 * Adds a duration to a cost, stored in minutes and converted to whole seconds on request.
 */
#pragma once

#include "profile/saved/currency_stack.h"

namespace tarnwick {

/// A wait, and the price of skipping it.
class TimeGateVO : public CostVO {
public:
    float TimeInMinutes = 0;

    void Describe(Fields& fields) override;

    // The cast drops any fraction of a second: 1.5 minutes give 90.
    int TimeInSeconds() const { return static_cast<int>(TimeInMinutes * kSecondsInAMinute); }
    void SetTimeInSeconds(int seconds) { TimeInMinutes = static_cast<float>(seconds) / kSecondsInAMinute; }
    void ApplyCostVO(const CostVO& cost) { Currencies = cost.Currencies; }

private:
    static constexpr float kSecondsInAMinute = 60;
};

}  // namespace tarnwick

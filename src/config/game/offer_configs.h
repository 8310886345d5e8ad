#pragma once

#include <string>

namespace tarnwick {

class Fields;

/// The texts of the rating popup.
struct RateThisAppVO {
    std::string Id;
    std::string TitleId;
    std::string NoButtonId;
    std::string YesButtonId;
    std::string AppleStoreId;

    void Describe(Fields& fields);
};

/// The concert event.
struct LumiraConcertVO {
    std::string Id;
    bool IsEventActive = false;
    int EnergyReward = 0;
    int DailyDuration = 0;  ///< Seconds.
    bool FirstWeekSpecialBehaviorEnabled = false;
    bool IsActiveMonday = false;
    bool IsActiveTuesday = false;
    bool IsActiveWednesday = false;
    bool IsActiveThursday = false;
    bool IsActiveFriday = false;
    bool IsActiveSaturday = false;
    bool IsActiveSunday = false;
    std::string VelmiraPromoAndroidURL;
    std::string VelmiraPromoAppleURL;

    void Describe(Fields& fields);
};

/// The starter-pack offer.
struct StarterPackVO {
    std::string Id;
    bool IsEventActive = false;
    int ShowPopupMaxCount = 0;
    int EnergyRemaining = 0;
    std::string ActivePack;      ///< The product's suffix in the purchase catalogue.
    float RebatePercentage = 0;  ///< A fraction: 0.5 is half price.

    void Describe(Fields& fields);
};

}  // namespace tarnwick

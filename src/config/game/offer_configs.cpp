/*
 * Lists the members of the offer configurations under their property names, so that generic code
 * can find, read and set them without knowing the type. The strings are the names that a lookup
 * uses, so they must change together with the documents.
 */
#include "config/game/offer_configs.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void RateThisAppVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("TitleId", TitleId);
    fields.Add("NoButtonId", NoButtonId);
    fields.Add("YesButtonId", YesButtonId);
    fields.Add("AppleStoreId", AppleStoreId);
}

void LumiraConcertVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("IsEventActive", IsEventActive);
    fields.Add("EnergyReward", EnergyReward);
    // In seconds, so two hours a day is 7200.
    fields.Add("DailyDuration", DailyDuration);
    fields.Add("FirstWeekSpecialBehaviorEnabled", FirstWeekSpecialBehaviorEnabled);
    // Each weekday has a flag of its own, false unless set.
    fields.Add("IsActiveMonday", IsActiveMonday);
    fields.Add("IsActiveTuesday", IsActiveTuesday);
    fields.Add("IsActiveWednesday", IsActiveWednesday);
    fields.Add("IsActiveThursday", IsActiveThursday);
    fields.Add("IsActiveFriday", IsActiveFriday);
    fields.Add("IsActiveSaturday", IsActiveSaturday);
    fields.Add("IsActiveSunday", IsActiveSunday);
    fields.Add("VelmiraPromoAndroidURL", VelmiraPromoAndroidURL);
    fields.Add("VelmiraPromoAppleURL", VelmiraPromoAppleURL);
}

void StarterPackVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("IsEventActive", IsEventActive);
    fields.Add("ShowPopupMaxCount", ShowPopupMaxCount);
    fields.Add("EnergyRemaining", EnergyRemaining);
    fields.Add("ActivePack", ActivePack);
    // A fraction despite its name: a quarter off is 0.25, not 25.
    fields.Add("RebatePercentage", RebatePercentage);
}

}  // namespace tarnwick

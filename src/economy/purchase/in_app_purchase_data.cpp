/*
 * Lists a product's settings as named fields, after those that the component base adds for itself.
 */
#include "economy/purchase/in_app_purchase_data.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void InAppPurchaseData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("packageSuffix", packageSuffix);
    fields.Add("showToKids", showToKids);
    fields.Add("showToAdults", showToAdults);
    fields.Add("isStarterPack", isStarterPack);
}

}  // namespace tarnwick

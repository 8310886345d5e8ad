/*
 * Fills the labels of two level-up popups, one with the amounts of a coin and buck gift, the other
 * with a localized line about energy. Each override calls the generic popup's version first and
 * then adds its own part.
 */
#include "economy/levels/level_up_popup.h"

#include <fmt/format.h>

#include "economy/levels/level_commands.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

void LevelUpPopupView_WendrixKeldrove::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("coinsLabel", coinsLabel);
    fields.Add("bucksLabel", bucksLabel);
}

void LevelUpPopupView_WendrixKeldrove::RefreshView() {
    GenericPopupView::RefreshView();
    // Both amounts come from the constants that the gift itself pays, so label and grant stay
    // equal; 50 coins read "+50".
    coinsLabel->SetText(fmt::format("+{}", RefillEnergyCommand::kCoins));
    bucksLabel->SetText(fmt::format("+{}", RefillEnergyCommand::kBucks));
}

void LevelUpPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("energyRefilledLabel", energyRefilledLabel);
}

void LevelUpPopupView::RefreshView() {
    GenericPopupView::RefreshView();
    energyRefilledLabel->SetText(LocalizationManager->GetString("ID_LEVELUP_ENERGYREFILLED"));
}

}  // namespace tarnwick

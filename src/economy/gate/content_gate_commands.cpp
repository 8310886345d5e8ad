/*
 * Keeps the waiting time of a gated case and shows its popup. The day the gate was raised lives in
 * the player's profile, and the days left go into the gate model, where the popup reads them. The
 * timer command must therefore run before the popup command, which doesn't work them out itself.
 */
#include "economy/gate/content_gate_commands.h"

#include <algorithm>

#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/gate/content_gate_model.h"
#include "frame/time/time_utils.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void UpdateContentGateTimerCommand::Execute() {
    int& dayRaised = _playerModel->Properties().LastContentGateTimeStamp;
    // Raised on day 100 with 3 unlock days, the gate opens on day 103. On day 101 WaitDays is 2,
    // and from day 103 on it is 0.
    const int dayOfOpening = dayRaised + _gameConfigDatabase->CommonConfig->ContentGateUnlockDays;
    const int today = TimeUtils::GetCurrentEpochTime(TimeGranularity::Days);
    _contentGateModel->WaitDays = dayRaised == 0 ? 0 : std::max(dayOfOpening - today, 0);
    if (_contentGateModel->WaitDays == 0) {
        // Writes through the reference into the profile. With the stamp at 0, neither a clock set
        // back nor a longer configured wait can shut the gate again.
        dayRaised = 0;
    }
}

void ShowContentGatePopupCommand::Execute() {
    const std::string& caseId = _playerModel->Properties().CaseGateLockCaseId;
    if (caseId.empty()) {
        return;
    }
    _contentGateModel->SetData(caseId, false);
    _popupManager->ShowNow(MakePopup({
        .AssetReference = PopupAssetReferences::ContentGatePopup,
        .Data = std::make_shared<GenericPopupModel>(
            _localizationManager->GetString("ID_NEWCASE_TITLE"),
            CompositeFormat(_localizationManager->GetString("ID_NEWCASE_BODY"), _contentGateModel->WaitDays)),
        .Id = PopupAssetReferences::ContentGatePopup.PopupId,
        .AllowCloseWhenClickingOutside = true,
    }));
}

void ExpireContentGateWaitTimeCommand::Execute() {
    _playerModel->Properties().LastContentGateTimeStamp = 0;
}

}  // namespace tarnwick

/*
 * Small commands around video ads: they start the service, renew the daily view counts, hide the
 * offer and build the error popup.
 */
#include "economy/ads/ads_commands.h"

#include "economy/ads/ads_service.h"
#include "frame/time/time_utils.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "profile/time_service_interface.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {
namespace {

constexpr const char* kAdsTimerId = "mopubAdsTimer";

}  // namespace

void InitializeAdServiceCommand::Execute() {
    _adsService->Init();
}

void UpdateMopubAdsTimerCommand::Execute() {
    // A missing timer counts as run out, so the first run also resets the counts. While the timer
    // runs, nothing changes.
    if (const auto timer = _timeService->GetTimer(kAdsTimerId); timer && !timer->IsComplete()) {
        return;
    }
    _timeService->RemoveTimer(kAdsTimerId);
    _timeService->SetAbsoluteTimer(kAdsTimerId, TimeUtils::GetTodaysMidnightEpochTime());
    _playerModel->Properties().ResetAdViewCounts();
    // Requested after the reset, so that the save can include the cleared counts.
    _requestSaveSignal->Dispatch();
}

void HideAdsContainerCommand::Execute() {
    _hideAdsContainerSignal->Dispatch();
}

PopupRequest AddMopubAdErrorPopupCommand::GetPayload() {
    PopupRequest popup = MakeMessagePopup("", Localized("ID_MOPUB_AD_ERROR"), {ClosingButton(Localized("ID_OK"))});
    popup->Id = "MopubAdErrorPopup";
    popup->Unique = true;
    return popup;
}

}  // namespace tarnwick

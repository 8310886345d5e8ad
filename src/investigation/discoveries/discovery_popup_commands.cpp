/*
 * Builds the popups that announce a newly found clue or crime scene. Each command fills in an
 * Announcement, and Announce turns it into a popup model and request, then shows, queues or skips
 * it. On every path the request is registered together with the component's Id, which ties the
 * popup to the component it announces.
 */
#include "investigation/discoveries/discovery_popup_commands.h"

#include "case/model/evidence_model_interfaces.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/investigation_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void DiscoveryPopupCommand::Announce(const ICaseComponentModel& component, const Announcement& announcement) {
    const ScriptableCaseComponentVO& definition = *component.CaseComponentVO();
    const auto model = std::make_shared<NewCaseComponentPopupModel>(
        _localizationManager->GetString(announcement.titleKey), _localizationManager->GetString(definition.NameKey),
        PopupButtons{ClosingButton(_localizationManager->GetString("ID_CONTINUE"), announcement.onContinue)},
        definition.Sprite.CachedAsset(), false, announcement.sound);
    model->Type = announcement.type;

    const PopupRequest popup = MakePopup({.AssetReference = PopupAssetReferences::NewCaseComponentPopup,
                                          .Data = model,
                                          .Id = announcement.payloadId,
                                          .AllowCloseWhenClickingOutside = announcement.closesOnTapOutside,
                                          .priority = announcement.priority});
    if (announcement.countsAsSeen) {
        // Registered before the close is reported, so that a listener to the close can already
        // match the popup to its component. The popup never enters the queue.
        _registerPopupPayloadSignal->Dispatch(popup, definition.Id);
        _popupManager->OnPopupClosed().Dispatch(popup);
        return;
    }
    if (announcement.startsQueue) {
        _popupManager->AddPopup(popup);
    } else {
        _popupManager->QueuePopup(popup);
    }
    _registerPopupPayloadSignal->Dispatch(popup, definition.Id);
}

// _showNow sets two things: true starts the queue with this popup and ignores taps outside, false
// queues it and lets such a tap close it. The game is paused before either. The Continue action
// holds the resume signal itself, not the command, so it does not depend on the command still
// existing.
void NewCluePopupCommand::Execute() {
    _pauseGameSignal->Dispatch();
    Announce(*_clue, {.type = NewCaseComponentPopupModel::CaseComponentType::Clue,
                      .titleKey = "ID_NEW_CLUE_POPUP_TITLE",
                      .sound = SoundEventNames::ClueFound,
                      .startsQueue = *_showNow,
                      .closesOnTapOutside = !*_showNow,
                      .onContinue = [resume = _resumeGameSignal.Shared()] { resume->Dispatch(); }});
}

void NewCrimeScenePopupCommand::Execute() {
    // Title and PayloadId are virtual, so a derived command changes the wording and id while
    // sharing this path. The fields left out keep their defaults: queued, priority 0, closable by
    // a tap outside.
    Announce(*_crimeScene, {.type = NewCaseComponentPopupModel::CaseComponentType::CrimeScene,
                            .titleKey = Title(),
                            .sound = SoundEventNames::NewCrimeScene,
                            .payloadId = PayloadId()});
}

}  // namespace tarnwick

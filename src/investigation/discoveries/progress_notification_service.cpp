/*
 * Turns state changes of one case model into popup signals, medals, a sound and save requests.
 * StartMonitoring subscribes to the model and to the injected signals; the handlers then note most
 * announcements in the model's pending lists and dispatch the signal for the popup. A register
 * signal ties a popup's payload to component ids, a medal or a reward. When that payload closes,
 * its entries leave the pending list and a save is requested.
 */
#include "investigation/discoveries/progress_notification_service.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "engine/audio/audio.h"
#include "profile/profile_signals.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

namespace {

// Keeps a pending list free of duplicates: adding "a" to {"a", "b"} leaves two entries, so
// announcing something twice does no harm.
template <class T>
void AddUnlessListed(std::vector<T>& list, const T& value) {
    if (std::ranges::count(list, value) == 0) {
        list.push_back(value);
    }
}

}  // namespace

// Records the source beside the subscription, so that StopMonitoring can undo it without naming
// each one. The source is kept as a raw pointer and must outlive the monitoring.
template <class Source, class Callback>
void ProgressNotificationService::Listen(Source& source, Callback callback) {
    source.Add(this, callback);
    _sources.push_back(&source);
}

void ProgressNotificationService::StartMonitoring(std::shared_ptr<ICaseModel> caseModel) {
    using Self = ProgressNotificationService;
    // Starting twice must not leave two subscriptions on a source. The parameter holds its own
    // share of the model, so a restart with the same case does not lose it.
    StopMonitoring();
    _caseModel = std::move(caseModel);
    Listen(_caseModel->CaseChangedSignal, &Self::OnCaseChanged);
    Listen(_caseModel->CrimeSceneStateChangedSignal, &Self::OnStateChanged);
    Listen(_caseModel->SuspectStateChangedSignal, &Self::OnStateChanged);
    Listen(_caseModel->TraitStateChangedSignal, &Self::OnStateChanged);
    Listen(_caseModel->NestedCaseComponentStateChangedSignal, &Self::OnNestedStateChanged);
    Listen(_caseModel->ForensicsClueStateChangedSignal, &Self::OnStateChanged);
    Listen(_caseModel->LaboratoryClueStateChangedSignal, &Self::OnStateChanged);
    // `StarsAttained` is registered directly and not through Listen, so it is missing from
    // `_sources` and StopMonitoring has to unregister it by name.
    _caseModel->StarsAttained.Register(this, &Self::CheckForGold);

    Listen(*_forceModelNofiticationSignal, &Self::AnnounceAgain);
    Listen(*_forceNestedModelNofiticationSignal, &Self::AnnounceNested);
    Listen(*_forceMedalNotificationSignal, &Self::AnnounceMedal);
    Listen(*_additionalInvestigationCompletedSignal, &Self::OnAdditionalInvestigationCompleted);
    Listen(*_suspectAccusationCompleteSignal, [this](bool isCulprit, const auto&) { OnAccusationComplete(isCulprit); });
    // Several ids may pile up under one payload. Medals and rewards use emplace, which keeps the
    // first value if a payload is reported twice.
    Listen(*_registerComponentPopupSignal,
           [this](const Popup& popup, const std::string& id) { _componentPopups[popup].push_back(id); });
    Listen(*_registerMedalPopupSignal,
           [this](const Popup& popup, MedalType medal) { _medalPopups.emplace(popup, medal); });
    Listen(*_registerRewardPopupSignal, [this](const Popup& popup, const std::shared_ptr<RewardData>& reward) {
        _rewardPopups.emplace(popup, reward);
    });
    Listen(_popupManager->OnPopupClosed(), &Self::OnPopupClosed);
}

void ProgressNotificationService::StopMonitoring() {
    // The loop comes before the model is let go, because some of the sources are members of it.
    // The exchange leaves the list empty, so a second call finds nothing to do.
    for (EventBase* source : std::exchange(_sources, {})) {
        source->RemoveAll(this);
    }
    if (const auto caseModel = std::exchange(_caseModel, nullptr)) {
        caseModel->StarsAttained.Unregister(this, &ProgressNotificationService::CheckForGold);
    }
}

void ProgressNotificationService::OnCaseChanged() {
    _caseProgressionChangedSignal->Dispatch(_caseModel);
    _requestSaveSignal->Dispatch();
}

void ProgressNotificationService::OnStateChanged(const Component& component, bool wasUnknown) {
    if (wasUnknown) {
        Announce(component);
    } else if (component->As<ILaboratoryClueModel>() && component->StateValue() == CaseComponentState::Ready) {
        Audio::Get().PlaySound(SoundEventNames::ClueAnalysisFinished);
    }
}

void ProgressNotificationService::OnNestedStateChanged(const Component& parent, const Component& child,
                                                       bool wasUnknown) {
    if (wasUnknown) {
        AnnounceNested(parent, child);
    }
}

void ProgressNotificationService::Announce(const Component& component) {
    // The first type that fits decides. A suspect without traits gets no suspect popup and falls
    // through to the later tests.
    if (const auto scene = component->As<ICrimeSceneModel>()) {
        Remember(*scene);
        if (scene->VO().GameplayModeType == GameplayModeType::HiddenObjectClassic) {
            _newCrimeScenePopupSignal->Dispatch(scene);
        } else {
            _newGameTypePopupSignal->Dispatch(scene);
        }
    } else if (const auto suspect = component->As<ISuspectModel>(); suspect && !suspect->TraitModels().empty()) {
        Remember(*suspect);
        _newSuspectPopupSignal->Dispatch(suspect);
    } else if (component->As<ITraitModel>()) {
        Remember(*component);
        _newCaseTraitPopupSignal->Dispatch();
    } else if (const auto clue = component->As<IClueModel>(); clue && !_caseModel->IsClueInACrimeScene(*clue)) {
        // A clue in a crime scene is announced by the game in which it is found.
        Remember(*clue);
        _newCluePopupSignal->Dispatch(clue, false);
    }
}

void ProgressNotificationService::AnnounceAgain(const Component& component) {
    // What the story revealed while the case was opening has its popup already.
    const bool hasPopup = std::ranges::any_of(_componentPopups, [&](const auto& entry) {
        return std::ranges::count(entry.second, component->CaseComponentVOIdentifier()) > 0;
    });
    if (hasPopup) {
        // The replay has emptied the pending list, so the id has to go back on it even though no
        // second popup is asked for.
        Remember(*component);
    } else {
        Announce(component);
    }
}

void ProgressNotificationService::AnnounceNested(const Component& parent, const Component& child) {
    const auto suspect = parent->As<ISuspectModel>();
    const auto trait = child->As<ITraitModel>();
    // Nothing is remembered here: the replay finds a suspect's traits by their state, not through
    // a pending list.
    if (suspect && trait && _caseModel->IsTraitUnlocked(trait->VO())) {
        _newSuspectTraitPopupSignal->Dispatch(suspect);
    }
}

void ProgressNotificationService::Remember(const ICaseComponentModel& component) {
    AddUnlessListed(_caseModel->PendingUnlockPopupVOIds, component.CaseComponentVOIdentifier());
}

void ProgressNotificationService::OnAccusationComplete(bool isCulprit) {
    if (isCulprit) {
        Award(MedalType::Bronze);
        AnnounceMedal(MedalType::Bronze);
        _achievementSolveCaseSignal->Dispatch();
    }
}

void ProgressNotificationService::OnAdditionalInvestigationCompleted() {
    if (_caseModel->HighestMedalObtained == MedalType::Bronze) {
        Award(MedalType::Silver);
        _caseCompletePopupSignal->Dispatch();
        _achievementCompleteCaseSignal->Dispatch();
        AnnounceMedal(MedalType::Silver);
        // The last star may have come while the medal was still bronze, when CheckForGold did
        // nothing, so the test is made again now that silver is held.
        CheckForGold();
    }
}

void ProgressNotificationService::CheckForGold() {
    // With a maximum of 15 stars, reaching 15 at bronze awards nothing; at silver it awards gold,
    // after which further calls fail the second test.
    if (_caseModel->StarsAttained.GetValue() == _caseModel->VO().MaxStars &&
        _caseModel->HighestMedalObtained == MedalType::Silver) {
        Award(MedalType::Gold);
        AnnounceMedal(MedalType::Gold);
    }
}

void ProgressNotificationService::Award(MedalType medal) {
    _caseModel->HighestMedalObtained = medal;
    _requestSaveSignal->Dispatch();
}

void ProgressNotificationService::AnnounceMedal(MedalType medal) {
    // Bronze waits in the queue until the trial and the confession are over.
    _newMedalPopupSignal->Dispatch(medal, medal != MedalType::Bronze);
    AddUnlessListed(_caseModel->PendingMedalPopups, medal);
}

void ProgressNotificationService::OnPopupClosed(const Popup& popup) {
    std::size_t settled = 0;
    // A payload is looked up as a component, then a medal, then a reward, and extract takes its
    // entry out of the map. Two ids that are both still pending make `settled` 2; a popup that
    // matches nothing leaves it 0, and no save is requested.
    if (const auto ids = _componentPopups.extract(popup)) {
        for (const std::string& id : ids.mapped()) {
            settled += std::erase(_caseModel->PendingUnlockPopupVOIds, id);
        }
    } else if (const auto medal = _medalPopups.extract(popup)) {
        _newMedalPopupDismissedSignal->Dispatch();
        settled = std::erase(_caseModel->PendingMedalPopups, medal.mapped());
    } else if (const auto reward = _rewardPopups.extract(popup)) {
        settled = std::erase(_caseModel->PendingRewardPopups, reward.mapped());
    }
    if (settled > 0) {
        _requestSaveSignal->Dispatch();
    }
}

}  // namespace tarnwick

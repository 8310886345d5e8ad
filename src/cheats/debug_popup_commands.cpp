/*
 * Picks sample content from the selected case and sends it through the popup signals, so that a
 * popup can be seen without playing up to it. The shared Execute() calls the subclass's
 * DispatchSignal() and then starts the popup manager. Commands that need a model take the first
 * match and treat a missing case like an empty list. The two trait commands also change the case's
 * state before they dispatch.
 */
#include "cheats/debug_popup_commands.h"

#include "case/definitions/evidence_vos.h"
#include "case/model/case_model_interface.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "profile/saved/currency_stack.h"
#include "profile/saved/medal_type.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

// An upper limit only: a suspect with a single trait gets that one made available.
constexpr std::size_t kSuspectTraitsShown = 2;

}  // namespace

// The signal goes first, so that what its handlers queue is there when the manager shows. Show()
// runs even if nothing was dispatched.
void DebugPopupCommand<>::Execute() {
    DispatchSignal();
    _popupManager->Show();
}

std::shared_ptr<ICaseModel> DebugPopupCommand<>::CaseModel() const {
    return _gameModel->SelectedCase();
}

Signal<std::shared_ptr<IClueModel>, bool>& DebugCluePopupCommand::PopupSignal() {
    return *_typedSignal;
}

std::shared_ptr<IClueModel> DebugCluePopupCommand::GetModel() {
    const auto caseModel = CaseModel();
    // A null case becomes an empty list, so the one check below covers both no case and no clues.
    const auto clues = caseModel ? caseModel->GetForensicsClueModels() : ModelList<IForensicsClueModel>();
    return clues.empty() ? nullptr : clues.front();
}

Signal<std::shared_ptr<ICrimeSceneModel>>& DebugCrimeScenePopupCommand::PopupSignal() {
    return *_typedSignal;
}

std::shared_ptr<ICrimeSceneModel> DebugCrimeScenePopupCommand::GetModel() {
    if (const auto caseModel = CaseModel()) {
        for (const auto& scene : caseModel->GetCrimeSceneModels()) {
            if (Wanted(*scene)) {
                return scene;
            }
        }
    }
    return nullptr;
}

// The bonus command negates this test, so each scene belongs to exactly one of the two commands.
bool DebugCrimeScenePopupCommand::Wanted(const ICrimeSceneModel& scene) const {
    return scene.VO().GameplayModeType == GameplayModeType::HiddenObjectClassic;
}

bool DebugBonusCrimeScenePopupCommand::Wanted(const ICrimeSceneModel& scene) const {
    return !DebugCrimeScenePopupCommand::Wanted(scene);
}

Signal<std::shared_ptr<ISuspectModel>>& DebugSuspectPopupCommand::PopupSignal() {
    return *_typedSignal;
}

std::shared_ptr<ISuspectModel> DebugSuspectPopupCommand::GetModel() {
    const auto caseModel = CaseModel();
    const auto suspects = caseModel ? caseModel->GetSuspectModels() : ModelList<ISuspectModel>();
    return suspects.empty() ? nullptr : suspects.front();
}

Signal<std::shared_ptr<ISuspectModel>>& DebugSuspectTraitPopupCommand::PopupSignal() {
    return *_typedSignal;
}

std::shared_ptr<ISuspectModel> DebugSuspectTraitPopupCommand::GetModel() {
    const auto caseModel = CaseModel();
    const auto suspects = caseModel ? caseModel->GetSuspectModels() : ModelList<ISuspectModel>();
    if (suspects.empty()) {
        return nullptr;
    }
    const auto& suspect = suspects.front();
    // The popup lists the traits that are known and not yet completed.
    const auto& traits = suspect->TraitModels();
    // Sets the state whatever it was before, so a completed trait goes back to available. With
    // five traits the loop stops after index 1, with one after index 0.
    for (std::size_t index = 0; index < std::min(traits.size(), kSuspectTraitsShown); ++index) {
        traits[index]->State.SetValue(CaseComponentState::Available);
    }
    return suspect;
}

// The signal carries no model, so it is dispatched even when there is no case or the case has no
// traits.
void DebugCaseTraitPopupCommand::DispatchSignal() {
    if (const auto caseModel = CaseModel()) {
        if (const auto traits = caseModel->GetTraitModels(); !traits.empty()) {
            traits.front()->State.SetValue(CaseComponentState::Available);
        }
    }
    _typedSignal->Dispatch();
}

// Three dispatches come before the single Show() in Execute().
void DebugMedalsPopupCommand::DispatchSignal() {
    for (const MedalType medal : {MedalType::Bronze, MedalType::Silver, MedalType::Gold}) {
        _newMedalPopupSignal->Dispatch(medal, true);
    }
}

// Both items travel in one RewardData, so the signal is dispatched once.
void DebugRewardsPopupCommand::DispatchSignal() {
    _newRewardPopupSignal->Dispatch(std::make_shared<RewardData>(
        std::vector<TransactionItemVO>{{.currencyType = CurrencyType::Soft, .amount = 10},
                                       {.currencyType = CurrencyType::EnergyConsumableLarge, .amount = 5}}));
}

}  // namespace tarnwick

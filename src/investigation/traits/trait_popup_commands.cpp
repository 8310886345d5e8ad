/*
 * Queues a popup that announces newly discovered traits, for the culprit and, through overrides,
 * for a suspect. Execute splits the known traits into new and seen by their state, builds the
 * model and either queues a popup or refreshes the one already waiting under the same id. Closing
 * it sets the traits to Completed, which keeps them from being announced again. New culprit traits
 * also trigger a signal for each suspect who shares one.
 */
#include "investigation/traits/trait_popup_commands.h"

#include <fmt/format.h>
#include <algorithm>

#include "case/model/case_model_interface.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/traits/trait_popup.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

bool IsSeen(const ITraitModel& trait) {
    return trait.StateValue() == CaseComponentState::Completed;
}

ModelList<ITraitModel> RevealedTraitsOf(const ISuspectModel& suspect) {
    return suspect.GetMatchingTraits(CaseComponentState::Available, false);
}

}  // namespace

void NewCaseTraitPopupCommand::Execute() {
    Traits known = GetKnownTraits();
    // Sorted before the split, so new and seen traits are ordered by the same rule; traits that
    // compare equal keep the order they came in.
    std::ranges::stable_sort(known, [](const auto& a, const auto& b) { return std::is_lt(a->CompareTo(*b)); });
    const Traits newTraits = *ListOf(known, std::not_fn(IsSeen));
    if (newTraits.empty()) {
        return;
    }
    // Suppose trait A waits in the queue when B is found: A is still not Completed, so newTraits
    // holds both, and the waiting popup's data is replaced with A and B. One popup then tells of
    // the two.
    const PopupRequest queued = _popupManager->GetFirstPayloadForId(PayloadId());
    const PopupRequest payload = queued ? queued
                                        : MakePopup({.AssetReference = PopupAssetReferences::TraitPopup,
                                                     .Id = PayloadId(),
                                                     .AllowCloseWhenClickingOutside = true,
                                                     .priority = PopupPriority()});
    payload->Data = CreateModel(newTraits, *ListOf(known, IsSeen));
    RegisterPayload(payload, newTraits);
    // A reused request was queued with its completion handler the first time, so it must not be
    // queued again.
    ProcessPopupPayload(payload, !queued);
    ShowRelatedUnlocks(newTraits);
}

std::shared_ptr<TraitPopupModel> NewCaseTraitPopupCommand::CreateModel(const Traits& newTraits,
                                                                       const Traits& seenTraits) const {
    // A list of one is no list: a single trait is named without a bullet.
    std::vector<std::string> lines;
    for (const auto& trait : newTraits) {
        lines.push_back(newTraits.size() > 1 ? GetBulletpointForm(trait->VO())
                                             : _localizationManager->GetString(trait->VO().NameKey));
    }
    auto model = std::make_shared<TraitPopupModel>(
        _localizationManager->GetString(TitleKey(newTraits.size() > 1)), fmt::to_string(fmt::join(lines, "\n")),
        PopupButtons{ClosingButton(_localizationManager->GetString("ID_CONTINUE"))}, GetPictureSprite());
    if (const std::string key = PictureCaptionKey(); !key.empty()) {
        model->PictureCaption = _localizationManager->GetString(key);
    }
    // IsNew is read from the state, so the model has to be built before SetTraitsCompleted runs,
    // or no button would glow.
    for (const Traits& traits : {newTraits, seenTraits}) {
        for (const auto& trait : traits) {
            model->traitPopupButtonModels.push_back(
                std::make_shared<TraitPopupButtonModel>(_localizationManager->GetString(GetInfoPopupKey(trait->VO())),
                                                        trait->VO().Sprite.CachedAsset(), !IsSeen(*trait)));
        }
    }
    return model;
}

std::string NewCaseTraitPopupCommand::GetBulletpointForm(const TraitVO& trait) const {
    return fmt::format("{} {}", _localizationManager->GetString("ID_BULLETPOINT"),
                       _localizationManager->GetString(trait.NameKey));
}

void NewCaseTraitPopupCommand::ProcessPopupPayload(const PopupRequest& payload, bool isNewPayload) {
    if (FakeClosedPopup()) {
        _popupManager->OnPopupClosed().Dispatch(payload);
        SetTraitsCompleted();
    } else if (isNewPayload) {
        _popupManager->QueuePopup(payload).Then(this, &NewCaseTraitPopupCommand::SetTraitsCompleted);
    }
}

void NewCaseTraitPopupCommand::SetTraitsCompleted() {
    // The known traits are fetched again rather than remembered from Execute, so those that joined
    // the waiting popup later are completed too.
    for (const auto& trait : GetKnownTraits()) {
        trait->State.SetValue(CaseComponentState::Completed);
    }
}

std::string NewCaseTraitPopupCommand::TitleKey(bool plural) const {
    return plural ? "ID_NEW_CULPRIT_TRAITS_POPUP_TITLE" : "ID_NEW_CULPRIT_TRAIT_POPUP_TITLE";
}

auto NewCaseTraitPopupCommand::GetKnownTraits() const -> Traits {
    return *ListOf(_caseModel->GetTraitModels(), IsKnown);
}

void NewCaseTraitPopupCommand::RegisterPayload(const PopupRequest& payload, const Traits& newTraits) {
    for (const auto& trait : newTraits) {
        _registerPopupPayloadSignal->Dispatch(payload, trait->CaseComponentVOIdentifier());
    }
}

void NewCaseTraitPopupCommand::ShowRelatedUnlocks(const Traits& newTraits) {
    constexpr auto kId = &ITraitModel::CaseComponentVOIdentifier;
    for (const auto& suspect : _caseModel->GetSuspectModels()) {
        const Traits revealed = RevealedTraitsOf(*suspect);
        // Ids are compared, so the two lists need not share model objects. A suspect who reveals B
        // and C when A and B are new gets one signal, however many traits match.
        if (std::ranges::find_first_of(revealed, newTraits, {}, kId, kId) != revealed.end()) {
            _newSuspectTraitPopupSignal->Dispatch(suspect);
        }
    }
}

std::string NewSuspectTraitPopupCommand::PayloadId() const {
    // The id carries the suspect, so popups of different suspects do not merge, while later traits
    // of the same one join its waiting popup.
    return "SuspectTraitPopup-" + _suspect->CaseComponentVOIdentifier();
}

std::string NewSuspectTraitPopupCommand::TitleKey(bool plural) const {
    return plural ? "ID_NEW_SUSPECT_TRAITS_POPUP_TITLE" : "ID_NEW_SUSPECT_TRAIT_POPUP_TITLE";
}

bool NewSuspectTraitPopupCommand::FakeClosedPopup() const {
    return !_playerModel->Properties().IsTutorialCompleted();
}

auto NewSuspectTraitPopupCommand::GetKnownTraits() const -> Traits {
    // A trait revealed on the suspect stays out until the case has it unlocked as well, so the
    // popup does not run ahead of what is known of the culprit.
    return *ListOf(RevealedTraitsOf(*_suspect),
                   [this](const ITraitModel& trait) { return _caseModel->IsTraitUnlocked(trait.VO()); });
}

std::shared_ptr<Sprite> NewSuspectTraitPopupCommand::GetPictureSprite() const {
    return _suspect->VO().Sprite.CachedAsset();
}

std::string NewSuspectTraitPopupCommand::PictureCaptionKey() const {
    return _suspect->VO().NameKey;
}

}  // namespace tarnwick

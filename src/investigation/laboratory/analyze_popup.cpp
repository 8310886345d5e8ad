/*
 * Shows the popup that counts a running analysis down and offers to finish it at once for hard
 * currency. The command builds the popup's model with two buttons, one that pays and one that
 * continues, and the view picks a different prefab for the paying one. The popup view polls the
 * clue's timer on each update, while the paying button is redrawn when the clue signals a new
 * price. Both views read the same clue model, so time and price need no copying between them. When
 * the timer completes by itself, the paying button is disabled and loses its price.
 */
#include "investigation/laboratory/analyze_popup.h"

#include <fmt/format.h>

#include "case/model/evidence_model_interfaces.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/time_format_utils.h"
#include "profile/saved/currency_names.h"
#include "profile/saved/timer_model.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {
AnalyzePopupModel::AnalyzePopupModel(std::string title, std::string description, PopupButtons buttons,
                                     std::shared_ptr<ILaboratoryClueModel> clue)
    : GenericPopupModel(std::move(title), std::move(description), std::move(buttons), clue->VO().Sprite.CachedAsset()),
      LaboratoryClueModel(std::move(clue)) {}

void AnalyzePopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("textTimer", textTimer);
    fields.Add("buyoutButtonPrefab", buyoutButtonPrefab);
    fields.Add("visualTimerImage", visualTimerImage);
}

void AnalyzePopupView::RefreshView() {
    GenericPopupView::RefreshView();
    RefreshTimer();
}

// Runs on each update, so it has to put up with a view that is not initialised yet, other data, or
// a clue without a timer.
void AnalyzePopupView::RefreshTimer() {
    const auto model = Data().As<AnalyzePopupModel>();
    if (!Initialized() || !model || !model->LaboratoryClueModel->Timer()) {
        return;
    }
    const ILaboratoryClueModel& clue = *model->LaboratoryClueModel;
    textTimer->SetText(clue.TimerProgress() < 1 ? TimeFormatUtils->FormatEpochTime(clue.Timer()->TimeRemaining(), true)
                                                : LocalizationManager->GetString("ID_READY"));
    // The image empties as the analysis advances: at a progress of 0.25 it is still 0.75 full.
    visualTimerImage->SetFillAmount(1 - clue.TimerProgress());
}

auto AnalyzePopupView::CreatePrefabFactory(const std::shared_ptr<Template>& prefab) -> ButtonPrefabFactory {
    // The model's type decides the prefab. Both templates are captured by value, so the factory
    // shares their ownership and does not reach back into the view.
    return [prefab, buyout = buyoutButtonPrefab](const GenericPopupButtonModel& model) {
        return Instantiate(dynamic_cast<const AnalyzePopupButtonModel*>(&model) ? buyout : prefab);
    };
}

void AnalyzePopupButtonView::Describe(Fields& fields) {
    GenericPopupButtonView::Describe(fields);
    fields.Add("TaskButtonView", TaskButtonView);
    fields.Add("priceGroup", priceGroup);
    fields.Add("currencyAnimationTarget", currencyAnimationTarget);
}

void AnalyzePopupButtonView::Init() {
    GenericPopupButtonView::Init();
    // The task button writes the price, so the model's label stays off the button.
    buttonText = {};
    // A clue may have no timer, in which case there is no completion to wait for.
    if (const auto& timer = Clue()->Timer()) {
        timer->OnCompleted.Add(this, &AnalyzePopupButtonView::OnTimerCompleted);
    }
}

// After OnTimerCompleted the task button is gone, and a late price change then ends at this check.
void AnalyzePopupButtonView::RefreshView() {
    if (Initialized() && TaskButtonView) {
        TaskButtonView->SetData(TaskType::AnalyzeClue, CaseComponentState::Active, CurrencyType::Hard,
                                Clue()->AnalysisCost());
    }
}

const std::shared_ptr<ILaboratoryClueModel>& AnalyzePopupButtonView::Clue() const {
    return Data().Get<AnalyzePopupButtonModel>().LaboratoryClueModel;
}

void AnalyzePopupButtonView::OnTimerCompleted() {
    button->Interactable = false;
    priceGroup->SetActive(false);
    // The reference is emptied before the object is destroyed, so that RefreshView cannot reach a
    // task button on its way out.
    if (const auto taskButton = std::exchange(TaskButtonView, {})) {
        taskButton->Destroy();
    }
}

void AnalyzePopupMediator::PostConstruct() {
    // RefreshTimer needs the formatter as soon as a clue with a timer is shown, so it is handed
    // over before the base class goes on.
    _popup->TimeFormatUtils = _timeFormatUtils.Shared();
    GenericPopupMediator::PostConstruct();
}

void AnalyzePopupButtonMediator::OnRegister() {
    _button->Clue()->AnalysisCostChangedSignal.Add(this, [this] { _button->RefreshView(); });
}

void AnalyzePopupButtonMediator::OnButtonClicked() {
    // The analysis may have finished while the popup was open; then nothing is charged. The flight
    // is registered before the buyout is dispatched, with the price and button position of this
    // moment.
    if (const auto clue = _button->Clue(); clue->TimerProgress() < 1) {
        _currencyAnimationService->RegisterForTransaction(clue->AnalysisCost(), CurrencyType::Hard,
                                                          TransactionType::Debit,
                                                          _button->currencyAnimationTarget->transform.Position());
        _buyoutLaboratoryClueAnalysisSignal->Dispatch(clue, false);
    }
    // Runs in both cases, so that a click too late to pay is still handled like that of other
    // buttons.
    GenericPopupButtonMediator::OnButtonClicked();
}

// Has to name the same asset as ShowAnalyzeCluePopupCommand, or loading it ahead would gain
// nothing.
const AssetReferenceVO& PreloadAnalyzePopupCommand::Popup() const {
    return PopupAssetReferences::AnalyzePopup;
}

void ShowAnalyzeCluePopupCommand::Execute() {
    const auto text = [this](const std::string& key) { return _localizationManager->GetString(key); };
    const int price = _clue->AnalysisCost();
    const std::string instant =
        fmt::format("{} ({} {})", text("ID_INSTANT"), price,
                    text(CurrencyTypeExtensions::GetLocalizationKey(CurrencyType::Hard, price > 1)));
    // The label keeps the price from the moment of opening, but the button view leaves it off and
    // shows the current one. This button carries no callback, since its mediator does the paying.
    PopupButtons buttons{std::make_shared<AnalyzePopupButtonModel>(instant, _clue.Shared(), true),
                         ClosingButton(text("ID_CONTINUE"), {this, &ShowAnalyzeCluePopupCommand::OnContinue})};
    _popupManager->ShowNow(MakePopup({
        .AssetReference = PopupAssetReferences::AnalyzePopup,
        .Data =
            std::make_shared<AnalyzePopupModel>("", text("ID_ANALYSIS_POPUP_BODY"), std::move(buttons), _clue.Shared()),
        .Id = PopupAssetReferences::AnalyzePopup.PopupId,
        .Unique = true,
        .AllowCloseWhenClickingOutside = true,
    }));
}

// Progress is read again at the click, because the analysis may have finished since the popup
// opened. If it is still running the tracker is shown; otherwise the clue is selected so that its
// result can be dealt with.
void ShowAnalyzeCluePopupCommand::OnContinue() {
    if (_clue->TimerProgress() < 1) {
        _showTrackerSignal->Dispatch();
    } else {
        _selectLaboratoryClueSignal->Dispatch(_clue.Shared());
    }
}

}  // namespace tarnwick

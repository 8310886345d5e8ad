/*
 * Draws the gate's popup and handles its one purchase button. The mediator copies the wait from
 * the gate model into the view, which shows either a countdown with a price or a ready state. A
 * click then unlocks the case for free, takes payment first, or closes the popup with a note in
 * the model that the player lacks bucks. Closing may remove the mediator, so whatever is needed
 * afterwards is fetched beforehand.
 */
#include "economy/gate/content_gate_popup.h"

#include "case/case_signals.h"
#include "economy/gate/content_gate_model.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/native/local_notification_service_interface.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

void ContentGatePopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("FriendsSection", FriendsSection).Optional();
    fields.Add("FacebookLogInContainer", FacebookLogInContainer).Optional();
    fields.Add("FacebookFindFriendsContainer", FacebookFindFriendsContainer).Optional();
    fields.Add("FacebookButtonText", FacebookButtonText).Optional();
    fields.Add("FriendsButtonText", FriendsButtonText);
    fields.Add("PurchaseButtonCostImage", PurchaseButtonCostImage);
    fields.Add("PurchaseButton", PurchaseButton);
    fields.Add("WaitDescriptionText", WaitDescriptionText);
    fields.Add("WaitTimerText", WaitTimerText);
    fields.Add("PurchaseButtonText", PurchaseButtonText);
    fields.Add("PurchaseButtonCostText", PurchaseButtonCostText);
    fields.Add("CostVO", CostVO);
}

// Only stores the values. They show at the next RefreshView.
void ContentGatePopupView::SetData(int waitDays, bool hasSocialFeatures) {
    _waitDays = waitDays;
    _hasSocialFeatures = hasSocialFeatures;
}

void ContentGatePopupView::RefreshView() {
    GenericPopupView::RefreshView();
    RenderSocialFeatures();
    RenderContentGateWait();
}

void ContentGatePopupView::RenderText(const Ref<Text>& label, const std::string& text) {
    if (label) {
        // Empty text hides the label and other text shows it again, so one call serves both
        // states. A missing label is skipped.
        label->SetActive(!text.empty());
        label->SetText(text);
    }
}

void ContentGatePopupView::RenderSocialFeatures() {
    for (const Ref<SceneObject>& section : {FriendsSection, FacebookLogInContainer, FacebookFindFriendsContainer}) {
        if (section) {
            section->SetActive(_hasSocialFeatures);
        }
    }
    RenderText(FacebookButtonText, _hasSocialFeatures ? LocalizationManager->GetString("ID_SETTINGS_FBLOGIN") : "");
    for (const Ref<Text>& label : FriendsButtonText) {
        RenderText(label, _hasSocialFeatures ? LocalizationManager->GetString("ID_NEWCASE_ASKFRIENDS") : "");
    }
}

void ContentGatePopupView::RenderContentGateWait() {
    PurchaseButtonCostImage->SetActive(_waitDays > 0);
    if (_waitDays > 0) {
        RenderText(WaitDescriptionText, LocalizationManager->GetString("ID_NEWCASE_INVESTIGATENOW"));
        RenderText(WaitTimerText, CompositeFormat(LocalizationManager->GetString("ID_NEWCASE_UNLOCKTIMER"), _waitDays));
        RenderText(PurchaseButtonText, LocalizationManager->GetString("ID_INSTANT"));
        // Without a cost the price label is hidden, and a click during the wait takes the branch
        // for players who can't pay.
        RenderText(PurchaseButtonCostText, CostVO ? std::to_string(CostVO->AmountOf(CurrencyType::Hard)) : "");
        return;
    }
    // Once the wait is over there is nothing to explain or pay, so these labels are hidden. This
    // includes the description, which is why the method follows the generic refresh.
    for (const Ref<Text>& label : {descriptionText, WaitDescriptionText, WaitTimerText, PurchaseButtonCostText}) {
        RenderText(label, "");
    }
    RenderText(PurchaseButtonText, LocalizationManager->GetString("ID_NEWCASE_READY_GO"));
}

void ContentGatePopupMediator::PostConstruct() {
    // Comes before the generic setup, so that any refresh during it draws the real wait.
    _gateView->SetData(_contentGateModel->WaitDays, _contentGateModel->HasSocialFeatures());
    GenericPopupMediator::PostConstruct();
}

void ContentGatePopupMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    _gateView->PurchaseButton->OnClick.Add(this, &ContentGatePopupMediator::OnBuyCaseUnlockButtonClicked);
}

void ContentGatePopupMediator::RemoveListeners() {
    GenericPopupMediator::RemoveListeners();
    // A second tap on the closing popup must not pay again.
    if (_gateView && _gateView->PurchaseButton) {
        _gateView->PurchaseButton->OnClick.RemoveAll(this);
    }
}

void ContentGatePopupMediator::OnBuyCaseUnlockButtonClicked() {
    const std::shared_ptr<CostVO> cost = _gateView->CostVO;
    // At 0 days the unlock is free even if a cost is set. At 2 days it needs a cost that the
    // player can afford, and otherwise the popup closes without unlocking.
    if (_contentGateModel->WaitDays <= 0) {
        UnlockCase(CaseUnlockType::Waited);
    } else if (cost && _currencyService->CanAfford(*cost)) {
        Pay(*cost);
        // Told after the unlock, which may remove this mediator with the popup.
        const auto purchase = _analyticsPurchaseSignal.Shared();
        // Built before UnlockCase, because it reads the case id through this mediator.
        const AnalyticsPurchaseData bought{"Case_Speed_up_" + _contentGateModel->CaseId(), CurrencyType::Hard,
                                           cost->AmountOf(CurrencyType::Hard), 1};
        UnlockCase(CaseUnlockType::Paid);
        purchase->Dispatch(bought);
    } else {
        // Set before closing, so the note is already in the model for whatever reacts to the
        // close.
        _contentGateModel->RequireContentGatePopupUponHardCurrencyStoreClose = true;
        ClosePopup();
    }
}

void ContentGatePopupMediator::Pay(const CostVO& cost) {
    const int bucks = cost.AmountOf(CurrencyType::Hard);
    // The case opens now, so a later notice that it has become available would be out of date.
    _localNotificationService->UnregisterNotification(LocalNotifcationType::NEW_CASE_AVAILABLE);
    if (cost.Currencies.contains(CurrencyType::Hard)) {
        _currencyService->SetSkipCurrencyForCase(bucks, "unlock_case_timer");
    }
    // Spends the whole cost, while the analytics below report its bucks alone.
    _currencyService->Spend(cost, true);
    _analyticsKVXInAppCurrencySignal->Dispatch(
        {CurrencyType::Hard, bucks, CurrencyAcquisitionType::Use, "unlock_case_" + _contentGateModel->CaseId()});
}

void ContentGatePopupMediator::UnlockCase(CaseUnlockType type) {
    // Closing may remove this mediator.
    const auto unlock = _unlockSagaMapCaseNodeSignal.Shared();
    // Filled in before ClosePopup, since the case id is reached through a member of this mediator.
    const CaseUnlockPayload payload{.NextCaseId = _contentGateModel->CaseId(), .CaseUnlockType = type};
    ClosePopup();
    unlock->Dispatch(payload);
}

}  // namespace tarnwick

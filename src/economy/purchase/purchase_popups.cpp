#include "economy/purchase/purchase_popups.h"

#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void PurchaseMessagePopupCommand::Execute() {
    const PopupRequest popup = MakeMessagePopup(_localizationManager->GetString(TitleKey()), Description(),
                                                {ClosingButton(_localizationManager->GetString("ID_OK"))});
    popup->Data.Get<GenericPopupModel>().ShowCloseButton = true;
    Show(popup);
}

std::string PurchaseMessagePopupCommand::Description() const {
    return _localizationManager->GetString(DescriptionKey());
}

void PurchaseMessagePopupCommand::Show(const PopupRequest& popup) {
    _popupManager->ShowNow(popup);
}

void ProductUnavailablePopupCommand::Show(const PopupRequest& popup) {
    Retain();
    _popupManager->PopupsCount().Register(this, &ProductUnavailablePopupCommand::OnPopupsCountChanged);
    if (!_popupManager->AddPopup(popup)) {
        Release();
    }
}

void ProductUnavailablePopupCommand::OnPopupsCountChanged(const ObservableChangeset<int>& /*change*/) {
    _popupManager->PopupsCount().Unregister(this, &ProductUnavailablePopupCommand::OnPopupsCountChanged);
    Release();
}

std::string RestorePurchasesSuccessPopupCommand::Description() const {
    return CompositeFormat(_localizationManager->GetString(DescriptionKey()), *_amount);
}

PopupRequest AddRestorePopupCommand::GetPayload() {
    const PopupRequest popup =
        MakeMessagePopup(Localized("ID_LANDING_FBSUCCESS_TITLE"), Localized("ID_LANDING_FBSUCCESS_BODY"),
                         {ClosingButton(Localized("ID_CONTINUE"))});
    // Continue is the one way on.
    popup->Data.Get<GenericPopupModel>().ShowCloseButton = false;
    popup->Id = "restorePurchases";
    popup->Unique = true;
    popup->AllowCloseWhenClickingOutside = false;
    return popup;
}

}  // namespace tarnwick

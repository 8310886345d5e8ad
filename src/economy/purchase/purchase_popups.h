#pragma once

#include <string>

#include "di/command.h"
#include "frame/observable.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

class IExtendedLocalizationManager;
class IPopupManager;

/// The base of the purchase flow's messages: a title, a text and one OK button. Each ends once its popup is handed
/// over, so that the rest of its chain runs and input is free again.
class PurchaseMessagePopupCommand : public Command {
public:
    void Execute() override;

protected:
    virtual std::string TitleKey() const = 0;
    virtual std::string DescriptionKey() const = 0;
    virtual std::string Description() const;
    virtual void Show(const PopupRequest& popup);

    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

/// "The purchase failed", at once.
class BuyProductFailPopupCommand : public PurchaseMessagePopupCommand {
    std::string TitleKey() const override { return "ID_ERROR_PURCHASEFAILED_TITLE"; }
    std::string DescriptionKey() const override { return "ID_ERROR_PURCHASEFAILED1_BODY"; }
};

/// "This product cannot be bought now", in the queue. It ends once the popup is in.
class ProductUnavailablePopupCommand : public PurchaseMessagePopupCommand {
    std::string TitleKey() const override { return "ID_ERROR_PRODUCTUNAVAILABLE_TITLE"; }
    std::string DescriptionKey() const override { return "ID_ERROR_PRODUCTUNAVAILABLE_BODY"; }
    void Show(const PopupRequest& popup) override;
    void OnPopupsCountChanged(const ObservableChangeset<int>& change);
};

/// "The purchases could not be restored", at once.
class RestorePurchasesFailPopupCommand : public PurchaseMessagePopupCommand {
    std::string TitleKey() const override { return "ID_ERROR_RESTOREPURCHASES_TITLE"; }
    std::string DescriptionKey() const override { return "ID_ERROR_RESTOREPURCHASES_BODY"; }
};

/// "Your purchases are back", with the bucks restored, at once.
class RestorePurchasesSuccessPopupCommand : public PurchaseMessagePopupCommand {
    std::string TitleKey() const override { return "ID_SUCCESS_RESTOREPURCHASES_TITLE"; }
    std::string DescriptionKey() const override { return "ID_SUCCESS_RESTOREPURCHASES_BODY"; }
    std::string Description() const override;

    Inject<int> _amount{this};
};

/// Queues, once, the word that the account and its purchases are restored.
class AddRestorePopupCommand : public AddPopupCommand {
    PopupRequest GetPayload() override;
};

}  // namespace tarnwick

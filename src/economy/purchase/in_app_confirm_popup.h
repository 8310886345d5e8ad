#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

/// The generic popup with a yes and a no, for asking before a purchase.
class InAppConfirmView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    void OnOpenInAppConfirmPopup() { OnInAppConfirmSignal.Dispatch(); }

    Ref<Text> NoButton;
    Ref<Text> YesButton;
    Signal<> OnInAppConfirmSignal;
    /// After every refresh, so that the mediator can word the buttons.
    Signal<> LocalizeTextSignal;
};

/// Words the no button, and closes the popup from its root.
class InAppConfirmMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

private:
    void OnLocalizeText();
    void OnInAppConfirm() {}
    void OnCloseButtonClicked() override;

    InjectView<InAppConfirmView> _confirmView{this};
};

}  // namespace tarnwick

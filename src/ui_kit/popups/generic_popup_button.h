#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {

class Button;
class Image;
class Text;
struct ClosePopupWithGameObjectSignal;

/// Draws a `GenericPopupButtonModel`.
class GenericPopupButtonView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    /// Finds the button on its object, and the first text below it as the label.
    void Init() override;
    void RefreshView() override;

    /// Null when the data is something else.
    std::shared_ptr<GenericPopupButtonModel> CastedData() const { return Data().As<GenericPopupButtonModel>(); }

    Ref<Button> button;
    Ref<Text> buttonText;
    /// Hidden for a model without a sprite.
    Ref<Image> image;
};

/// Does what a popup button's model asks for when it is clicked.
class GenericPopupButtonMediator : public Mediator {
public:
    void PostConstruct() override;

protected:
    virtual void OnPostConstruct() {}
    virtual void OnButtonClicked();
    void ClosePopup();

    InjectView<GenericPopupButtonView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};

private:
    Inject<ClosePopupWithGameObjectSignal> _closePopupWithGameObjectSignal{this};
};

}  // namespace tarnwick

/*
 * Builds the data that generic popups and their buttons are drawn from, with shortcuts for the
 * common cases. A caller makes buttons with `ClosingButton` or `RefusingButton`, and passes them
 * to `MakeMessagePopup`, which wraps them with the texts in a request for the generic template.
 */
#include "ui_kit/popups/generic_popup_model.h"

#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick {

GenericPopupButtonModel::GenericPopupButtonModel(std::string label, std::shared_ptr<Signal<>> signal, bool close,
                                                 Action action)
    : GenericPopupButtonModel(std::move(label), nullptr, std::move(signal), close, std::move(action)) {}

GenericPopupButtonModel::GenericPopupButtonModel(std::string label, std::shared_ptr<tarnwick::Sprite> sprite,
                                                 std::shared_ptr<Signal<>> signal, bool close, Action action)
    : InfoBubbleText(std::move(label)),
      SignalToDispatch(std::move(signal)),
      ActionToInvoke(std::move(action)),
      Close(close),
      Sprite(std::move(sprite)) {}

// A model built here shows its close button unless told otherwise, whereas a default-constructed
// one hides it.
GenericPopupModel::GenericPopupModel(std::string title, std::string description, PopupButtons buttons,
                                     std::shared_ptr<Sprite> picture, bool showCloseButton, std::string soundEventName)
    : TitleText(std::move(title)),
      DescriptionText(std::move(description)),
      Picture(std::move(picture)),
      ShowCloseButton(showCloseButton),
      SoundEventName(std::move(soundEventName)),
      GenericPopupButtonModels(std::move(buttons)) {}

std::shared_ptr<GenericPopupButtonModel> ClosingButton(std::string label, Action action) {
    return std::make_shared<GenericPopupButtonModel>(std::move(label), nullptr, true, std::move(action));
}

// Differs from `ClosingButton` in type alone, and that type is what the popup's view tests when it
// picks a template.
std::shared_ptr<GenericPopupButtonModel> RefusingButton(std::string label, Action action) {
    return std::make_shared<DarkPopupButtonModel>(std::move(label), nullptr, true, std::move(action));
}

PopupRequest MakeMessagePopup(std::string title, std::string description, PopupButtons buttons) {
    // Picture and sound stay at their empty defaults. An empty button list is fine: the view then
    // hides the whole row.
    return MakePopup({
        .AssetReference = PopupAssetReferences::GenericPopup,
        .Data = std::make_shared<GenericPopupModel>(std::move(title), std::move(description), std::move(buttons)),
        .AllowCloseWhenClickingOutside = true,
    });
}

}  // namespace tarnwick

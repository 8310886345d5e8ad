#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/signal.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {

/// One button of a generic popup. A click dispatches the signal, runs the action and closes, as far as each is set.
class GenericPopupButtonModel : public Tracked {
public:
    GenericPopupButtonModel() = default;
    GenericPopupButtonModel(std::string label, std::shared_ptr<Signal<>> signal, bool close, Action action = {});
    GenericPopupButtonModel(std::string label, std::shared_ptr<tarnwick::Sprite> sprite,
                            std::shared_ptr<Signal<>> signal, bool close, Action action = {});

    /// The label, already localized.
    std::string InfoBubbleText;
    std::shared_ptr<Signal<>> SignalToDispatch;
    Action ActionToInvoke;
    bool Close = false;
    /// An icon beside the label.
    std::shared_ptr<tarnwick::Sprite> Sprite;
};

/// A button that its popup draws from its dark template, if it has one: the one that refuses, beside one that agrees.
class DarkPopupButtonModel : public GenericPopupButtonModel {
public:
    using GenericPopupButtonModel::GenericPopupButtonModel;
};

using PopupButtons = std::vector<std::shared_ptr<GenericPopupButtonModel>>;

/// What a generic popup shows. Its texts are already localized.
class GenericPopupModel : public Tracked {
public:
    GenericPopupModel() = default;
    GenericPopupModel(std::string title, std::string description, PopupButtons buttons = {},
                      std::shared_ptr<Sprite> picture = {}, bool showCloseButton = true,
                      std::string soundEventName = {});

    std::string TitleText;
    std::string DescriptionText;
    /// Without one the template's picture stays.
    std::shared_ptr<Sprite> Picture;
    bool ShowCloseButton = false;
    std::string SoundEventName;
    PopupButtons GenericPopupButtonModels;
    /// Dispatched by whoever changes the model while its popup is open, so that the popup's view draws it again.
    Signal<> Changed;
};

/// A button that runs its action, if any, and closes the popup.
std::shared_ptr<GenericPopupButtonModel> ClosingButton(std::string label, Action action = {});
/// The same, drawn as the button that refuses.
std::shared_ptr<GenericPopupButtonModel> RefusingButton(std::string label, Action action = {});

/// A request for the generic template with a close button: no id, and a tap outside closes it.
PopupRequest MakeMessagePopup(std::string title, std::string description, PopupButtons buttons);

}  // namespace tarnwick

#pragma once

#include "di/command.h"
#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class IPopupManager;
struct ApplicationPauseSignal;

class ComingSoonPopupModel : public GenericPopupModel {
public:
    using GenericPopupModel::GenericPopupModel;
};

/// Tells the player that the next case is not out yet.
class ShowComingSoonPopupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

/// The popup of a case that is not out yet. This edition never asks the player to switch notifications on.
class ComingSoonPopupView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<Text> NotificationsStateText_On;
    Ref<Text> NotificationsStateText_Off;
    Ref<Text> NotificationsLabelText;
    Ref<SceneObject> NotificationsGroup;
    Ref<Button> ActionButton;
    Ref<Text> ActionButtonText;

private:
    void RenderAsNotificationsEnabled();
};

/// Closes the popup with its button, and redraws it when the game comes back.
class ComingSoonPopupMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

private:
    InjectView<ComingSoonPopupView> _comingSoonView{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
};

/// Would open the publisher's store of other games, which this edition lacks.
class ShowMoreOrvaneCommand : public Command {
public:
    void Execute() override {}
};

}  // namespace tarnwick

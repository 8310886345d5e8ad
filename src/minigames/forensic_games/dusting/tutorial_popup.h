#pragma once

#include "config/mode_types.h"
#include "di/command.h"
#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class ICaseModel;
class IPopupManager;
struct MinigameTutorialPopupClosed;
struct SceneReadySignal;

/// Shows how to dust, without waiting for the player to have read it.
class LoadMinigameTutorialPopupCommand : public Command {
    void Execute() override;

    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

/// The popup that explains a forensic game.
class MinigameTutorialPopupView : public GenericPopupView {
public:
    Ref<SceneObject> DustingTutorial;

    void Describe(Fields& fields) override;
    void SetMinigameModeType(MinigameModeType type);
};

/// Starts play when the popup closes.
class MinigameTutorialPopupMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

private:
    void OnTutorialPopupClosed(const Ref<SceneObject>& popup);

    InjectView<MinigameTutorialPopupView> _tutorialView{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<SceneReadySignal> _sceneReadySignal{this};
    Inject<MinigameTutorialPopupClosed> _minigameTutorialPopupClosed{this};
};

}  // namespace tarnwick

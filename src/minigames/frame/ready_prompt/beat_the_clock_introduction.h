#pragma once

#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
struct SceneReadyAnimationCompletedSignal;

/// A generic popup with a time limit.
class BTCGameIntroductionPopupModel : public GenericPopupModel {
public:
    using GenericPopupModel::GenericPopupModel;

    std::string Time;
};

/// Explains beat the clock, and shows its seconds on a dial.
class BTCGameIntroductionView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

private:
    Ref<Text> _timeText;
};

/// Takes the place of the countdown in beat the clock: play starts when the popup closes, in whatever way.
class BTCGameIntroductionPopupCommand : public AddPopupCommand {
    void Execute() override;
    PopupRequest GetPayload() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
};

}  // namespace tarnwick

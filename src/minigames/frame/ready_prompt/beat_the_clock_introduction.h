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

/// Takes the place of the countdown in beat the clock: play starts when the popup closes by its Start. Closed by its
/// close button or a tap outside, as a player who is not ready yet closes it, it brings the prompt's Start back, and
/// that offers it again.
class BTCGameIntroductionPopupCommand : public AddPopupCommand {
    void Execute() override;
    PopupRequest GetPayload() override;

    void OnClosed();

    bool _started = false;

    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
};

}  // namespace tarnwick

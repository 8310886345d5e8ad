#pragma once

#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

class EventSystem;
class IBackButtonPressedService;

/// Holds the game's one event system.
class GlobalInputBlockerView : public MediatedView {
public:
    Ref<EventSystem> eventSystem;

    void Describe(Fields& fields) override;
};

/// Keeps touches and the back button off while any sender holds a block. Input starts blocked by `Global`.
class GlobalInputBlockerMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnInputBlockingChange(InputBlockerSender sender, bool blocked);
    void SetViewInputBlocked(bool blocked);
    void InputBackButtonListener() {}

    InjectView<GlobalInputBlockerView> _view{this};
    Inject<IBackButtonPressedService> _backButtonPressedService{this};
    Inject<InputBlockingChangeSignal> _inputBlockingChangeSignal{this};
    /// Each sender once, however often it has asked.
    std::vector<InputBlockerSender> _queue;
};

}  // namespace tarnwick

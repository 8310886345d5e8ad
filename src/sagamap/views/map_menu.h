#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
struct StartSocialSignal;

/// The buttons that lie over the map.
class SagaMapMenuView : public MediatedView {
public:
    /// The platform's achievements; the first tap signs the player in to the platform.
    Ref<Button> GameServices;

    void Describe(Fields& fields) override;
};

/// Decides which of the menu's buttons show, and answers them.
class SagaMapMenuMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnGameServices();

    InjectView<SagaMapMenuView> _view{this};
    Inject<StartSocialSignal> _startSocialSignal{this};
};

}  // namespace tarnwick

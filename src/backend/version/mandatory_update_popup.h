#pragma once

#include <string>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
struct ForceUpdateSignal;

/// Covers the screen of a build that is too old to be played.
class MandatoryUpdatePopupView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    Ref<Button> UpdateButton;
};

/// Shows the view when an update is forced. The button needs a store page, and a press does nothing:
/// the game opens no addresses.
class MandatoryUpdatePopupMediator : public Mediator {
public:
    void PostConstruct() override;

private:
    void OnForceUpdate(const std::string& storeUrl);

    InjectView<MandatoryUpdatePopupView> _view{this};
    Inject<ForceUpdateSignal> _forceUpdateSignal{this};
};

}  // namespace tarnwick

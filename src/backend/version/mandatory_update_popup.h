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

/// Shows the view when an update is forced. Its button leads to the store page, where there is one.
class MandatoryUpdatePopupMediator : public Mediator {
public:
    void PostConstruct() override;

private:
    void OnForceUpdate(const std::string& storeUrl);
    void OnUpdatePressed() const;

    InjectView<MandatoryUpdatePopupView> _view{this};
    Inject<ForceUpdateSignal> _forceUpdateSignal{this};
    std::string _updateURL;
};

}  // namespace tarnwick

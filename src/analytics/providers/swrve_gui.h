#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

struct ShowSwrveGuiSignal;

/// The marketing analytics' debug window. It has nothing to show without the kit, so it draws nothing even when shown.
class SwrveGuiView : public MediatedView {
public:
    bool Show() const { return _isGuiLayoutOn; }
    void SetShow(bool show) { _isGuiLayoutOn = show; }

protected:
    void OnCreated() override;

private:
    bool _isGuiLayoutOn = true;
};

/// Shows and hides the debug window at the debugger's request.
class SwrveGuiMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnShow(bool show);

    InjectView<SwrveGuiView> _view{this};
    Inject<ShowSwrveGuiSignal> _showSwrveGuiSignal{this};
};

}  // namespace tarnwick

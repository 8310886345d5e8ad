#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Slider;
class Text;
struct HideUpdaterPopupSignal;
struct ShowUpdaterPopupSignal;
struct UpdaterProgressSignal;

/// The progress of the content synchronisation. It starts hidden.
class UpdaterPopupView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    /// Takes a share from 0 to 1. The bar never moves back.
    void ShowProgress(float progress) const;

    Ref<Slider> slider;
    Ref<Text> progressText;

protected:
    void OnCreated() override;
};

/// Drives the view from the updater's signals.
class UpdaterPopupMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnProgress(float progress) const;

    InjectView<UpdaterPopupView> _view{this};
    Inject<ShowUpdaterPopupSignal> _showUpdaterPopupSignal{this};
    Inject<HideUpdaterPopupSignal> _hideUpdaterPopupSignal{this};
    Inject<UpdaterProgressSignal> _updaterProgressSignal{this};
};

}  // namespace tarnwick

#pragma once

#include "di/mediator.h"
#include "engine/math/color.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Image;
struct SetMainMenuBackgroundStateSignal;

/// The desk under the sections, which turns red while the player may accuse.
class MainMenuBackgroundView : public MediatedView {
public:
    enum class State { Default, Accusation, Interrogation };

    Ref<Image> leftPart;
    Ref<Image> rightPart;
    Color accusationColor{1, 0, 0, 1};
    Color defaultColor;

    void Describe(Fields& fields) override;
    void SetState(State state);
};

struct SetMainMenuBackgroundStateSignal : Signal<MainMenuBackgroundView::State> {};

/// Passes the suspect section's mood on to the desk.
class MainMenuBackgroundMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<MainMenuBackgroundView> _view{this};
    Inject<SetMainMenuBackgroundStateSignal> _setMainMenuBackgroundStateSignal{this};
};

}  // namespace tarnwick

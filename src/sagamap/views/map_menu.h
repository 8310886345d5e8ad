#pragma once

#include <memory>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class ISpecialEventModel;
class ITimeDispatcher;
class ITimeFormatUtils;
class SpecialEventsService;
class Text;
enum class SpecialEventType;
struct LumiraConcertShowPopupSignal;
struct SpecialEventUpdateSignal;
struct StartSocialSignal;

/// The buttons that lie over the map: the concert with its countdown, and the starter pack.
class SagaMapMenuView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    void ShowLumiraTimer();
    void HideLumiraTimer();

    /// The platform's achievements; the first tap signs the player in to the platform.
    Ref<Button> GameServices;
    Ref<Button> Lumira;
    Ref<Text> LumiraTimerLabel;
    Ref<SceneObject> LumiraTimer;
    Ref<Button> StarterPack;
};

/// Shows the concert's button while the concert may be played on the map, and counts down while it plays.
class SagaMapMenuMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnGameServices();
    void OnModelUpdate(SpecialEventType type);
    void OnTimer(int epochTime);
    void AttachLumira();
    void OnClickLumira();

    InjectView<SagaMapMenuView> _view{this};
    Inject<StartSocialSignal> _startSocialSignal{this};
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<SpecialEventUpdateSignal> _specialEventUpdateSignal{this};
    Inject<LumiraConcertShowPopupSignal> _lumiraConcertShowPopupSignal{this};
    Inject<ITimeFormatUtils> _timeFormatUtils{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};

    std::shared_ptr<ISpecialEventModel> _lumiraModel;
};

}  // namespace tarnwick

#pragma once

#include <vector>

#include "di/mediator.h"
#include "engine/event/promise.h"
#include "frame/views/mediated_view.h"
#include "signals/economy_signals.h"

namespace tarnwick {

class Button;
class IPopupManager;
struct AnalyticsUISignal;
struct EnterPreGameSignal;
struct ExitPreGameSignal;

/// The strip of counters at the top of the screen. On the pre-game screen only the coins stay.
class EconomyBarView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    Promise<> PlayInAnimation() { return Play("Anim_EconomyBarViewIntro"); }
    Promise<> PlayOutAnimation() { return Play("Anim_EconomyBarViewHide"); }
    void SetDefaultState();
    void SetPregameState();

    Ref<Button> settingsButton;
    Ref<SceneObject> backgroundExtensionLeft;
    Ref<SceneObject> backgroundExtensionRight;
    Ref<SceneObject> experienceBar;
    Ref<SceneObject> energyBar;
    Ref<SceneObject> softCurrencyBar;
    Ref<SceneObject> hardCurrencyBar;
    Ref<SceneObject> starsCounter;
    Ref<SceneObject> softRectTransform;
    /// Those that were active at the start, which the tutorial switches off and on.
    std::vector<Ref<Button>> buttons;

private:
    void OnStart() override;
    Promise<> Play(const std::string& key);
    void ShowParts(bool isPregame);
    void PlaceCoins(Vec2 position);
};

/// Slides the bar in and out, switches its layout and opens the settings.
class EconomyBarMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnSettingsButtonClicked();
    void OnSetEconomyBarVisible(bool visible);

    InjectView<EconomyBarView> _view{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<SetEconomyBarVisibleSignal> _setEconomyBarVisibleSignal{this};
    Inject<SetEconomyBarButtonsInteractivitySignal> _setEconomyBarButtonsInteractivitySignal{this};
    Inject<EconomyBarVisibilityChangedSignal> _economyBarVisibilityChangedSignal{this};
    Inject<EnterPreGameSignal> _enterPreGameSignal{this};
    Inject<ExitPreGameSignal> _exitPreGameSignal{this};
    Inject<AnalyticsUISignal> _analyticsUISignal{this};
};

}  // namespace tarnwick

/*
 * Declares the view that plays the results' screens in order and the mediator that ties them to
 * the rest of the game. The mediator gives the view its data and listens to its signals and
 * buttons; the view knows nothing of the economy bar, the popups or the way out. Control returns
 * to the view when the mediator asks for the continue button.
 */
#pragma once

#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "minigames/frame/results/results_animation.h"

namespace tarnwick {

class ApplicationModel;
class Button;
class ChangePlaylist;
class IGameObjectDatabase;
class IPopupManager;
class PlayerModel;
class Text;
struct CallToActionStartSignal;
struct DisableGlobalInputBlockingSignal;
struct GoToMainMenuSignal;
struct HideGameTraySignal;
struct SetEconomyBarButtonsInteractivitySignal;
struct SetEconomyBarCurrencyViewButtonsInteractivitySignal;
struct SetEconomyBarCurrencyViewVisibleSignal;
struct SetEconomyBarVisibleSignal;
struct SetGameHudVisibilitySignal;
struct ShowGameResultsSignal;

/// Plays the screens of the results one after the other. Its data is the `IGameResultsModel`.
class GameResultsView : public MediatedView {
public:
    // Both buttons are public because the mediator, not the view, handles their clicks.
    Ref<Button> ContinueButton;
    Ref<Button> SkipButton;

    // Dispatched after the screen's Show has been called, with that screen.
    Signal<Ref<GameResultsAnimationView>> AnimationsStartedSignal;
    // Dispatched before the next screen is shown, so a listener can still change the scene between
    // the two.
    Signal<Ref<GameResultsAnimationView>> AnimationsCompletedSignal;
    Signal<> ContinueButtonAnimationCompletedSignal;

    void Describe(Fields& fields) override;
    /// Hides everything.
    void Init() override;

    // Needs Init and the data first, as it reads the character's text and passes the results to
    // each screen.
    void Show();
    /// Skips the screen that is playing.
    void SkipAnimations() const { _currentAnimationView->SkipAnimations(); }
    // Dispatches ContinueButtonAnimationCompletedSignal once the button's tween has ended, which
    // starts the call to action on it.
    void ShowContinueButton();

private:
    void PlayAnimations(std::size_t index);
    void TriggerVFX(GameResultsVFXEvent event) { VFXOf(event).Play(); }
    void StopVFX(GameResultsVFXEvent event) { VFXOf(event).Stop(); }
    GameResultsVFXView& VFXOf(GameResultsVFXEvent event) const;

    Ref<SceneObject> _background;
    Ref<Text> _characterText;
    Ref<Text> _rewardsHeaderText;
    // Played in this order.
    std::vector<Ref<GameResultsAnimationView>> _animationViews;
    std::vector<Ref<GameResultsVFXView>> _vfxViews;
    Ref<ChangePlaylist> _resultsScreenChangePlaylistComponent;
    // Empty until Show, and SkipAnimations uses it unchecked. Init keeps the skip button hidden
    // until then, so a click on it cannot come too early.
    Ref<GameResultsAnimationView> _currentAnimationView;
};

/// Trades the game's HUD and tray for the economy bar as the results play, and then leads back to the case.
class GameResultsMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnAnimationsStarted(const Ref<GameResultsAnimationView>& screen);
    // Hides the HUD and the tray after any screen but the rewards; after the rewards it leads on
    // to the popups and the continue button.
    void OnAnimationsCompleted(const Ref<GameResultsAnimationView>& screen);
    void SetEconomyBarInteractive(bool interactive);
    /// Gives the closing of the first one shown, which is over already if there are none.
    Promise<> TryShowPopups();
    // Ends the current screen only; the following one plays as usual.
    void Skip();
    void Continue();

    InjectView<GameResultsView> _view{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IGameResultsModel> _gameResultsModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<ShowGameResultsSignal> _showGameResultsSignal{this};
    Inject<GoToMainMenuSignal> _goToMainMenuSignal{this};
    Inject<CallToActionStartSignal> _callToActionStartSignal{this};
    Inject<HideGameTraySignal> _hideGameTraySignal{this};
    Inject<SetGameHudVisibilitySignal> _setGameHudVisibilitySignal{this};
    Inject<SetEconomyBarVisibleSignal> _setEconomyBarVisibleSignal{this};
    Inject<SetEconomyBarCurrencyViewVisibleSignal> _setEconomyBarCurrencyViewVisibleSignal{this};
    Inject<SetEconomyBarButtonsInteractivitySignal> _setEconomyBarButtonsInteractivitySignal{this};
    Inject<SetEconomyBarCurrencyViewButtonsInteractivitySignal> _setEconomyBarCurrencyViewButtonsInteractivitySignal{
        this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
};

}  // namespace tarnwick

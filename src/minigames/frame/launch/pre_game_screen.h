#pragma once

#include "di/mediator.h"
#include "di/signal.h"
#include "frame/views/mediated_view.h"
#include "profile/saved/booster_type.h"

namespace tarnwick {

class Button;
class GameModel;
class ICurrencyService;
class Image;
class Text;
struct EnterPreGameSignal;
struct ExitPreGameSignal;
struct HideAdsContainerSignal;
struct PreGameModel;
struct ShowAdsContainerSignal;
struct StartMainMenuSignal;

struct PreHOGSceneCompleteSignal : Signal<> {};  // Play was pressed

/// The screen on which the player picks a partner and boosters.
class PreGameView : public MediatedView {
public:
    Ref<Button> playButton;
    Ref<Text> playButtonLabel;
    Ref<Text> partnerTitleLabel;
    Ref<Text> boosterTitleLabel;
    Ref<Image> background;
    /// Back to the case, without playing.
    Ref<Button> backButton;
    /// The bag's sockets, one for each booster in the order of `BoosterType`. Each shows its booster in a child
    /// "Active", ticked by its child "Check".
    std::vector<Ref<Button>> bagBoosters;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Dresses the screen, announces its coming and going, and starts the game or goes back to the case. Each booster in
/// the bag goes into the game unless the player takes it out with a tap, and a second tap puts it back.
class PreGameMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void ToggleBooster(BoosterType type);
    bool IsHeld(BoosterType type) const;
    /// A booster that the player holds but leaves out stays in sight, faded and unticked, so that a tap can take it
    /// back.
    void ShowInBag(BoosterType type) const;

    Inject<GameModel> _gameModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<StartMainMenuSignal> _startMainMenuSignal{this};
    InjectView<PreGameView> _view{this};
    Inject<PreGameModel> _preGameModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<PreHOGSceneCompleteSignal> _preHOGSceneCompleteSignal{this};
    Inject<EnterPreGameSignal> _enterPreGameSignal{this};
    Inject<ExitPreGameSignal> _exitPreGameSignal{this};
    Inject<ShowAdsContainerSignal> _showAdsContainerSignal{this};
    Inject<HideAdsContainerSignal> _hideAdsContainerSignal{this};
};

}  // namespace tarnwick

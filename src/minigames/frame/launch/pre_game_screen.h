#pragma once

#include "di/mediator.h"
#include "di/signal.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class Image;
class Text;
struct EnterPreGameSignal;
struct ExitPreGameSignal;
struct HideAdsContainerSignal;
struct PreGameModel;
struct ShowAdsContainerSignal;

struct PreHOGSceneCompleteSignal : Signal<> {};  // Play was pressed

/// The screen on which the player picks a partner and boosters.
class PreGameView : public MediatedView {
public:
    Ref<Button> playButton;
    Ref<Text> playButtonLabel;
    Ref<Text> partnerTitleLabel;
    Ref<Text> boosterTitleLabel;
    Ref<Image> background;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Dresses the screen, announces its coming and going, and starts the game.
class PreGameMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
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

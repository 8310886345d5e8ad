#include "minigames/frame/launch/pre_game_screen.h"

#include "case/lifecycle/case_config_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/boosters/booster_button.h"
#include "economy/boosters/booster_commands.h"
#include "economy/economy_signals.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/contexts/base_context.h"
#include "investigation/partners/partner_commands.h"
#include "investigation/partners/partner_selector.h"
#include "investigation/tasks/task_button.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/launch/launch_commands.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "minigames/minigames_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

namespace {

class PreGameContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<PreGameView, PreGameMediator>();
        Mediations().Bind<PartnerSelectorView, PartnerSelectorMediator>();
        Mediations().Bind<BoosterView, BoosterMediator>();
        Mediations().Bind<TaskButtonView, TaskButtonMediator>();
        Mediations().Bind<ActiveBoosterView, ActiveBoosterMediator>();

        Commands().Bind<ActivateBoosterSignal>().To<ActivateBoosterCommand>();
        // clang-format off
        Commands().Bind<PreHOGSceneCompleteSignal>().InSequence().OnFailure<ReturnToCaseScreenCommand>().To<
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideEconomyBarAndWaitCommand,
            SpendBoostersCommand,
            LoadHiddenObjectGameConfigCommand,
            UpdatePartnerTimerCommand,
            LoadGameModeCommand,
            LoadGameplayCommonAudioCommand,
            LoadGameModeAudioCommand,
            LoadReadyPromptCommand>();
        Commands().Bind<StartSignal>().InSequence().Once().To<
            RemoveEmptyBackButtonListenerCommand,
            HideStarsCurrencyViewCommand,
            HideHardCurrencyViewCommand,
            HideEnergyCurrencyViewCommand,
            HideXpViewCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
    }
};

}  // namespace

void PreGameContextView::CreateContext() {
    StartContext<PreGameContext>();
}

void PreGameView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("playButton", playButton);
    fields.Add("playButtonLabel", playButtonLabel);
    fields.Add("partnerTitleLabel", partnerTitleLabel);
    fields.Add("boosterTitleLabel", boosterTitleLabel);
    fields.Add("background", background);
}

void PreGameView::RefreshView() {
    playButtonLabel->SetText(LocalizationManager->GetString("ID_PREGAME_BUTTON_PLAY"));
    boosterTitleLabel->SetText(LocalizationManager->GetString("ID_PREGAME_HEADER"));
    partnerTitleLabel->SetText(LocalizationManager->GetString("ID_PREGAME_SELECTPARTNER_TITLE"));
}

void PreGameMediator::OnRegister() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->RefreshView();
    _view->background->SetSprite(_preGameModel->PregGameBackground);
    _view->playButton->OnClick.Add(this, [this] { _preHOGSceneCompleteSignal->Dispatch(); });
    _showAdsContainerSignal->Dispatch(AdsLocation::PreGame);
    _enterPreGameSignal->Dispatch();
}

void PreGameMediator::OnRemove() {
    _exitPreGameSignal->Dispatch();
    _hideAdsContainerSignal->Dispatch();
}

}  // namespace tarnwick

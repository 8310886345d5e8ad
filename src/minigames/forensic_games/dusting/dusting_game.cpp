#include "minigames/forensic_games/dusting/dusting_game.h"

#include "case/dialogs/cutscene_commands.h"
#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/effects.h"
#include "engine/render/image.h"
#include "minigames/forensic_games/dusting/cleaning_vfx.h"
#include "minigames/forensic_games/dusting/rubbing.h"
#include "minigames/forensic_games/dusting/tutorial_popup.h"
#include "minigames/forensic_games/forensic_game_context.h"
#include "minigames/frame/game_mode_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

class LoadDustingCommonAudioCommand : public LoadSceneAudioCommand {
    std::string SceneName() const override { return "DustingCommon"; }
};

class DustingContext : public ForensicGameContext {
public:
    using ForensicGameContext::ForensicGameContext;

private:
    void MapBindings() override {
        ForensicGameContext::MapBindings();
        Mediations().Bind<DustingView, DustingMediator>();
        Injections()
            .BindSingletons<DustingModel, DustingStateChangedSignal, CoverTextureClearedSignal,
                            DustingMaskChangedSignal, DustingPointerPositionChangedSignal>();
        // The popup comes late: it frees input when it has opened, and must not outlast a start that fails.
        // clang-format off
        BindStart<
            DisableCutscenesCommand,
            PlayMinigameMusicCommand,
            LoadDustingCommonAudioCommand,
            PreloadDustingAssetsCommand,
            InitializeDustingModelCommand,
            LoadMinigameHUDCommand,
            LoadMinigameResultsCommand,
            LoadMinigameCompletionTextCommand,
            LoadMinigameTutorialPopupCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
        BindEnd<PlayResultMusicCommand>();

        Injections().InjectInto(*View()->GetComponentInChildren<CameraMasking>());
        Injections().InjectInto(*View()->GetComponentInChildren<DustingMinigameTextureCheck>());
        Injections().InjectInto(*View()->GetComponentInChildren<DustingInputDispatcher>());
    }
};

}  // namespace

void DustingContextView::CreateContext() {
    StartContext<DustingContext>();
}

void DustingView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Clue", Clue);
    fields.Add("Cover", Cover);
    fields.Add("Background", Background);
    fields.Add("ClueCompleteAnimation", ClueCompleteAnimation);
    fields.Add("CleaningVFX", CleaningVFX);
    fields.Add("ClueOutline", ClueOutline);
}

void DustingView::UpdateSprites() {
    if (const auto model = Data().As<DustingModel>()) {
        Clue->SetSprite(model->ClueSprite);
        Cover->SetSprite(model->CoverSprite);
        Background->SetSprite(model->BackgroundSprite);
        Background->SetEnabled(model->BackgroundSprite != nullptr);
    }
}

void DustingView::RefreshView() {
    const auto model = Data().As<DustingModel>();
    switch (model ? model->State : DustingState::None) {
        case DustingState::Dusting: CleaningVFX->SetEnabled(true); break;
        case DustingState::Completed:
            CleaningVFX->SetEnabled(false);
            Cover->SetActive(false);
            ClueOutline->SetEnabled(true);
            ClueCompleteAnimation->PlayGroup();
            break;
        case DustingState::PostCompletion: Clue->SetActive(false); break;
        default: break;
    }
}

void DustingMediator::OnRegister() {
    _dustingModel->ModelReadySignal.AddOnce(this, &DustingMediator::OnModelReady);
    _sceneReadySignal->AddOnce(this, [this] { SetState(DustingState::Dusting); });
    _coverTextureClearedSignal->AddOnce(this, &DustingMediator::OnCoverTextureCleared);
    _completionTextAnimationCompletedSignal->AddOnce(this, [this] { SetState(DustingState::PostCompletion); });
    _view->Init();
}

void DustingMediator::OnModelReady() {
    _view->SetData(_dustingModel.Shared());
    _view->UpdateSprites();
    SetState(DustingState::Init);
    SetState(DustingState::PostInit);
}

void DustingMediator::OnCoverTextureCleared() {
    SetState(DustingState::Completed);
    _endSignal->Dispatch();
}

void DustingMediator::SetState(DustingState state) {
    _dustingModel->State = state;
    _dustingStateChangedSignal->Dispatch(state);
    _view->RefreshView();
}

}  // namespace tarnwick

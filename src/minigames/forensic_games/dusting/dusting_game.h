/*
 * Declares the view, which holds the scene's parts and shows them according to the model, and the
 * mediator, which decides when the state changes. The two meet in the shared model: the mediator
 * writes its state and then has the view refresh.
 */
#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "minigames/forensic_games/dusting/dusting_model.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

// Names are enough for the references below; the source file includes what it needs to use them.
class CleaningVFX;
class Image;
class Outline;
struct CompletionTextAnimationCompletedSignal;
struct EndSignal;
struct SceneReadySignal;

/// Adds the sounds of dusting.
class LoadDustingCommonAudioCommand : public LoadSceneAudioCommand {
    std::string SceneName() const override { return "DustingCommon"; }
};

/// The clean clue under its dusty cover. Its data is the dusting model.
class DustingView : public MediatedView {
public:
    Ref<Image> Clue;
    Ref<Image> Cover;
    Ref<Image> Background;
    Ref<TweenGroup> ClueCompleteAnimation;
    // The type is qualified because the member has the same name and hides it inside this class.
    Ref<tarnwick::CleaningVFX> CleaningVFX;
    Ref<Outline> ClueOutline;

    void Describe(Fields& fields) override;
    void UpdateSprites();
    void RefreshView() override;
};

/// Takes the game through its states.
class DustingMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnModelReady();
    void OnCoverTextureCleared();
    // State changes go through here; writing the model's state directly would leave the view and
    // the signal's listeners behind.
    void SetState(DustingState state);

    InjectView<DustingView> _view{this};
    Inject<DustingModel> _dustingModel{this};
    Inject<EndSignal> _endSignal{this};
    Inject<CompletionTextAnimationCompletedSignal> _completionTextAnimationCompletedSignal{this};
    Inject<SceneReadySignal> _sceneReadySignal{this};
    Inject<DustingStateChangedSignal> _dustingStateChangedSignal{this};
    Inject<CoverTextureClearedSignal> _coverTextureClearedSignal{this};
};

}  // namespace tarnwick

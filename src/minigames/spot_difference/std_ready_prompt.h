#pragma once

#include "content/commands/load_asset_commands.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"

namespace tarnwick {

class IExtendedLocalizationManager;
class IPlayModel;
class IRoutineRunner;
class Text;
class TweenGroup;
struct SceneReadyAnimationCompletedSignal;
struct StartSceneReadyAnimationSignal;

/// The opening of spot the difference: the halves slide apart, then the game's name settles into the tray.
class ReadyPromptSTDView : public MediatedView {
public:
    Ref<Text> textBanner;
    Ref<TweenGroup> bgBannerTeewn;
    Ref<TweenGroup> textBannerTween;
    Ref<TweenGroup> leftSceneTween;
    Ref<TweenGroup> rightSceneTween;
    Ref<TweenGroup> centerBarTween;
    Ref<SceneObject> gameDescription;

    void Describe(Fields& fields) override;
};

/// Stacks the halves at the centre, and lets play start once they have parted and the banner has reached the tray.
class ReadyPromptSTDMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void PlayScenes();
    void OnScenesParted();
    void OnBannerFinished();
    Routine CompleteNextFrame();

    InjectView<ReadyPromptSTDView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<StartSceneReadyAnimationSignal> _startSceneReadyAnimationSignal{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
    Inject<IRoutineRunner> _routineRunner{this};
    bool _bannerFinished = false;
    Ref<SceneObject> _descriptionSlot;
};

/// Holds the prompt's start until the game's own start has built the split view, which the prompt moves. When that
/// start has failed, the game is gone and the prompt is on its way out with it.
class WaitForSTDSceneBuiltCommand : public Command {
public:
    void Execute() override;

private:
    void OnSceneBuilt(bool isBuilt);

    OptionalInject<IPlayModel> _playModel{this};
};

/// Marks the split view as built, at the end of the game's start.
class CompleteSTDSceneBuildCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayModel> _playModel{this};
};

/// Places the opening of spot the difference in the ready prompt.
class LoadSTDReadyPromptCommand : public LoadCountdownPromptCommand {
    std::string BundleId() const override { return "stdreadyprompt_asset"; }
    std::string AssetId() const override { return "Prefab_STDReadyPrompt"; }
};

}  // namespace tarnwick

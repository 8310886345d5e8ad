#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ICaseModel;
class IGameObjectDatabase;
class IMinigameScoreModel;
class Slider;
class Text;

/// Adds the HUD to a forensic game, and with it the score model.
class LoadMinigameHUDCommand : public LoadSceneAdditiveCommand {
    std::string SceneName() const override { return "MinigameHUD"; }
};

/// Shows what to do, and the reward with its countdown. Its data is the score model.
class MinigameHUDView : public MediatedView {
public:
    Ref<Text> InfoText;
    Ref<Text> EnergyText;
    Ref<Slider> EnergyTimerBar;
    /// Where the reward leaves from when it flies to the results.
    Ref<SceneObject> EnergyResultsAnimationAnchor;
    /// The new amount shows when this ends.
    Ref<TweenGroup> EnergyRefreshAnimation;

    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;

private:
    int _previousEnergyAmount = 0;
};

/// Keeps the HUD in step with the score.
class MinigameHUDMediator : public Mediator {
public:
    void OnRegister() override;

private:
    std::string Instruction() const;
    void Refresh() { _view->RefreshView(); }

    InjectView<MinigameHUDView> _view{this};
    Inject<IMinigameScoreModel> _scoreModel{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

}  // namespace tarnwick

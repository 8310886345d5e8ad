#pragma once

#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/pools/pool_commands.h"

namespace tarnwick {

class GameSceneInputFeedbackView;
class IGameObjectDatabase;
class IPickupTouchDispatcher;
class IScoreModel;

/// Makes the marks ahead of play.
class CreateGameSceneInputFeedbackPoolCommand : public CreateObjectPoolsCommandBase {
    PoolType Type() const override { return PoolType::GameSceneInputFeedback; }
    std::string BundleId() const override { return "included/ui_assets"; }
    int BufferCount() const override { return 10; }
};

/// Destroys the marks.
class ReleaseGameSceneInputFeedbackPoolCommand : public Command {
    void Execute() override { _objectPool->ReleasePool(PoolType::GameSceneInputFeedback); }

    Inject<IObjectPool> _objectPool{this};
};

/// Takes one mark back.
class ReleasePooledInputFeedbackCommand : public Command {
    void Execute() override { _objectPool->ReturnToPool(PoolType::GameSceneInputFeedback, _pooledObject.AsRef()); }

    Inject<SceneObject> _pooledObject{this};
    Inject<IObjectPool> _objectPool{this};
};

/// Puts a mark where the last tap was, for a subclass to play.
class ShowInputFeedbackAbstractCommand : public Command {
public:
    void Execute() override;

protected:
    virtual const char* ContainerKey() const;
    virtual void SetInputFeedbackState(GameSceneInputFeedbackView& mark) = 0;

    Inject<IScoreModel> _scoreModel{this};

private:
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<IObjectPool> _objectPool{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
};

/// Marks a miss.
class ShowInvalidTouchFeedbackCommand : public ShowInputFeedbackAbstractCommand {
    const char* ContainerKey() const override;
    void SetInputFeedbackState(GameSceneInputFeedbackView& mark) override;
};

/// Shows the points of a find. It must run before the combo rises.
class ShowScoreFeedbackCommand : public ShowInputFeedbackAbstractCommand {
    void SetInputFeedbackState(GameSceneInputFeedbackView& mark) override;
};

/// Shows the combo's level, from 2 up.
class ShowScoreMultiplierFeedbackCommand : public ShowInputFeedbackAbstractCommand {
    void Execute() override;
    void SetInputFeedbackState(GameSceneInputFeedbackView& mark) override;
};

/// Sounds a find.
class PlayPickupTouchSuccessSoundCommand : public PlaySoundByNameCommand {
    std::string SoundName() const override { return SoundEventNames::CorrectObjectTapped; }
};

/// Sounds a miss.
class PlayPickupTouchFailedSoundCommand : public PlaySoundByNameCommand {
    std::string SoundName() const override { return SoundEventNames::IncorrectObjectTapped; }
};

/// Sounds the combo's level, from 2 up.
class PlayMultiplierFeedbackSoundCommand : public PlaySoundByNameCommand {
    std::string SoundName() const override;

    Inject<IScoreModel> _scoreModel{this};
};

}  // namespace tarnwick

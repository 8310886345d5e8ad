#pragma once

#include "minigames/frame/prepare_scene_commands.h"

namespace tarnwick {

/// Makes the visuals into pickups, and fills the pool of candidates.
class HOGPrepareGameSceneCommand : public BasePrepareGameSceneCommand {
    void PrepareScene() override;
    Pickups ChooseCandidates() const;
};

/// Fills the tray for the first time: at random, or from the script.
class HOGGenerateInitialActivePickupsCommand : public BaseGenerateInitialActivePickupsCommand {
    void SelectPickups() override;
    /// Leaves only the script's objects in the scene.
    void SelectItemShownOnScene();
    /// Makes the script and the count reach every clue, and the count no more than the script can give.
    void FitScriptToClues(bool playsClues);
};

/// Replaces a found pickup, while more are to be found.
class HOGGenerateNewPickupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayModel> _playModel{this};
};

}  // namespace tarnwick

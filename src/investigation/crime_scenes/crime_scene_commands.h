#pragma once

#include "di/command.h"

namespace tarnwick {

class ICaseModel;
class IObjectPool;

/// Marks the clues that were hidden in the scene just played as found.
class SetFoundCluesStateCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
};

/// Forgets which scene was played.
class UnloadCurrentCrimeSceneCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
};

/// Drops the pooled effects of a crime-scene game.
class ReleaseCrimeScenePoolsCommand : public Command {
    void Execute() override;

    Inject<IObjectPool> _objectPool{this};
};

}  // namespace tarnwick

#include "economy/bar/economy_bar_scene.h"

#include "economy/economy_signals.h"
#include "engine/scene/world.h"

namespace tarnwick {

void LoadEconomyBarCommand::Execute() {
    if (!FindObject(kEconomyBarScene)) {
        LoadSceneAdditiveCommand::Execute();
    }
}

void StartEconomyBarCommand::Execute() {
    _currencyAssetLoadCompleteSignal->Dispatch(true);
}

}  // namespace tarnwick

/*
 * Loads the bar's scene only when no object of that name is found, since an additive load would
 * add a second bar.
 */
#include "economy/bar/economy_bar_scene.h"

#include "engine/scene/world.h"
#include "signals/economy_signals.h"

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

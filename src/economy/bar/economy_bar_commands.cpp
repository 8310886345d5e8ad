/*
 * Both commands reach the bar only through signals, passing on the values that their constructors
 * stored.
 */
#include "economy/bar/economy_bar_commands.h"

#include "economy/bar/economy_bar_scene.h"
#include "engine/scene/world.h"
#include "signals/economy_signals.h"

namespace tarnwick {

void SetEconomyBarVisibleCommand::Execute() {
    if (_wait == Waiting::UntilSettled && FindObject(kEconomyBarScene)) {
        // Registered ahead of the dispatch, so that a bar which answers at once is not missed.
        ReleaseOn(*_economyBarVisibilityChangedSignal);
    }
    _setEconomyBarVisibleSignal->Dispatch(_visible);
}

void SetEconomyBarCurrencyViewVisibleCommand::Execute() {
    _setEconomyBarCurrencyViewVisibleSignal->Dispatch(_currencyType, _visible);
}

}  // namespace tarnwick

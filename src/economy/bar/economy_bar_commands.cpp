#include "economy/bar/economy_bar_commands.h"

#include "economy/bar/economy_bar_scene.h"
#include "economy/economy_signals.h"
#include "engine/scene/world.h"

namespace tarnwick {

void SetEconomyBarVisibleCommand::Execute() {
    if (_wait == Waiting::UntilSettled && FindObject(kEconomyBarScene)) {
        ReleaseOn(*_economyBarVisibilityChangedSignal);
    }
    _setEconomyBarVisibleSignal->Dispatch(_visible);
}

void SetEconomyBarCurrencyViewVisibleCommand::Execute() {
    _setEconomyBarCurrencyViewVisibleSignal->Dispatch(_currencyType, _visible);
}

}  // namespace tarnwick

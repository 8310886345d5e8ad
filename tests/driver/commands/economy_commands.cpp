#include "di/injector.h"
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/reflect/enum_names.h"
#include "signals/economy_signals.h"

namespace tarnwick {

void AddEconomyCommands(CommandTable& commands) {
    // Energy is never short and its counter never shows, so a script reaches the energy store the way the currency
    // service would send a player there.
    commands.Add("shortage CURRENCY", [](GameDriver& game, const ScriptStep& step) {
        const auto currency = ParseEnum<CurrencyType>(step.Word(0));
        if (!currency) {
            throw DriveError("no currency is called " + step.Word(0));
        }
        Injector::CrossContext().Get<MissingCurrencySignal>()->Dispatch(*currency);
        game.Step();
    });
}

}  // namespace tarnwick

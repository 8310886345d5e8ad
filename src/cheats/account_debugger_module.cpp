/*
 * Registers the account commands and their panel buttons, and takes them away again from the same
 * constants and table. A button runs its command, which looks up a signal through the running
 * context's injector and dispatches it; without a context or a binding nothing happens. The two
 * `Execute` methods at the end do the work on the currency service and the key chain.
 */
#include "cheats/account_debugger_module.h"

#include "cheats/cheat_signals.h"
#include "config/build_info.h"
#include "debugger/command_panel.h"
#include "frame/native/key_chain.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {
namespace {

// One command that changes a balance. Unloading needs both `command` and `path` again, to find the
// command and its button.
struct CurrencyRow {
    const char* command;
    const char* path;
    const char* help;
    CurrencyType currency;
    int defaultAmount;
};

// The amounts are defaults that a number after the command replaces, sign included:
// "account.currency.addenergy 25" adds 25 instead of 10, and "account.currency.remove1Energy -3"
// takes 3 away. A word that is not a whole number leaves the default in force.
constexpr CurrencyRow kCurrencyRows[] = {
    {"account.currency.remove1Energy", "account/currency/remove 1 energy", "Remove 1 energy", CurrencyType::Energy, -1},
    {"account.currency.addenergy", "account/currency/add 10 energy", "Add enough energy for 1 play",
     CurrencyType::Energy, 10},
    {"account.currency.addsoftcurrency", "account/currency/add 100 soft currency", "Add 100 soft currency",
     CurrencyType::Soft, 100},
    {"account.currency.addhardcurrency", "account/currency/add 1000 hard currency", "Add 1000 hard currency",
     CurrencyType::Hard, 1000},
    {"account.currency.addonestar", "account/currency/add 1 star", "Add one star", CurrencyType::Stars, 1},
    {"account.currency.add500xp", "account/currency/add 500 xp", "Add 500 xp", CurrencyType::Xp, 500},
};

constexpr const char* kResetCommand = "account.resetAccount";
constexpr const char* kResetPath = "account/resetAccount";
constexpr const char* kDeleteIdentifierCommand = "account.deleteDeviceIdentifier";
constexpr const char* kDeleteIdentifierPath = "account/deleteDeviceIdentifier";
constexpr const char* kZeroEnergyCommand = "account.currency.zeroenergy";
constexpr const char* kZeroEnergyPath = "account/currency/zero energy";
/// The window's command is declared with the window; its button comes and goes with the module, as the frame rate's do.
constexpr const char* kKeyChainPath = "account/keychain";

}  // namespace

// The registered callbacks hold a plain pointer to this module, so `OnUnload` has to run before
// the module is destroyed.
void AccountDebuggerModule::OnLoad() {
    RegisterCommandButton(kResetCommand, kResetPath, "Reset account data", Dispatcher<ResetPlayerSignal>());
    RegisterCommandButton(kDeleteIdentifierCommand, kDeleteIdentifierPath, "Delete device Identifier",
                          Dispatcher<DeleteDeviceIdentifierSignal>());
    RegisterCommandButton(kZeroEnergyCommand, kZeroEnergyPath, "Zero energy",
                          [this](const std::vector<std::string>& argv) { return ZeroEnergy(argv); });
    debugger::CommandPanel::RegisterButton(kKeyChainPath, "account.keychain");
    for (const CurrencyRow& row : kCurrencyRows) {
        RegisterCommandButton(row.command, row.path, row.help, Adder(row.currency, row.defaultAmount));
    }
}

// Has to mirror `OnLoad`: whatever is registered there needs its counterpart here, or its callback
// outlives the module.
void AccountDebuggerModule::OnUnload() {
    UnregisterCommandButton(kResetCommand, kResetPath);
    UnregisterCommandButton(kDeleteIdentifierCommand, kDeleteIdentifierPath);
    UnregisterCommandButton(kZeroEnergyCommand, kZeroEnergyPath);
    // Only the button is removed, since `OnLoad` registered no command for it.
    debugger::CommandPanel::UnregisterButton(kKeyChainPath);
    for (const CurrencyRow& row : kCurrencyRows) {
        UnregisterCommandButton(row.command, row.path);
    }
}

// Adds the negated balance: with 37 energy it dispatches -37, which leaves 0. Without a context, a
// player or a loaded profile it changes nothing, and it answers "0" all the same.
std::string AccountDebuggerModule::ZeroEnergy(const std::vector<std::string>& /*argv*/) {
    Injector* binder = InjectionBinder();
    const auto player = binder ? binder->TryGet<PlayerModel>() : nullptr;
    if (player && player->GetPlayerProfile()) {
        AddCurrency(CurrencyType::Energy, -player->Properties().Balance(CurrencyType::Energy));
    }
    return "0";
}

// The currency and the default are copied into the callback, while the amount is read from the
// words each time the command runs.
debugger::CLI::CommandDelegate AccountDebuggerModule::Adder(CurrencyType currency, int defaultAmount) {
    return [this, currency, defaultAmount](const std::vector<std::string>& argv) {
        AddCurrency(currency, GetIntValue(argv, defaultAmount));
        return std::string("0");
    };
}

void AccountDebuggerModule::AddCurrency(CurrencyType currency, int amount) {
    // The injector is looked up on each call and not kept, because the context may have changed
    // since the module was loaded.
    if (Injector* binder = InjectionBinder()) {
        if (const auto signal = binder->TryGet<AddCurrencySignal>()) {
            signal->Dispatch(currency, amount);
        }
    }
}

void AddCurrencyCommand::Execute() {
    // Removals come this way too, as negative amounts, so `Collect` receives -1 as well as 1000.
    _currencyService->Collect(*_currencyType, *_amount, true);
}

void DeleteDeviceIdentifierCommand::Execute() {
    KeyChainBinding(BuildInfo::KeyChainCipherKeyText()).DeleteKeyChainData();
}

}  // namespace tarnwick

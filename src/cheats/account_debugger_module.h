#pragma once

#include <string>
#include <vector>

#include "cheats/context_debugger_module.h"
#include "di/command.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class ICurrencyService;

/// The debugger module "account": resets the account, forgets the device identifier, opens the keychain store's window
/// and changes the player's balances. Its currency and identifier commands act once the account debug context has bound
/// their signals.
class AccountDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::string ZeroEnergy(const std::vector<std::string>& argv);
    /// Adds the amount that the second word gives, or the default.
    debugger::CLI::CommandDelegate Adder(CurrencyType currency, int defaultAmount);
    void AddCurrency(CurrencyType currency, int amount);
};

/// Adds the signal's signed amount; the service keeps the balance at 0 or above.
class AddCurrencyCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICurrencyService> _currencyService{this};
    Inject<CurrencyType> _currencyType{this};
    Inject<int> _amount{this};
};

/// Deletes the owner-only file that keeps the guest's device identifier.
class DeleteDeviceIdentifierCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick

#pragma once

#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
class InAppPurchaseTransactionModel;
class PlayerModel;
class PlayerProgressionService;

/// The base of the commands that move the purchase ledger between its model and the player's inventory.
class LedgerCommand : public Command {
protected:
    Inject<InAppPurchaseTransactionModel> _inAppPurchaseTransactionModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<AbstractLogger> _logger{this};
};

/// Reads the ledger from the inventory, if that holds one.
class LoadTransactionsCommand : public LedgerCommand {
public:
    void Execute() override;

private:
    /// A text that cannot be decoded comes back as it is, and so reads as no ledger.
    std::string Decode(const std::string& stored) const;
};

/// Writes the ledger to the inventory, ahead of a save.
class UpdateInAppPurchasesCompletedCommandIfNeeded : public LedgerCommand {
public:
    void Execute() override;
};

}  // namespace tarnwick

#pragma once

#include <memory>
#include <string>

#include "di/inject.h"
#include "engine/math/vec.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/routine.h"
#include "profile/saved/currency_type.h"
#include "profile/saved/transaction_type.h"

namespace tarnwick {

class ISaveBuffer;
struct ApplicationQuitSignal;
struct CurrencyAnimationCompleteSignal;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;

/// One flight of currency icons between a counter and another point of the screen.
struct CurrencyAnimationData {
    std::string id;
    /// Never negative.
    int amount = 0;
    CurrencyType currencyType = CurrencyType::Undefined;
    /// The other point, in screen pixels, which are the world positions of an overlay canvas.
    Vec2 dynamicPosition;
    TransactionType transactionType = TransactionType::Unknown;
    std::string soundCompletionId;
    bool isFlying = false;
};

/// The flights that are due or under way. While there is one, input is blocked and saving waits.
///
/// A button registers its transaction and then has it spent or granted. The economy bar flies it when the balance
/// changes, and `CurrencyAnimationCompleteSignal` follows, also for a flight that turns out to be impossible.
class CurrencyAnimationService : public Injectable {
public:
    static constexpr int kMaxSimultaneousTransactions = 5;
    static constexpr int kMaxItemPerTransaction = 10;
    static constexpr int kMaxCurrencyType = 4;

    void PostConstruct() override;

    static int GetContainerPoolBuffer() { return kMaxSimultaneousTransactions * kMaxCurrencyType; }
    static int GetPoolBuffer() { return kMaxSimultaneousTransactions * kMaxItemPerTransaction; }

    /// Such as "25SoftDebit", whatever the amount's sign.
    static std::string GetTransactionId(int amount, CurrencyType currencyType, TransactionType transactionType);
    static std::shared_ptr<CurrencyAnimationData> CreateAnimationData(int amount, CurrencyType currencyType,
                                                                      TransactionType transactionType, Vec2 position,
                                                                      std::string soundCompletionId);

    /// Replaces a registration of the same id.
    void RegisterForTransaction(int amount, CurrencyType currencyType, TransactionType transactionType, Vec2 position,
                                std::string soundCompletionId = {});
    void UnregisterForTransaction(const std::string& key);
    /// Null when nothing is registered.
    std::shared_ptr<CurrencyAnimationData> RetrieveAnimationData(const std::string& key) const;
    void ConsumeAnimationData(const std::string& key) { UnregisterForTransaction(key); }
    void CleanupAnimData(int amount, CurrencyType currencyType, TransactionType transactionType);
    /// Unregisters the currency's first transaction only.
    void CleanupAnimDataByCurrency(CurrencyType currencyType);

    /// Unregisters a transaction, and lets the commands that wait for it go on.
    void Complete(const std::string& key);
    /// Completes a transaction that will not fly, a frame later, so that a command has the time to start waiting.
    void Drop(const std::string& key);
    /// Drops what was registered for a change that has just been applied, if that started no flight.
    void DropUnlessFlying(int change, CurrencyType currencyType);
    /// Completes every transaction at once, unless the game is quitting.
    void DropAll();

    void EnableSaveAfterTransaction() { _enableSaveAfterTransaction = true; }
    /// Leaves saving suspended when the last flight ends.
    void DisableSaveAfterTransaction() { _enableSaveAfterTransaction = false; }

private:
    Routine DropNextFrame(std::shared_ptr<CurrencyAnimationData> data);

    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
    Inject<ISaveBuffer> _saveBuffer{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};

    OrderedMap<std::string, std::shared_ptr<CurrencyAnimationData>> _currentTransactions;
    bool _enableSaveAfterTransaction = true;
    bool _isQuitting = false;
};

}  // namespace tarnwick

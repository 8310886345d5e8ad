#pragma once

#include <memory>
#include <string>

#include "di/command.h"
#include "engine/reflect/enum_names.h"
#include "profile/saved/currency_type.h"
#include "profile/saved/transaction_type.h"

namespace tarnwick {

class AbstractLogger;
class GameModel;
class ICurrencyService;
class ICurrencyStack;
class KVXAnalyticsServiceProvider;
class PlayerModel;
class PlayerProgressionService;
class SoftCurrencyPackDatabase;
class SwrveAnalyticsServiceProvider;
class SwrveInfoModel;
struct RequestSaveSignal;

enum class ConsumableAcquisitionType { Gift, Purchase };
TARNWICK_ENUM(ConsumableAcquisitionType, Gift, Purchase);

/// One movement of coins or an energy pack, to report.
struct AnalyticsEconomyData {
    tarnwick::CurrencyType CurrencyType = tarnwick::CurrencyType::Undefined;
    tarnwick::TransactionType TransactionType = tarnwick::TransactionType::Unknown;
    ConsumableAcquisitionType AcquisitionType = ConsumableAcquisitionType::Gift;
    std::shared_ptr<const ICurrencyStack> RewardData;
};

/// Reports the coin and energy packs that the player gets or uses, and whether the map or a case is on screen.
class IAnalyticsEconomyService {
public:
    virtual ~IAnalyticsEconomyService() = default;
    virtual bool SagaMapEvents() const = 0;
    virtual void SetSagaMapEvents(bool sagaMapEvents) = 0;
    virtual void TrackEvent(const AnalyticsEconomyData& data) = 0;
    virtual bool IsTrackable(CurrencyType currency) const = 0;
    /// The number shown for the case that the events concern, or empty.
    virtual std::string CurrentCaseNumber() const = 0;
};

class AnalyticsEconomyService : public IAnalyticsEconomyService, public Injectable {
public:
    bool SagaMapEvents() const override { return _sagaMapEvents; }
    void SetSagaMapEvents(bool sagaMapEvents) override { _sagaMapEvents = sagaMapEvents; }
    void TrackEvent(const AnalyticsEconomyData& data) override;
    bool IsTrackable(CurrencyType currency) const override;
    std::string CurrentCaseNumber() const override;

    void PostConstruct() override;

private:
    void OnEnergyChanged(int change, TransactionType transaction, bool feedback);
    std::string SoftCurrencyPackName(const AnalyticsEconomyData& data) const;
    int Level() const;

    Inject<AbstractLogger> _logger{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<GameModel> _gameModel{this};
    /// Bound by the store, which owns the packs.
    Inject<SoftCurrencyPackDatabase> _softCurrencyPackDatabase{this};
    bool _sagaMapEvents = false;
};

/// Economy events now concern the map.
class AnalyticsSetEconomyEventsForSagaMapCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IAnalyticsEconomyService> _analyticsEconomyService{this};
};

/// Economy events now concern the open case.
class AnalyticsSetEconomyEventsForCaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IAnalyticsEconomyService> _analyticsEconomyService{this};
};

}  // namespace tarnwick

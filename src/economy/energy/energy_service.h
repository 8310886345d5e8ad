/*
 * Declares the energy service, which turns elapsed time into energy up to a configured ceiling. It
 * keeps only configuration values itself: the balance belongs to the currency service and the
 * running period to the player's profile. PostConstruct leads to Initialize, now or later, and
 * from then on the seconds pulse and the energy signal drive it.
 */
#pragma once

#include "economy/energy/energy_service_interface.h"
#include "frame/services/base_service.h"

namespace tarnwick {

class ApplicationModel;
class ICurrencyService;
class IGameConfigDatabase;
class ILocalNotificationService;
class ITimeDispatcher;
class PlayerModel;
struct ApplicationPauseSignal;
struct ApplicationQuitSignal;

/// Recharges from the profile's `LastEnergyTimeStamp`: the start of the running period, or 0 while energy is full.
class EnergyService : public BaseService, public IEnergyService {
public:
    void PostConstruct() override;

    void Start() override;
    void Stop() override;
    int GetNextEnergyTime() const override;
    int GetFullEnergyTime() const override;

private:
    void Initialize();
    /// Negative above the ceiling.
    int MissingEnergy() const;
    // Takes the time in the same epoch seconds as the profile's time stamp.
    void Recharge(int now);
    void OnEnergyChanged();

    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ILocalNotificationService> _localNotificationService{this};

    // This and the two values below hold their defaults until Initialize reads the configuration.
    int _maxEnergy = 0;
    /// Seconds.
    int _rechargeInterval = 1;
    int _energyPerRecharge = 0;
};

}  // namespace tarnwick

/*
 * Refills energy from elapsed time instead of counting ticks. Once the application is initialized,
 * the service reads its configuration, listens for energy changes and joins the seconds pulse.
 * OnEnergyChanged opens a period when energy drops below the ceiling and closes it when energy is
 * full, while Recharge pays out the finished periods. Both share the profile's time stamp, so time
 * spent paused or closed is made up at a later pulse.
 */
#include "economy/energy/energy_service.h"

#include <algorithm>
#include <cstdint>

#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/native/local_notification_service_interface.h"
#include "frame/services/runners.h"
#include "frame/time/time_utils.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"

namespace tarnwick {

void EnergyService::PostConstruct() {
    // The configuration is read in Initialize, so that must wait until the application is ready.
    if (_applicationModel->Initialized()) {
        Initialize();
    } else {
        _applicationModel->OnInitializationComplete.AddOnce(this, &EnergyService::Initialize);
    }
}

void EnergyService::Start() {
    _timeDispatcher->SecondsPulse().Add(this, &EnergyService::Recharge);
}

void EnergyService::Stop() {
    _timeDispatcher->SecondsPulse().Remove(this, &EnergyService::Recharge);
}

int EnergyService::GetNextEnergyTime() const {
    // Having no profile is treated like a stopped recharge. With a start of 1000, an interval of
    // 600 and the clock at 1400, the result is 200.
    const int periodStart = _playerModel->GetPlayerProfile() ? _playerModel->Properties().LastEnergyTimeStamp : 0;
    return periodStart == 0 ? 0 : periodStart + _rechargeInterval - TimeUtils::GetCurrentEpochTime();
}

int EnergyService::GetFullEnergyTime() const {
    return GetNextEnergyTime() + (MissingEnergy() - 1) * _rechargeInterval;
}

void EnergyService::Initialize() {
    const CommonVO& config = *_gameConfigDatabase->CommonConfig;
    _maxEnergy = config.EnergyTotal;
    // At least 1, because Recharge divides by it.
    _rechargeInterval = std::max(config.SecondsPerEnergyRecharge, 1);
    _energyPerRecharge = config.ValuePerEnergyRecharge;

    _currencyService->GetChangeSignalForCurrency(CurrencyType::Energy).Add(this, &EnergyService::OnEnergyChanged);
    _applicationPauseSignal->Add(this, [this](bool paused) { paused ? Stop() : Start(); });
    _applicationQuitSignal->Add(this, &EnergyService::Stop);
    Start();
}

int EnergyService::MissingEnergy() const {
    return _maxEnergy - _currencyService->GetCurrencyAmount(CurrencyType::Energy);
}

void EnergyService::Recharge(int now) {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    int& periodStart = _playerModel->Properties().LastEnergyTimeStamp;
    const int periods = periodStart == 0 ? 0 : (now - periodStart) / _rechargeInterval;
    if (periods < 1) {
        return;
    }
    // Multiplied in 64 bits, since a long absence can give many periods; the minimum then cuts the
    // grant to what is missing. With a start of 1000, an interval of 600, one point per period, 5
    // missing and now at 2500, 2 periods are paid and the start moves to 2200, keeping 300
    // seconds.
    const auto grant = std::min<std::int64_t>(std::int64_t{periods} * _energyPerRecharge, MissingEnergy());
    _currencyService->Collect(CurrencyType::Energy, static_cast<int>(grant), false);
    // The unfinished part of a period carries over.
    periodStart = MissingEnergy() > 0 ? periodStart + periods * _rechargeInterval : 0;
}

void EnergyService::OnEnergyChanged() {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    int& periodStart = _playerModel->Properties().LastEnergyTimeStamp;
    if (MissingEnergy() <= 0) {
        _localNotificationService->UnregisterNotification(LocalNotifcationType::ENERGY_FULL_RECHARGED);
        periodStart = 0;
        return;
    }
    _localNotificationService->RegisterNotification(LocalNotifcationType::ENERGY_FULL_RECHARGED);
    // A running period keeps its start, so spending again halfway does not delay the next point.
    if (periodStart == 0) {
        periodStart = TimeUtils::GetCurrentEpochTime();
    }
}

}  // namespace tarnwick

#pragma once

#include <memory>
#include <string>

#include "di/command.h"
#include "engine/reflect/json.h"
#include "profile/saved/currency_type.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

class AbstractLogger;
class AgeGateModel;
class AnalyticsUIService;
class GameModel;
class IAnalyticsEconomyService;
class ICaseModel;
class ICurrencyService;
class KVXAnalyticsServiceProvider;
class PlayerModel;
class PlayerProgressionService;
class PriceData;
class RewardData;
class SwrveAnalyticsServiceProvider;
class SwrveInfoModel;
struct AnalyticsOnboardingSignal;
struct AnalyticsSavePlayerProfileSignal;

/// The first exit from the age gate on this device is a funnel step; every exit reports whether the player passed.
class AnalyticsAgeGateCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<AnalyticsOnboardingSignal> _analyticsOnboardingSignal{this};
};

/// A store transaction, as coin and energy packs used or earned.
class AnalyticsCurrencyTransactionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<RewardData> _rewardData{this};
    Inject<PriceData> _priceData{this};
    Inject<IAnalyticsEconomyService> _analyticsEconomyService{this};
    Inject<ICurrencyService> _currencyService{this};
};

/// One currency movement, for the publisher's analytics.
class AnalyticsKVXInAppCurrencyCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AnalyticsCurrencyData> _data{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<AnalyticsUIService> _analyticsUIService{this};
    Inject<ICurrencyService> _currencyService{this};
};

/// The player's balances and level.
class AnalyticsKVXPlayerInfoCommand : public Command {
public:
    void Execute() override;

private:
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
};

/// A short action of the selected case, such as a skipped dialogue.
class AnalyticsKVXShortGameActionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _actionName{this};
    Inject<Json> _extraParameter{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<GameModel> _gameModel{this};
};

/// The player went up a level.
class AnalyticsLevelUpCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AbstractLogger> _logger{this};
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<PlayerModel> _playerModel{this};
    OptionalInject<ICaseModel> _caseModel{this};
};

/// How long the game took to load, and whether it ran on this device before.
class AnalyticsLoadingTimeCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
};

/// A reward of the case, as packs earned and as currency earned; it counts the bucks that the case brought.
class AnalyticsRewardCommand : public Command {
public:
    void Execute() override;

private:
    Inject<RewardData> _rewardData{this};
    Inject<IAnalyticsEconomyService> _analyticsEconomyService{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AnalyticsSavePlayerProfileSignal> _analyticsSavePlayerProfileSignal{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerModel> _playerModel{this};
    OptionalInject<ICaseModel> _caseModel{this};
};

/// A store was opened.
class AnalyticsUIStoreOpenCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CurrencyType> _currency{this};
    Inject<ActivationType> _activationType{this};
    Inject<AnalyticsUIService> _analyticsUIService{this};
};

/// Nothing is reported of the application's start itself.
class TrackAppStartAnalyticsCommand : public Command {
public:
    void Execute() override {}
};

/// Install attribution, which the game does without.
class InitializeKochavaForSwrveCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AbstractLogger> _logger{this};
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
};

/// The first start of the game on this device.
class AnalyticsOnboardingAppStartCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AnalyticsOnboardingSignal> _analyticsOnboardingSignal{this};
};

/// Play was pressed by a player who has done no step of the tutorial.
class AnalyticsOnboardingPlayPressedCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<AnalyticsOnboardingSignal> _analyticsOnboardingSignal{this};
};

}  // namespace tarnwick

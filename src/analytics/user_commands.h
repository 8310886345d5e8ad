#pragma once

#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
class AgeGateModel;
class ICaseModel;
class IAudioSettingsService;
class KVXAnalyticsServiceProvider;
class PlayerModel;
class SwrveAnalyticsServiceProvider;
class SwrveInfoModel;

/// The player's properties from the profile, when the application is put away or quits.
class AnalyticsUserUpdateCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<AbstractLogger> _logger{this};
    OptionalInject<AgeGateModel> _ageGateModel{this};
    OptionalInject<PlayerModel> _playerModel{this};
    OptionalInject<IAudioSettingsService> _audioSettingsService{this};
};

/// The player's properties from the case that has just opened.
class AnalyticsUserUpdateStartSessionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<AbstractLogger> _logger{this};
    OptionalInject<ICaseModel> _caseModel{this};
    OptionalInject<AgeGateModel> _ageGateModel{this};
    OptionalInject<PlayerModel> _playerModel{this};
    OptionalInject<IAudioSettingsService> _audioSettingsService{this};
};

/// Ties the social-network id, or else the analytics id, to the player.
class AnalyticsUserInfoKVXCommand : public Command {
public:
    void Execute() override;

private:
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    OptionalInject<SwrveInfoModel> _swrveInfoModel{this};
    OptionalInject<PlayerModel> _playerModel{this};
};

/// Ties the social-network id to the player, after a login.
class AnalyticsUserInfoFacebookCommand : public Command {
public:
    void Execute() override;

private:
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    OptionalInject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick

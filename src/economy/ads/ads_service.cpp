#include "economy/ads/ads_service.h"

#include "case/model/game_model.h"
#include "economy/ads/mopub_ad_data.h"
#include "economy/currency/currency_service_interface.h"
#include "economy/currency/currency_stack.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "frame/helpers/tarnwick_utils.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "signals/analytics_signals.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

constexpr const char* kFirstBootKey = "firstBoot";
constexpr float kLargestPhoneInches = 6.5F;

}  // namespace

std::string AdsService::GetIdByLocation(AdsLocation location) {
    switch (location) {
        case AdsLocation::EnergyStore: return "energy";
        case AdsLocation::HardCurrencyStore: return "premiumCurrency";
        case AdsLocation::PreGame: return "booster";
        case AdsLocation::Laboratory: return "speedUp";
        default: return "";
    }
}

void AdsService::Init() {
    if (auto& preferences = Engine::Get<Preferences>(); !preferences.HasKey(kFirstBootKey)) {
        preferences.SetString(kFirstBootKey, "true");
    }
    _applicationPauseSignal->Add(this, &AdsService::OnApplicationPause);
}

void AdsService::PreloadAd(AdsLocation location) {
    _currentLocation = location;
    _currentUnitId.clear();
    if (const auto ad = GetMopubAdByLocationId(location)) {
        const bool isTablet = TarnwickUtils::GetDeviceDiagonalSizeInInches() > kLargestPhoneInches;
        _currentUnitId = isTablet ? ad->androidTabletUnitId : ad->androidPhoneUnitId;
    }
}

std::shared_ptr<MopubAdData> AdsService::GetMopubAdByLocationId(AdsLocation location) const {
    const auto row = _mopubAdDatabase->Find(location);
    return row ? row->GetComponent<MopubAdData>() : nullptr;
}

std::shared_ptr<RewardData> AdsService::GetRewardDataByLocationId(AdsLocation location) const {
    const auto row = _mopubAdDatabase->Find(location);
    return row ? row->GetComponent<RewardData>() : nullptr;
}

void AdsService::OnVideoLoaded() {
    if (_currentLocation != AdsLocation::None) {
        _adPreloadCompleteSignal->Dispatch(_currentLocation);
    }
}

void AdsService::OnVideoStarted() {
    _isVideoPlaying = true;
    _audioSettingsService->AutoSaveSettings = false;
    _audioBeforeVideo = {_audioSettingsService->SFXEnabled(), _audioSettingsService->MusicEnabled()};
    SetAudio({.sfxEnabled = false, .musicEnabled = false});
}

void AdsService::OnVideoCompleted() {
    _isVideoPlaying = false;
    _shouldReward = true;
    _disableGlobalInputBlockingSignal->Dispatch();
}

void AdsService::OnVideoError() {
    FinishVideo();
    _addMopubAdErrorPopupSignal->Dispatch();
    _disableGlobalInputBlockingSignal->Dispatch();
}

void AdsService::OnApplicationPause(bool paused) {
    if (!paused && _isVideoPlaying) {
        _disableGlobalInputBlockingSignal->Dispatch();
    }
}

void AdsService::SetAudio(AudioSwitches switches) {
    _audioSettingsService->SetSFXEnabled(switches.sfxEnabled);
    _audioSettingsService->SetMusicEnabled(switches.musicEnabled);
}

void AdsService::FinishVideo() {
    _isVideoPlaying = false;
    if (const auto switches = std::exchange(_audioBeforeVideo, std::nullopt)) {
        SetAudio(*switches);
        _audioSettingsService->AutoSaveSettings = true;
    }
    // Looked up first, because a reward of energy ends the offer.
    const auto ad = GetMopubAdByLocationId(_currentLocation);
    if (std::exchange(_shouldReward, false)) {
        CollectReward();
    }
    if (ad) {
        _playerModel->Properties().IncrementAdViewCount(ad->locationId);
    }
    _currentLocation = AdsLocation::None;
}

void AdsService::CollectReward() {
    _mopubAdCollectRewardSignal->Dispatch(_currentLocation);
    if (_currentLocation == AdsLocation::PreGame) {
        _gameModel->BoosterActivationStates[BoosterType::Slowdown] = true;
    }
    if (const auto reward = GetRewardDataByLocationId(_currentLocation)) {
        _currencyService->Collect(*reward, true);
        for (const auto& [type, amount] : reward->currencyRewards) {
            if ((type == CurrencyType::Soft || type == CurrencyType::Hard) && amount > 0) {
                _analyticsKVXInAppCurrencySignal->Dispatch({type, amount, CurrencyAcquisitionType::Earn, "bucks_ads"});
            }
        }
    }
    _achievementWatchVideoAdSignal->Dispatch();
    _requestSaveSignal->Dispatch();
    _disableGlobalInputBlockingSignal->Dispatch();
}

}  // namespace tarnwick

/*
 * Carries one rewarded video offer at a time from its request to its reward. PreloadAd chooses the
 * location, and the later steps look up the analytics names, the ad's row and the reward from it.
 * The ad network's callbacks then drive the rest: a load announces the offer, a start silences the
 * game, and a completion only marks the reward as due. Payment waits for FinishVideo, which runs
 * on close or on error, gives the player's audio back, counts the view and clears the location.
 */
#include "economy/ads/ads_service.h"

#include "case/model/game_model.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/ads/mopub_ad_data.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/text/unicode.h"
#include "frame/helpers/tarnwick_utils.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/age_gate_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

constexpr const char* kFirstBootKey = "firstBoot";
// A diagonal of exactly 6.5 inches still counts as a phone, since PreloadAd asks for more than
// this.
constexpr float kLargestPhoneInches = 6.5F;

/// How the analytics name the offers of a location.
struct OfferNames {
    const char* placement;
    const char* context;
    // Ends with a dot because ReportOffer appends the moment to it: "incentivized.energy." and
    // "offer_extended" give "incentivized.energy.offer_extended".
    const char* eventPrefix;
};

OfferNames OfferNamesOf(AdsLocation location) {
    switch (location) {
        case AdsLocation::EnergyStore: return {"energy_video_offer", "energy_store", "incentivized.energy."};
        case AdsLocation::HardCurrencyStore: return {"bucks_video_offer", "iap_store", "incentivized.premiumcurrency."};
        case AdsLocation::PreGame: return {"booster_video_offer", "pregame", "incentivized.booster."};
        case AdsLocation::Laboratory: return {"skip_analysis_video_offer", "laboratory", "incentivized.timer."};
        default: return {"energy_video_offer", "", ""};
    }
}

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
    // Only the presence of the key is tested, so it is written on the first run and left alone
    // afterwards.
    if (auto& preferences = Engine::Get<Preferences>(); !preferences.HasKey(kFirstBootKey)) {
        preferences.SetString(kFirstBootKey, "true");
    }
    _applicationPauseSignal->Add(this, &AdsService::OnApplicationPause);
    SendQualifiedUser();
}

// The sent flag is set just before the dispatch, so a call that stops early, for want of a config
// or because of the player's age, leaves the report open for a later call.
void AdsService::SendQualifiedUser() {
    const auto& config = _gameConfigDatabase->CommonConfig;
    if (_sentQualifiedUser || !config || !config->MopubAdsEnabled) {
        return;
    }
    const auto& rows = _mopubAdDatabase->SortedEntities;
    // One row that is open to kids is enough to qualify a player below the age gate. Without such
    // a row, or with no rows at all, the age gate alone decides.
    const bool forKids = std::ranges::any_of(rows, [](const std::shared_ptr<Entity>& row) {
        const auto ad = row->GetComponent<MopubAdData>();
        return ad && ad->availableForKids;
    });
    if (!forKids && !_ageGateModel->IsAboveAgeGate()) {
        return;
    }
    _sentQualifiedUser = true;
    _analyticsKVXEventSignal->Dispatch("ad_action", {{"creative", "rewarded_video"}, {"type", "qualified_user"}});
}

// Everything reported derives from the current location, so callers must set it first.
void AdsService::ReportOffer(const std::string& moment) {
    const OfferNames names = OfferNamesOf(_currentLocation);
    _analyticsKVXEventSignal->Dispatch(
        "ad_action", {{"creative", "rewarded_video"}, {"placement", names.placement}, {"type", moment}});
    AnalyticsEventPayload payload{{"context", names.context}};
    const auto reward = GetRewardDataByLocationId(_currentLocation);
    // Only the moment of payment carries an amount, and it is that of the first reward line: lines
    // of 50 and 3 report a total of "50".
    if (moment == "reward_received" && reward && !reward->currencyRewards.empty()) {
        const TransactionItemVO& line = reward->currencyRewards.front();
        payload.insert_or_assign("total_earned", std::to_string(line.amount));
        if (_currentLocation == AdsLocation::PreGame) {
            payload.insert_or_assign("booster_earned", Unicode::ToLower(EnumName(line.currencyType)));
        }
    }
    _analyticsNamedEventSignal->Dispatch(names.eventPrefix + moment, payload);
}

void AdsService::PreloadAd(AdsLocation location) {
    _currentLocation = location;
    // Emptied first, so that a location without a row does not keep the unit of the offer before
    // it.
    _currentUnitId.clear();
    if (const auto ad = GetMopubAdByLocationId(location)) {
        const bool isTablet = TarnwickUtils::GetDeviceDiagonalSizeInInches() > kLargestPhoneInches;
        _currentUnitId = isTablet ? ad->androidTabletUnitId : ad->androidPhoneUnitId;
    }
    ReportOffer("trigger_achieved");
}

// Null has two causes here: no row for the location, or a row whose entity lacks the component.
std::shared_ptr<MopubAdData> AdsService::GetMopubAdByLocationId(AdsLocation location) const {
    const auto row = _mopubAdDatabase->Find(location);
    return row ? row->GetComponent<MopubAdData>() : nullptr;
}

std::shared_ptr<RewardData> AdsService::GetRewardDataByLocationId(AdsLocation location) const {
    const auto row = _mopubAdDatabase->Find(location);
    return row ? row->GetComponent<RewardData>() : nullptr;
}

void AdsService::OnVideoLoaded() {
    // CancelPreload sets the location to None, so a video that loads after a cancel is neither
    // announced nor reported.
    if (_currentLocation != AdsLocation::None) {
        _adPreloadCompleteSignal->Dispatch(_currentLocation);
        ReportOffer("offer_extended");
    }
}

void AdsService::OnVideoStarted() {
    _isVideoPlaying = true;
    // Saving is switched off before the game is muted, so that the silence is not kept as the
    // player's choice.
    _audioSettingsService->AutoSaveSettings = false;
    // Must be read before the mute below, because FinishVideo restores exactly these two values.
    _audioBeforeVideo = {_audioSettingsService->SFXEnabled(), _audioSettingsService->MusicEnabled()};
    SetAudio({.sfxEnabled = false, .musicEnabled = false});
}

void AdsService::OnVideoCompleted() {
    _isVideoPlaying = false;
    // Nothing is paid yet. FinishVideo pays once the video closes, or if an error follows the
    // completion.
    _shouldReward = true;
    _disableGlobalInputBlockingSignal->Dispatch();
}

void AdsService::OnVideoError() {
    FinishVideo();
    _addMopubAdErrorPopupSignal->Dispatch();
    _disableGlobalInputBlockingSignal->Dispatch();
}

void AdsService::OnApplicationPause(bool paused) {
    // A return to the game while a video still counts as playing lifts the input block, without
    // waiting for the video's own callbacks.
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
    // Taking the switches out leaves the optional empty, so a finish without a start, or a second
    // finish, touches neither the sound nor the saving.
    if (const auto switches = std::exchange(_audioBeforeVideo, std::nullopt)) {
        SetAudio(*switches);
        _audioSettingsService->AutoSaveSettings = true;
    }
    // Looked up first, because a reward of energy ends the offer.
    const auto ad = GetMopubAdByLocationId(_currentLocation);
    // The flag is cleared before the payment, so a handler that leads back here cannot be paid
    // twice.
    if (std::exchange(_shouldReward, false)) {
        CollectReward();
    }
    if (ad) {
        _playerModel->Properties().IncrementAdViewCount(ad->locationId);
    }
    // Comes last, since the payment and its reports read the location. From here on a late load is
    // ignored.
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
            // The grant above covers the whole reward, but only positive lines of soft or hard
            // currency are reported as earned. A line of 10 energy is granted and skipped here.
            if ((type == CurrencyType::Soft || type == CurrencyType::Hard) && amount > 0) {
                _analyticsKVXInAppCurrencySignal->Dispatch({type, amount, CurrencyAcquisitionType::Earn, "bucks_ads"});
            }
        }
    }
    ReportOffer("reward_received");
    _achievementWatchVideoAdSignal->Dispatch();
    // Asked for after the grant, so that the request follows the changed balance.
    _requestSaveSignal->Dispatch();
    _disableGlobalInputBlockingSignal->Dispatch();
}

}  // namespace tarnwick

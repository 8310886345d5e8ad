#pragma once

#include <optional>

#include "engine/event/promise.h"
#include "frame/services/base_service.h"
#include "signals/economy_signals.h"

namespace tarnwick {

class AgeGateModel;
class GameModel;
class IAudioSettingsService;
class ICurrencyService;
class IGameConfigDatabase;
class MopubAdData;
class MopubAdDatabase;
class PlayerModel;
struct AchievementWatchVideoAdSignal;
struct AnalyticsKVXEventSignal;
struct AnalyticsKVXInAppCurrencySignal;
struct AnalyticsNamedEventSignal;
struct ApplicationPauseSignal;
struct DisableGlobalInputBlockingSignal;
struct RequestSaveSignal;

/// Offers rewarded videos and grants their rewards. This edition has no ad network, so it never makes an offer.
class AdsService : public BaseService {
public:
    /// The id under which the profile counts a location's views.
    static std::string GetIdByLocation(AdsLocation location);

    /// Marks the first run and reports, once a run, that the player may be offered videos.
    void Init();

    bool ShouldShowAds(AdsLocation /*location*/) const { return false; }
    bool IsAdReady() const { return true; }
    void PreloadAd(AdsLocation location);
    void CancelPreload() { _currentLocation = AdsLocation::None; }
    /// Nothing plays, and nothing is granted.
    Promise<bool> PlayRewardedAd(AdsLocation /*location*/) const { return Promise<bool>::Resolved(true); }

    // These answer null for a location without a row.
    std::shared_ptr<MopubAdData> GetMopubAdByLocationId(AdsLocation location) const;
    std::shared_ptr<RewardData> GetRewardDataByLocationId(AdsLocation location) const;
    const std::string& CurrentUnitId() const { return _currentUnitId; }

    // What an ad network reports.
    void OnVideoLoaded();
    void OnVideoStarted();
    void OnVideoCompleted();
    void OnVideoClosed() { FinishVideo(); }
    void OnVideoError();

private:
    struct AudioSwitches {
        bool sfxEnabled;
        bool musicEnabled;
    };

    void OnApplicationPause(bool paused);
    void SetAudio(AudioSwitches switches);
    void FinishVideo();
    void CollectReward();
    void SendQualifiedUser();
    /// Tells both analytics that the offer of the current location reached the moment, such as "trigger_achieved".
    void ReportOffer(const std::string& moment);

    Inject<MopubAdDatabase> _mopubAdDatabase{this};
    Inject<IAudioSettingsService> _audioSettingsService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<AdPreloadCompleteSignal> _adPreloadCompleteSignal{this};
    Inject<AddMopubAdErrorPopupSignal> _addMopubAdErrorPopupSignal{this};
    Inject<MopubAdCollectRewardSignal> _mopubAdCollectRewardSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AnalyticsKVXEventSignal> _analyticsKVXEventSignal{this};
    Inject<AnalyticsNamedEventSignal> _analyticsNamedEventSignal{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<AchievementWatchVideoAdSignal> _achievementWatchVideoAdSignal{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};

    AdsLocation _currentLocation = AdsLocation::None;
    std::string _currentUnitId;
    bool _shouldReward = false;
    bool _isVideoPlaying = false;
    bool _sentQualifiedUser = false;
    /// The player's own settings, while a video silences the game.
    std::optional<AudioSwitches> _audioBeforeVideo;
};

}  // namespace tarnwick

#pragma once

#include <optional>

#include "di/inject.h"
#include "engine/reflect/function_ref.h"
#include "profile/player_service_interface.h"

namespace tarnwick {

class AbstractLogger;
class ConnectionUtility;
class PendrelBackendRequestStrategy;
class PlayerModel;
struct PlayerProfileTemplateModel;
class PlayerProgressionService;
struct DeviceCopyKeptSignal;
struct NewerSaveKeptSignal;

/// Decides between the device's copy of the player and the backend's, and keeps the two in step. The device always
/// comes first, so no failure of the backend costs any progress.
class PlayerService : public IPlayerService, public Injectable {
public:
    Promise<InitPlayerProfileResponse> InitializePlayerProfile() override;
    Promise<InitPlayerProfileResponse> InitializePlayerProfileWithGuestAccount() override;
    Promise<InitPlayerProfileResponse> InitializePlayerProfileWithFacebookAccount() override;
    /// While one initialisation runs, every caller gets its promise. It also fails for progress in an unknown format.
    Promise<InitPlayerProfileResponse> InitializePlayerProfile(const InitPlayerRequest& request) override;

    /// Without `MustComplete`, a save to both places resolves as soon as the device has it.
    Promise<SavePlayerProfileResponse> SavePlayerProfile(const SavePlayerProfileRequest& request) override;
    Promise<OverwritePlayerProfileResponse> OverwritePlayerProfile(
        const OverwritePlayerProfileRequest& request) override;
    /// Works once in a run; later calls get the same promise.
    Promise<> ResetPlayerProfile() override;

    bool IsAuthorizedWithBackend() const override;
    std::string Platform() const override;

private:
    using InitPromise = Promise<InitPlayerProfileResponse>;
    using SavePromise = Promise<SavePlayerProfileResponse>;

    bool CanReachBackend() const;
    InitPlayerRequest CreateInitRequest() const;

    /// An exception from the step, such as that of a wrong setting, must not keep the player out of the game.
    void OrContinueWith(const InitPlayerProfileResponse& local, FunctionRef<void()> backendStep);
    /// Goes on with the device's copy, which could not be compared with the backend's.
    void ContinueUnmerged(const InitPlayerProfileResponse& local);
    void MarkChanged(const InventoryEntryList& entries);
    void InitializeWithBackend(const InitPlayerRequest& request, const InitPlayerProfileResponse& local);
    void OnInitializePlayerOnPendrelSucceeded(const InitPlayerProfileResponse& local,
                                              const InitPlayerProfileResponse& remote);
    void LogCopies(const InitPlayerProfileResponse& local, const InitPlayerProfileResponse& remote);
    /// Goes on with the backend's copy in place of the device's, in a later frame, with the pending purchases of the
    /// device's ledger if asked.
    void Adopt(const InitPlayerProfileResponse& local, InitPlayerProfileResponse remote, bool withPendingPurchases);
    /// The next save puts the backend's copy in place of the device's, so the device's files are kept first, unless
    /// they hold no progress. True when a copy of them is kept.
    bool KeepDeviceCopy(const InitPlayerProfileResponse& local);
    /// On a tie whose copies differ, the device's copy is uploaded over the backend's, so the backend's is kept first.
    void KeepRemoteCopy(const InitPlayerProfileResponse& remote);
    /// A copy of a newer version loses what this version does not know of it at the next upload, whichever copy wins.
    void KeepNewerRemoteCopy(const InitPlayerProfileResponse& remote);
    void MergePlayerProfileFromInitialization(InitPlayerProfileResponse local, const InitPlayerProfileResponse& remote);
    /// Every copy that may be chosen has passed the player copy reader, which refuses one that cannot be played.
    void FinishInitialization(InitPlayerProfileResponse chosen, InitPlayerResponseStatusCode status);

    void SavePlayerProfileWithBackend(SavePlayerProfileRequest request, const SavePromise& promise);
    /// Logs and gives the reason why no save can be sent now, if there is one.
    Error CheckBackendSave();
    void OnBackendSaveSucceeded(const InventoryEntryList& sentItems);

    Inject<IPlayerProfileDataStrategy> _localPlayerDataStrategy{this, "LocalPlayerDataStrategy"};
    Inject<PendrelBackendRequestStrategy> _pendrelBackendRequestStrategy{this};
    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerProfileTemplateModel> _playerProfileTemplateModel{this};
    Inject<DeviceCopyKeptSignal> _deviceCopyKeptSignal{this};
    Inject<NewerSaveKeptSignal> _newerSaveKeptSignal{this};
    Inject<AbstractLogger> _logger{this};

    /// Set while an initialisation runs.
    std::optional<InitPromise> _initializePlayerPromise;
    std::optional<Promise<>> _resetPlayerPromise;
    bool _currentlySaving = false;
    /// The device holds changes that have not been sent to the backend.
    bool _needSyncWithBackend = false;
};

}  // namespace tarnwick

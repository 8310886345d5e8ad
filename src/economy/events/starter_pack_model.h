#pragma once

#include <string>

#include "di/inject.h"
#include "economy/events/special_event_model.h"

namespace tarnwick {

class ApplicationModel;
class ConnectionUtility;
class IGameConfigDatabase;
class PlayerModel;
struct ClosePopupWithAssetIDSignal;
struct CloseStoreSignal;

/// The one-time bundle of currencies at a rebate. It is offered while the network answers and ends for good once
/// it has been granted.
class StarterPackModel : public ISpecialEventModel, public Injectable {
public:
    /// How and where the popup was last opened, for analytics.
    static inline std::string kActivationType;
    static inline std::string kContext;

    void PostConstruct() override { Init(); }
    void Init();

    /// Bought.
    bool IsCompleted() override;
    /// Also starts a network check, whose answer only a later call sees.
    bool IsAvailable(SpecialEventLocation location) override;
    bool IsStarted() override { return true; }
    int GetRemainingTime() override { return -1; }
    std::string GetTitle() override { return {}; }
    std::string GetDescription() override { return {}; }
    void StartEvent() override {}
    /// Marks the pack bought when it was, and closes the store and the popup.
    void CompleteEvent(bool rewardCollected) override;

    void OnConnectionSuccess() { _hasConnection = true; }
    void OnConnectionFailure() { _hasConnection = false; }

    /// The offered product's suffix in the purchase catalogue.
    std::string packSuffix;

private:
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<CloseStoreSignal> _closeStoreSignal{this};
    Inject<ClosePopupWithAssetIDSignal> _closePopupWithAssetIDSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<SpecialEventUpdateSignal> _specialEventUpdateSignal{this};
    Inject<ConnectionUtility> _connectionUtility{this};

    bool _hasConnection = false;
};

}  // namespace tarnwick

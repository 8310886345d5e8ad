#pragma once

#include "di/command.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

class ConnectionUtility;
class IExtendedLocalizationManager;
class IPopupManager;
class InAppPurchaseService;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;
struct OpenStoreSignal;

/// Opens the bucks store if the network answers and something is for sale, and else says why not.
/// Input waits meanwhile.
class CheckForIAPsCommand : public Command {
public:
    void Execute() override;

private:
    void OnGoodConnection();
    void OnBadConnection();
    void ShowErrorPopup();
    void Finish();

    Inject<ActivationType> _activationType{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AnalyticsUIStoreOpenSignal> _analyticsUIStoreOpenSignal{this};
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<OpenStoreSignal> _openStoreSignal{this};
};

}  // namespace tarnwick

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "di/inject.h"
#include "engine/event/delegate.h"

namespace tarnwick {

class IUpdateRunner;
struct QuitApplicationConfirmationSignal;

/// The priority at which the back button is swallowed while touches are blocked: above every screen's.
inline constexpr int kBlockedInputPriority = 100;

/// One claim on the back button.
struct BackButtonListenerInfo {
    Action Listener;
    /// Only for information.
    std::string Id;
    int Priority = 0;
};

/// Gives each press of the back button to one listener: the highest priority, and among equals the latest.
class IBackButtonPressedService {
public:
    virtual ~IBackButtonPressedService() = default;

    virtual std::optional<BackButtonListenerInfo> ActiveListenerInfo() const = 0;
    /// `Register({this, &StoreMediator::Close}, "Store", 0)`. The listener ends with its owner.
    virtual void Register(Action listener, std::string id, int priority) = 0;
    /// Removes one registration of the listener, if there is any.
    virtual void UnregisterLatest(const Action& listener) = 0;
};

/// Reads the escape key as the back button. A press that nobody claims asks whether to quit.
class AndroidBackButtonPressedService : public Injectable, public IBackButtonPressedService {
public:
    void PostConstruct() override;

    std::optional<BackButtonListenerInfo> ActiveListenerInfo() const override;
    void Register(Action listener, std::string id, int priority) override;
    void UnregisterLatest(const Action& listener) override;

private:
    void OnBackButtonPressed();

    Inject<IUpdateRunner> _updateRunner{this};
    Inject<QuitApplicationConfirmationSignal> _quitApplicationConfirmationSignal{this};
    /// In the order of their claim.
    std::vector<BackButtonListenerInfo> _registeredListeners;
};

/// For platforms without a back button.
class BackButtonPressedServiceStub : public IBackButtonPressedService {
public:
    std::optional<BackButtonListenerInfo> ActiveListenerInfo() const override { return std::nullopt; }
    void Register(Action /*listener*/, std::string /*id*/, int /*priority*/) override {}
    void UnregisterLatest(const Action& /*listener*/) override {}
};

}  // namespace tarnwick

#pragma once

#include "di/signal.h"

namespace tarnwick {

class Pickup;

/// The hints button works only in `Ready`.
enum class HintsState { Initializing, Ready, Busy };

/// The hints of one game. Spending and recharging each take two steps, between which the hint's bar animates.
class IHintsModel {
public:
    virtual ~IHintsModel() = default;

    Signal<> HintRemovedSignal;
    Signal<> HintAddedSignal;
    Signal<> UserHintPickupCollectedSignal;

    int Available = 0;
    int Max = 0;
    int HintsUsed = 0;
    int RechargeSeconds = 0;
    bool InactivityHintsEnabled = true;

    virtual HintsState State() const = 0;
    /// Ignored during a recharge.
    virtual void RequestStateChange(HintsState state) = 0;

    /// What the hint in use points at.
    virtual const Ref<Pickup>& UserHintPickup() const = 0;
    /// Clearing it dispatches `UserHintPickupCollectedSignal`.
    virtual void SetUserHintPickup(const Ref<Pickup>& pickup) = 0;

    virtual void RemoveHint() = 0;
    virtual bool HasPendingHintRemoval() const = 0;
    virtual void ConfirmPendingHintRemoval() = 0;

    virtual void AddHint() = 0;
    virtual bool HasPendingHintAddition() const = 0;
    virtual void ConfirmPendingHintAddition() = 0;
};

/// The hints model of every crime-scene mode.
class HintsModel : public IHintsModel {
public:
    HintsState State() const override { return _state; }
    void RequestStateChange(HintsState state) override;

    const Ref<Pickup>& UserHintPickup() const override { return _userHintPickup; }
    void SetUserHintPickup(const Ref<Pickup>& pickup) override;

    void RemoveHint() override;
    bool HasPendingHintRemoval() const override { return _hasPendingHintRemoval; }
    void ConfirmPendingHintRemoval() override;

    void AddHint() override;
    bool HasPendingHintAddition() const override { return _hasPendingHintAddition; }
    void ConfirmPendingHintAddition() override;

private:
    HintsState _state = HintsState::Initializing;
    Ref<Pickup> _userHintPickup;
    bool _hasPendingHintRemoval = false;
    bool _hasPendingHintAddition = false;
};

}  // namespace tarnwick

/*
 * Counts a game's hints and holds the state of the button. A spend or recharge is marked pending
 * first and changes the count only on confirmation, and while one is pending a second of its kind
 * is refused.
 */
#include "minigames/frame/hints/hints_model.h"

namespace tarnwick {

void HintsModel::RequestStateChange(HintsState state) {
    if (!_hasPendingHintAddition) {
        _state = state;
    }
}

void HintsModel::SetUserHintPickup(const Ref<Pickup>& pickup) {
    if (_userHintPickup && !pickup) {
        UserHintPickupCollectedSignal.Dispatch();
    }
    _userHintPickup = pickup;
}

void HintsModel::RemoveHint() {
    if (!_hasPendingHintRemoval && Available > 0) {
        _hasPendingHintRemoval = true;
        ++HintsUsed;
        HintRemovedSignal.Dispatch();
    }
}

void HintsModel::ConfirmPendingHintRemoval() {
    _hasPendingHintRemoval = false;
    Available = std::max(Available - 1, 0);
}

void HintsModel::AddHint() {
    if (!_hasPendingHintAddition && Available < Max) {
        _state = HintsState::Busy;
        _hasPendingHintAddition = true;
        HintAddedSignal.Dispatch();
    }
}

void HintsModel::ConfirmPendingHintAddition() {
    _hasPendingHintAddition = false;
    // A hint still pointing at a target keeps the state Busy until that target is collected.
    if (!_userHintPickup) {
        _state = HintsState::Ready;
    }
    Available = std::min(Available + 1, Max);
}

}  // namespace tarnwick

/*
 * Keeps the pool of tiles in step with two lists of names, active and picked up, and signals the
 * end of play.
 */
#include "minigames/tiles_swap/ts_play_model.h"

#include "minigames/frame/play_signals.h"

namespace tarnwick {

namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::count(names, name) == 0) {
        names.push_back(name);
    }
}

}  // namespace

void TSPlayModel::AddToActivePool(const Ref<Pickup>& pickup) {
    AddOnce(ListOfActiveObjects, pickup->Name());
    _activePool.push_back(pickup);
    // Comes last, so listeners find the tile already in the pool and its name listed.
    ActivePickupAddedSignal.Dispatch(pickup);
}

bool TSPlayModel::RemoveFromActivePool(const Ref<Pickup>& pickup) {
    const auto found = std::ranges::find(_activePool, pickup);
    if (found == _activePool.end()) {
        return false;
    }
    AddOnce(ListOfPickedUpObjects, pickup->Name());
    std::erase(ListOfActiveObjects, pickup->Name());
    // Last, because `pickup` may refer to the pool's own element, and its name is still read
    // above.
    _activePool.erase(found);
    return true;
}

void TSPlayModel::OnStateChanged(const ObservableChangeset<PlayState>& change) {
    const bool isOutcome = change.newValue == PlayState::Success || change.newValue == PlayState::TimerExpired;
    if (change.previousValue == PlayState::Ready && isOutcome) {
        _endSignal->Dispatch();
    }
}

}  // namespace tarnwick

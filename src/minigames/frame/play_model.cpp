/*
 * Keeps the active pool, the state of each clue and the lists of names in step as pickups enter
 * and leave play. Clue states live apart from Clues, so a clue can be moved into play and still be
 * tracked until it is discovered. State changes come back through OnStateChanged, which announces
 * the end of play.
 */
#include "minigames/frame/play_model.h"

#include "engine/engine.h"
#include "engine/platform/random.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::count(names, name) == 0) {
        names.push_back(name);
    }
}

}  // namespace

void HOGPlayModel::SetClues(Pickups clues) {
    Clues = std::move(clues);
    _clueStates.clear();
    for (const Ref<Pickup>& clue : Clues) {
        _clueStates.emplace_back(clue, ClueState::Undiscovered);
    }
}

void HOGPlayModel::SetClueState(const Ref<Pickup>& pickup, ClueState clueState) {
    if (const auto entry = std::ranges::find(_clueStates, pickup, &ClueEntry::first); entry != _clueStates.end()) {
        entry->second = clueState;
    }
}

bool HOGPlayModel::IsClueBeingDiscovered(const Ref<Pickup>& pickup) const {
    return std::ranges::count(_clueStates, ClueEntry{pickup, ClueState::Discovering}) > 0;
}

// True for a game without clues, as 0 equals 0.
bool HOGPlayModel::AllCluesDiscovered() const {
    return std::ranges::count(_clueStates, ClueState::Discovered, &ClueEntry::second) == std::ssize(_clueStates);
}

void HOGPlayModel::AddToActivePool(const Ref<Pickup>& pickup) {
    _activePool.push_back(pickup);
    AddOnce(ListOfActiveObjects, pickup->Name());
    // Dispatched last, so that listeners already find the pickup in the pool and its name in the
    // list.
    ActivePickupAddedSignal.Dispatch(pickup);
}

bool HOGPlayModel::RemoveFromActivePool(const Ref<Pickup>& pickup) {
    AddOnce(ListOfPickedUpObjects, pickup->Name());
    std::erase(ListOfActiveObjects, pickup->Name());
    return std::erase(_activePool, pickup) > 0;
}

void HOGPlayModel::OnStateChanged(const ObservableChangeset<PlayState>& change) {
    // Ready to Success or TimerExpired ends the game. Ready back to Init does not, nor does a move
    // from one outcome to the other.
    if (change.previousValue == PlayState::Ready && change.newValue != PlayState::Init) {
        _endSignal->Dispatch();
    }
}

Ref<Pickup> PickAtRandom(const Pickups& candidates) {
    return candidates.empty() ? nullptr
                              : candidates[Engine::Get<Random>().Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace tarnwick

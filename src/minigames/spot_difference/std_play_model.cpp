/*
 * Keeps the pairs still to be found and answers which twin belongs to which. The key list is a
 * copy derived from the pairs, so each change to the pairs is followed by UpdateKeys. The model
 * also announces the end of play, and whether the scene was ever built.
 */
#include "minigames/spot_difference/std_play_model.h"

#include <stdexcept>

#include "minigames/frame/play_signals.h"

namespace tarnwick {

namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::count(names, name) == 0) {
        names.push_back(name);
    }
}

}  // namespace

void STDPlayModel::Deconstruct() {
    // Lets a command that still waits for the scene finish with a failure instead of waiting on.
    if (!IsSceneBuilt) {
        SceneBuiltSignal.Dispatch(false);
    }
}

void STDPlayModel::AddToActivePool(const Ref<Pickup>& pickup) {
    AddOnce(ListOfActiveObjects, pickup->Name());
    // Only keys are compared, so the value twin of another pair would get a second entry. The
    // signal below goes out even when nothing was added.
    if (std::ranges::find(_pairs, pickup, &Pair::first) == _pairs.end()) {
        _pairs.emplace_back(pickup, pickup);
        UpdateKeys();
    }
    ActivePickupAddedSignal.Dispatch(pickup);
}

bool STDPlayModel::RemoveFromActivePool(const Ref<Pickup>& pickup) {
    // Keys are tried first, so a pickup paired with itself counts as a key and its name moves to
    // the picked-up list.
    if (const auto byKey = std::ranges::find(_pairs, pickup, &Pair::first); byKey != _pairs.end()) {
        AddOnce(ListOfPickedUpObjects, pickup->Name());
        std::erase(ListOfActiveObjects, pickup->Name());
        _pairs.erase(byKey);
    } else if (const auto byValue = std::ranges::find(_pairs, pickup, &Pair::second); byValue != _pairs.end()) {
        _pairs.erase(byValue);
    } else {
        return false;
    }
    UpdateKeys();
    return true;
}

void STDPlayModel::SetActivePool(std::vector<Pair> pairs) {
    // Replaces the pairs without touching the name lists or dispatching the added signal.
    _pairs = std::move(pairs);
    UpdateKeys();
}

Ref<Pickup> STDPlayModel::GetLinkedActive(const Ref<Pickup>& pickup) const {
    for (const auto& [key, value] : _pairs) {
        if (key == pickup) {
            // For a pickup that was added as a pair of its own, this is the pickup itself.
            return value;
        }
        if (value == pickup) {
            return key;
        }
    }
    return nullptr;
}

void STDPlayModel::OnStateChanged(const ObservableChangeset<PlayState>& change) {
    if (change.newValue == PlayState::Success || change.newValue == PlayState::TimerExpired) {
        _endSignal->Dispatch();
    }
}

void STDPlayModel::UpdateKeys() {
    _keys.clear();
    std::ranges::transform(_pairs, std::back_inserter(_keys), &Pair::first);
}

STDPlayModel& PairsOf(IPlayModel& playModel) {
    if (auto* pairs = dynamic_cast<STDPlayModel*>(&playModel)) {
        return *pairs;
    }
    throw std::logic_error("The scene's play model is not that of spot the difference");
}

}  // namespace tarnwick

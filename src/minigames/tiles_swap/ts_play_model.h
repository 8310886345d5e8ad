#pragma once

#include "minigames/frame/play_model.h"

namespace tarnwick {

/// The play model of tiles swap: the tiles not yet at home are the active pool, and there are no clues. It dispatches
/// `EndSignal` when play leaves `Ready` for an outcome.
class TSPlayModel : public IPlayModel {
public:
    void PostConstruct() override { State.Register(this, &TSPlayModel::OnStateChanged); }

    void SetClues(Pickups /*clues*/) override {}
    void SetClueState(const Ref<Pickup>& /*pickup*/, ClueState /*clueState*/) override {}
    bool IsClueBeingDiscovered(const Ref<Pickup>& /*pickup*/) const override { return false; }
    bool AllCluesDiscovered() const override { return true; }

    /// Kept as given: its order is that of every later scan of the pool.
    void SetActivePool(Pickups pool) { _activePool = std::move(pool); }
    const Pickups& ActivePool() const override { return _activePool; }
    /// Appends the tile even if it is there already; its name is listed once.
    void AddToActivePool(const Ref<Pickup>& pickup) override;
    bool RemoveFromActivePool(const Ref<Pickup>& pickup) override;

private:
    void OnStateChanged(const ObservableChangeset<PlayState>& change);

    Inject<EndSignal> _endSignal{this};
    Pickups _activePool;
};

}  // namespace tarnwick

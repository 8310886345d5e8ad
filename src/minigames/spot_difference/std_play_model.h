#pragma once

#include <utility>
#include <vector>

#include "minigames/frame/play_model.h"

namespace tarnwick {

/// The play model of spot the difference. Its active pool holds pairs of twins, one on each side of the split view;
/// either twin finds its pair. It ignores clues, and dispatches `EndSignal` whenever play reaches an outcome.
class STDPlayModel : public IPlayModel {
public:
    /// The key twin first.
    using Pair = std::pair<Ref<Pickup>, Ref<Pickup>>;

    void PostConstruct() override { State.Register(this, &STDPlayModel::OnStateChanged); }
    void Deconstruct() override;

    void SetClues(Pickups /*clues*/) override {}
    void SetClueState(const Ref<Pickup>& /*pickup*/, ClueState /*clueState*/) override {}
    bool IsClueBeingDiscovered(const Ref<Pickup>& /*pickup*/) const override { return false; }
    bool AllCluesDiscovered() const override { return true; }

    /// The key twins of the pairs, in the order of the pairs.
    const Pickups& ActivePool() const override { return _keys; }
    /// Puts the pickup in as a pair of its own, unless it is a key already.
    void AddToActivePool(const Ref<Pickup>& pickup) override;
    /// Takes out the pair that the pickup is the key or the value of. Only a key is struck off the name lists.
    bool RemoveFromActivePool(const Ref<Pickup>& pickup) override;

    /// Set once the split view is laid out and its differences are chosen; its ready prompt moves both.
    bool IsSceneBuilt = false;
    /// True when the scene is built, false when the game goes without having built it.
    Signal<bool> SceneBuiltSignal;

    void SetActivePool(std::vector<Pair> pairs);
    const std::vector<Pair>& ActivePairs() const { return _pairs; }
    /// The other twin while their pair is to be found; empty otherwise.
    Ref<Pickup> GetLinkedActive(const Ref<Pickup>& pickup) const;

private:
    void OnStateChanged(const ObservableChangeset<PlayState>& change);
    void UpdateKeys();

    Inject<EndSignal> _endSignal{this};
    std::vector<Pair> _pairs;
    Pickups _keys;
};

/// The model of spot the difference behind the interface that the frame injects. Throws if the scene plays another
/// mode, since the binding texts would then be wrong.
STDPlayModel& PairsOf(IPlayModel& playModel);

}  // namespace tarnwick

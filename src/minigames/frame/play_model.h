#pragma once

#include <string>
#include <utility>
#include <vector>

#include "di/inject.h"
#include "di/signal.h"
#include "frame/observable.h"
#include "minigames/frame/pickups/pickup.h"

namespace tarnwick {

struct EndSignal;

enum class PlayState { Init, Ready, Success, TimerExpired };
enum class ClueState { Undiscovered, Discovering, Discovered };

/// The state of one crime-scene game, in any mode.
class IPlayModel : public Injectable {
public:
    Observable<PlayState> State{this};
    Signal<Ref<Pickup>> ActivePickupAddedSignal;

    /// The star level at which the game is played.
    int Stars = 0;
    /// How many more may still be drawn into the active pool.
    int PickupsToFindCount = 0;
    int TotalPickupsToFindCount = 0;
    int TotalPickupsFoundCount = 0;

    /// The candidates that have not been drawn yet.
    Pickups InitialPool;
    /// The clues that have not been put into play yet.
    Pickups Clues;
    /// The names of a scripted game's pickups, in their order; empty for a random draw.
    std::vector<std::string> ActiveOverrides;
    // Names, for the analytics.
    std::vector<std::string> ListOfPickedUpObjects;
    std::vector<std::string> ListOfActiveObjects;

    /// Fills `Clues`, all undiscovered. A clue keeps its state when it leaves that list.
    virtual void SetClues(Pickups clues) = 0;
    /// Ignores a pickup that is not one of the clues.
    virtual void SetClueState(const Ref<Pickup>& pickup, ClueState clueState) = 0;
    virtual bool IsClueBeingDiscovered(const Ref<Pickup>& pickup) const = 0;
    virtual bool AllCluesDiscovered() const = 0;

    /// The pickups to be found now.
    virtual const Pickups& ActivePool() const = 0;
    virtual void AddToActivePool(const Ref<Pickup>& pickup) = 0;
    virtual bool RemoveFromActivePool(const Ref<Pickup>& pickup) = 0;
};

/// The play model of the hidden-object modes. It dispatches `EndSignal` when play leaves `Ready` for an outcome.
class HOGPlayModel : public IPlayModel {
public:
    void PostConstruct() override { State.Register(this, &HOGPlayModel::OnStateChanged); }

    void SetClues(Pickups clues) override;
    void SetClueState(const Ref<Pickup>& pickup, ClueState clueState) override;
    bool IsClueBeingDiscovered(const Ref<Pickup>& pickup) const override;
    bool AllCluesDiscovered() const override;

    const Pickups& ActivePool() const override { return _activePool; }
    void AddToActivePool(const Ref<Pickup>& pickup) override;
    bool RemoveFromActivePool(const Ref<Pickup>& pickup) override;

private:
    using ClueEntry = std::pair<Ref<Pickup>, ClueState>;

    void OnStateChanged(const ObservableChangeset<PlayState>& change);

    Inject<EndSignal> _endSignal{this};
    std::vector<ClueEntry> _clueStates;
    Pickups _activePool;
};

/// One of the candidates, each as likely as another; empty if there are none.
Ref<Pickup> PickAtRandom(const Pickups& candidates);

}  // namespace tarnwick

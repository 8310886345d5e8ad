#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "minigames/forensic_games/load_minigame_prefab_command.h"

namespace tarnwick {

class JigsawPuzzlePickup;
struct EndSignal;

/// The table on which the examined clue's puzzle is laid.
class JigsawPuzzleView : public MediatedView {};

/// Heaps the pieces up, and ends the game when they are all joined again.
class JigsawPuzzleMediator : public Mediator {
public:
    /// Takes on the solved puzzle under the view, and piles it at the centre.
    void Initialize();
    /// Lets the pieces be moved.
    void GenerateActives();

private:
    void OnPickupReleased();

    InjectView<JigsawPuzzleView> _view{this};
    Inject<EndSignal> _endSignal{this};
    std::vector<Ref<JigsawPuzzlePickup>> _pickups;
};

/// Lays the examined clue's puzzle on the table.
class LoadJigsawPuzzleViewCommand : public LoadMinigamePrefabCommand {
    Ref<SceneObject> Container() const override;
};

/// Heaps the pieces up.
class InitializeJigsawpuzzleCommand : public Command {
    void Execute() override;
};

/// Lets the pieces be moved.
class StartJigsawpuzzleCommand : public Command {
    void Execute() override;
};

}  // namespace tarnwick

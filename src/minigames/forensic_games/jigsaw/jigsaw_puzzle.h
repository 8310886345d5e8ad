#pragma once

#include "di/mediator.h"
#include "di/signal.h"
#include "frame/views/mediated_view.h"
#include "minigames/forensic_games/load_minigame_prefab_command.h"

namespace tarnwick {

class JigsawPuzzlePickup;
struct EndSignal;

struct InitializeJigsawPuzzleSignal : Signal<> {};
struct StartJigsawPuzzleSignal : Signal<> {};

/// The table on which the examined clue's puzzle is laid.
class JigsawPuzzleView : public MediatedView {
public:
    /// Where the solved picture is laid, clear of the ribbon that tells of the win.
    Ref<SceneObject> SolvedArea;

    void Describe(Fields& fields) override;
};

/// Heaps the pieces up, and ends the game when they are all joined again.
class JigsawPuzzleMediator : public Mediator {
public:
    void OnRegister() override;
    /// Takes on the solved puzzle under the view, and piles it at the centre.
    void Initialize();
    /// Lets the pieces be moved.
    void GenerateActives();

private:
    /// A window of another shape gives the table another size, which the pieces, held from its top left, may overhang.
    void OnUpdate() override;
    void OnPickupReleased();
    void LaySolvedPicture();

    InjectView<JigsawPuzzleView> _view{this};
    Inject<EndSignal> _endSignal{this};
    Inject<InitializeJigsawPuzzleSignal> _initializeSignal{this};
    Inject<StartJigsawPuzzleSignal> _startSignal{this};
    std::vector<Ref<JigsawPuzzlePickup>> _pickups;
    Vec2 _tableSize;
    bool _isSolved = false;
};

/// Lays the examined clue's puzzle on the table.
class LoadJigsawPuzzleViewCommand : public LoadMinigamePrefabCommand {
    Ref<SceneObject> Container() const override;
};

/// Heaps the pieces up.
class InitializeJigsawpuzzleCommand : public Command {
    void Execute() override;

    Inject<InitializeJigsawPuzzleSignal> _initializeSignal{this};
};

/// Lets the pieces be moved.
class StartJigsawpuzzleCommand : public Command {
    void Execute() override;

    Inject<StartJigsawPuzzleSignal> _startSignal{this};
};

}  // namespace tarnwick

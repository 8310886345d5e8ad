#include "minigames/forensic_games/jigsaw/jigsaw_puzzle.h"

#include "case/dialogs/cutscene_commands.h"
#include "core/scene/authored_search.h"
#include "economy/bar/economy_bar_commands.h"
#include "engine/scene/world.h"
#include "minigames/forensic_games/forensic_game_context.h"
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

class LoadJigsawPuzzleViewCommand : public LoadMinigamePrefabCommand {
    Ref<SceneObject> Container() const override {
        const auto view = FindAuthoredComponent<JigsawPuzzleView>("LoadJigsawPuzzleViewCommand");
        return view ? view->Object() : nullptr;
    }
};

class InitializeJigsawpuzzleCommand : public Command {
    void Execute() override { _initializeSignal->Dispatch(); }

    Inject<InitializeJigsawPuzzleSignal> _initializeSignal{this};
};

class StartJigsawpuzzleCommand : public Command {
    void Execute() override { _startSignal->Dispatch(); }

    Inject<StartJigsawPuzzleSignal> _startSignal{this};
};

class JigsawPuzzleContext : public ForensicGameContext {
public:
    using ForensicGameContext::ForensicGameContext;

private:
    void MapBindings() override {
        ForensicGameContext::MapBindings();
        Injections().BindSingletons<InitializeJigsawPuzzleSignal, StartJigsawPuzzleSignal>();
        Mediations().Bind<JigsawPuzzleView, JigsawPuzzleMediator>();
        // clang-format off
        BindStart<
            DisableCutscenesCommand,
            HideEconomyBarCommand,
            LoadMinigameHUDCommand,
            LoadMinigameResultsCommand,
            LoadJigsawPuzzleViewCommand,
            LoadMinigameCompletionTextCommand,
            InitializeJigsawpuzzleCommand,
            LoadReadyPromptCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
        Commands().Bind<SceneReadySignal>().InSequence().Once().To<StartJigsawpuzzleCommand>();
        BindEnd();
    }
};

}  // namespace

void JigsawPuzzleContextView::CreateContext() {
    StartContext<JigsawPuzzleContext>();
}

void JigsawPuzzleMediator::OnRegister() {
    _initializeSignal->Add(this, &JigsawPuzzleMediator::Initialize);
    _startSignal->Add(this, &JigsawPuzzleMediator::GenerateActives);
}

void JigsawPuzzleMediator::Initialize() {
    _pickups = _view->GetComponentsInChildren<JigsawPuzzlePickup>();
    for (const auto& piece : _pickups) {
        piece->Initialize();
    }
    const Vec2 centre = _view->GetTransform().WorldBounds().Center();
    for (const auto& piece : _pickups) {
        piece->GetTransform().SetPosition(centre);
    }
}

void JigsawPuzzleMediator::GenerateActives() {
    for (const auto& piece : _pickups) {
        piece->Activate();
        piece->PickupReleased.Add(this, &JigsawPuzzleMediator::OnPickupReleased);
    }
}

void JigsawPuzzleMediator::OnPickupReleased() {
    if (!std::ranges::all_of(_pickups, [](const auto& piece) { return piece->IsSnappedAllRound(); })) {
        return;
    }
    for (const auto& piece : _pickups) {
        piece->PickupReleased.Remove(this, &JigsawPuzzleMediator::OnPickupReleased);
    }
    _endSignal->Dispatch();
}

}  // namespace tarnwick

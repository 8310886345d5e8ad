#include "minigames/forensic_games/jigsaw/jigsaw_puzzle.h"

#include "core/scene/authored_search.h"
#include "engine/scene/world.h"
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

Ref<SceneObject> LoadJigsawPuzzleViewCommand::Container() const {
    const auto view = FindAuthoredComponent<JigsawPuzzleView>("LoadJigsawPuzzleViewCommand");
    return view ? view->Object() : nullptr;
}

void InitializeJigsawpuzzleCommand::Execute() {
    _initializeSignal->Dispatch();
}

void StartJigsawpuzzleCommand::Execute() {
    _startSignal->Dispatch();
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

void JigsawPuzzleMediator::OnUpdate() {
    const Vec2 size = _view->GetTransform().Size();
    if (std::exchange(_tableSize, size) == size) {
        return;
    }
    for (const auto& piece : _pickups) {
        if (piece->GetParent() == piece) {
            piece->KeepGroupOnTable();
        }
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

/*
 * Runs the jigsaw from two signals: the first collects the pieces under the view and heaps them,
 * the second activates them and listens for their releases. They must come in that order, since
 * the second walks the list that the first fills. A release that leaves every piece snapped all
 * round lays the picture in the solved area and dispatches the end signal; from then on a resize
 * lays the picture again.
 */
#include "minigames/forensic_games/jigsaw/jigsaw_puzzle.h"

#include "core/scene/authored_search.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

void JigsawPuzzleView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("SolvedArea", SolvedArea).Optional();
}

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
    // All pieces must learn their neighbours' places before one of them moves, hence the two
    // loops: once heaped, they lie on a single point and the offsets are lost.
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
    // The stored size starts at zero, so the first update that finds a real size also counts as a
    // change.
    if (std::exchange(_tableSize, size) == size) {
        return;
    }
    if (_isSolved) {
        LaySolvedPicture();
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
    _isSolved = true;
    LaySolvedPicture();
    _endSignal->Dispatch();
}

void JigsawPuzzleMediator::LaySolvedPicture() {
    if (_view->SolvedArea && !_pickups.empty()) {
        // FitGroupInto acts on a whole group, so with all pieces joined the first one stands for
        // the picture.
        _pickups.front()->FitGroupInto(_view->SolvedArea->transform.WorldBounds());
    }
}

}  // namespace tarnwick

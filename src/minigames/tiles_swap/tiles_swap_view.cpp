/*
 * Turns the touch signals into selections, swaps and cancelled moves. The first tile picked is
 * kept in the view; a second tile, whether pressed or dropped upon, changes places with it, and a
 * miss sends it back. That one reference is shared: the view reads it on every update to light the
 * tile beneath, and swap and cancel both empty it.
 */
#include "minigames/tiles_swap/tiles_swap_view.h"

#include "engine/audio/audio.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

void TilesSwapView::OnUpdate() {
    if (!PlayModel || !SelectedTile) {
        return;
    }
    const Ref<Pickup> under = TileUnder(PlayModel->ActivePool(), SelectedTile);
    for (const Ref<Pickup>& each : PlayModel->ActivePool()) {
        const auto tile = each.As<TilesSwapPickup>();
        if (!tile || tile->IsMoving || tile == SelectedTile) {
            continue;
        }
        if (each == under) {
            tile->HighLight();
        } else {
            tile->UnHighLight();
        }
    }
}

void TilesSwapMediator::OnRegister() {
    _selectTileSignal->Add(this, &TilesSwapMediator::OnSelect);
    _pickupTouchFailedSignal->Add(this, &TilesSwapMediator::OnCancel);
    _pickupTouchSucceededSignal->Add(this, &TilesSwapMediator::OnSwap);
    _view->PlayModel = _playModel.Shared();
}

void TilesSwapMediator::OnRemove() {
    _selectTileSignal->Remove(this, &TilesSwapMediator::OnSelect);
    _pickupTouchFailedSignal->Remove(this, &TilesSwapMediator::OnCancel);
    _pickupTouchSucceededSignal->Remove(this, &TilesSwapMediator::OnSwap);
}

void TilesSwapMediator::OnSelect(const Ref<Pickup>& pickup) {
    if (!_view->SelectedTile) {
        _view->SelectedTile = pickup.As<TilesSwapPickup>();
        _view->SelectedTile->Selected();
    } else if (pickup != _view->SelectedTile) {
        OnSwap(pickup);
    }
}

void TilesSwapMediator::OnSwap(const Ref<Pickup>& pickup) {
    const auto target = pickup.As<TilesSwapPickup>();
    // Emptied before the checks, so a success signal that comes with nothing selected ends at the
    // return below.
    const Ref<TilesSwapPickup> selected = std::exchange(_view->SelectedTile, {});
    if (!target || !selected) {
        return;
    }
    target->PressCount = 0;
    target->Unselected();
    selected->Unselected();
    selected->PressCount = 0;
    // Kept before either tile moves, so the target gets the old slot: with tiles at (0, 0) and (2,
    // 0), the selected one goes to (2, 0) and the other to (0, 0).
    const Vec2 slot = selected->Position;
    selected->Move(target->Position);
    target->Move(slot);
    Audio::Get().PlaySound(SoundEventNames::TilesSwap);
}

void TilesSwapMediator::OnCancel() {
    // A tap beside the tiles also arrives here with nothing selected, and then does nothing.
    if (const Ref<TilesSwapPickup> selected = std::exchange(_view->SelectedTile, {})) {
        selected->PressCount = 0;
        selected->Unselected();
        selected->MoveBack();
    }
}

}  // namespace tarnwick

#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class IPlayModel;
class Pickup;
class TilesSwapPickup;
struct PickupTouchFailedSignal;
struct PickupTouchSucceededSignal;
struct SelectTileSignal;

/// The board. It keeps the selected tile, and lights the tile that a dragged one would swap with.
class TilesSwapView : public MediatedView {
public:
    Ref<TilesSwapPickup> SelectedTile;
    /// Handed over by the mediator.
    std::shared_ptr<IPlayModel> PlayModel;

private:
    void OnUpdate() override;
};

/// Selects tiles, swaps two, and cancels a selection at a miss.
class TilesSwapMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnSelect(const Ref<Pickup>& pickup);
    void OnSwap(const Ref<Pickup>& pickup);
    void OnCancel();

    InjectView<TilesSwapView> _view{this};
    Inject<SelectTileSignal> _selectTileSignal{this};
    Inject<PickupTouchFailedSignal> _pickupTouchFailedSignal{this};
    Inject<PickupTouchSucceededSignal> _pickupTouchSucceededSignal{this};
    Inject<IPlayModel> _playModel{this};
};

}  // namespace tarnwick

#pragma once

#include "di/inject.h"
#include "minigames/frame/pickups/pickup.h"

namespace tarnwick {

class BoxCollider;
class CanvasScaler;
class IGameConfigDatabase;
class IPickupTouchDispatcher;
class Image;
class TweenGroup;
class UITilesSwapPickup;
struct ReleaseTileSignal;
struct SelectTileSignal;
struct TilesSwapSuccededSignal;

/// The tile of the pool that rests in the cell under the moved tile's middle, other than it; none where that cell's
/// tile is locked, on the move, or not there at all. On the line between two cells, the nearer one takes it.
Ref<Pickup> TileUnder(const Pickups& pool, const Ref<Pickup>& moved);

/// Where a tile dragged to `point` may stand in its canvas, both halved sizes given: wholly inside it across, below
/// `hudOffset` from its top and above `trayOffset` from its bottom. A tile too large for that room stands against
/// one of its edges.
Vec2 KeepDraggedTileIn(Vec2 point, Vec2 halfCanvas, Vec2 halfTile, float hudOffset, float trayOffset);

/// One tile of the board. It shows, through its mask, the picture under its home, wherever it rests; it is pressed,
/// dragged and let go by the player, and moves to a new slot when swapped.
class TilesSwapPickup : public Pickup,
                        public InjectionTarget,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
public:
    /// Where the tile rests, in its parent's space. The home until the shuffle.
    Vec2 Position;
    bool IsMoving = false;
    bool IsDragging = false;
    bool IsSelected = false;
    /// Counts the releases since the press that selected it; a second one lets it go where it stands.
    int PressCount = 0;

    /// Takes the current place as home and slot.
    void Init() override;
    void Activate() override;
    void Deactivate() override;
    void HighLight() override;
    void UnHighLight();
    void Selected();
    void Unselected();
    /// Flies to a new slot, and reports its arrival with `TilesSwapSuccededSignal`.
    void Move(Vec2 destination);
    /// Glides back to its slot, reporting nothing.
    void MoveBack();

    /// At rest at home.
    bool IsValid() const;
    Vec2 Home() const { return _home; }
    /// The home in world space.
    Vec2 TilePosition() const;
    UITilesSwapPickup& Ui() const { return *_ui; }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

private:
    void OnUpdate() override;
    void OnMoveEnded();
    bool TakesInput() const;

    Inject<ReleaseTileSignal> _releaseTileSignal{this};
    Inject<SelectTileSignal> _selectTileSignal{this};
    Inject<TilesSwapSuccededSignal> _tilesSwapSuccededSignal{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Ref<CanvasScaler> _scaler;
    Ref<BoxCollider> _collider;
    Ref<UITilesSwapPickup> _ui;
    Ref<TweenGroup> _tweenGroup;
    Vec2 _home;
    Vec2 _from;
    float _time = 0;
    bool _isTweening = false;
};

/// How a tile looks: its tint, its growth when selected, and its frame and empty spot.
class UITilesSwapPickup : public Component {
public:
    Ref<Image> Tile;
    Ref<SceneObject> EmptyTile;
    /// While set, highlighting leaves the tint to the hint.
    bool IsHint = false;

    void Describe(Fields& fields) override;
    void Selected();
    void Unselected();
    void HighLight();
    void UnHighLight();
    void HideTileVisual();
    void ShowTileVisual();

private:
    void OnCreated() override;
    void CachePicture();
    void ScaleTo(Vec2 target);
    Routine Scale(Vec2 target);

    Ref<Image> _background;
    RoutineHandle _scaling;
};

}  // namespace tarnwick

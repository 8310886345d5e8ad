/*
 * Lets the player select, drag and drop tiles, and carries each tile to its slot. Pointer events
 * only dispatch the select and release signals or drag the tile; whoever handles those signals
 * calls back into Selected, Unselected, Move or MoveBack. Move runs on the tween and MoveBack on
 * OnUpdate, and both set IsMoving, which shuts out input until the tile rests. Init must come
 * before all of these, since it caches the components and the home. UITilesSwapPickup holds the
 * looks: tint, scale and visibility.
 */
#include "minigames/tiles_swap/tiles_swap_pickup.h"

#include <cmath>

#include "config/game_config_database_interface.h"
#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/ui/box_collider.h"
#include "minigames/tiles_swap/tiles_swap_signals.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {

namespace {

constexpr float kGlideBackSeconds = 0.2F;
constexpr float kScaleSeconds = 0.3F;
constexpr Vec2 kSelectedScale{1.2F, 1.2F};
constexpr Color kHighlight{1, 0.92F, 0.016F, 1};
/// Far below a pixel of any screen, in the canvas's units.
constexpr float kCellRounding = 0.01F;

/// The value, or the bound that it reaches, the higher one first: defined even where the bounds cross.
float KeepWithin(float value, float lowest, float highest) {
    if (value >= highest) {
        return highest;
    }
    if (value <= lowest) {
        return lowest;
    }
    return value;
}

}  // namespace

Ref<Pickup> TileUnder(const Pickups& pool, const Ref<Pickup>& moved) {
    const Vec2 at = moved->GetTransform().LocalPosition();
    Ref<Pickup> nearest;
    float nearestDistance = 0;
    for (const Ref<Pickup>& each : pool) {
        const auto tile = each.As<TilesSwapPickup>();
        if (!tile || each == moved) {
            continue;
        }
        const Vec2 middle = each->GetTransform().LocalPosition();
        const Vec2 half = each->GetTransform().Size() / 2;
        const Vec2 off = at - middle;
        // A point taken from the screen comes with a rounding error far below a pixel.
        if (std::abs(off.x) > half.x + kCellRounding || std::abs(off.y) > half.y + kCellRounding) {
            continue;
        }
        // On a shared edge more than one tile passes the test above. The strict comparison leaves
        // an exact tie with the tile that comes first in the pool.
        if (!nearest || Distance(middle, at) < nearestDistance) {
            nearest = each;
            nearestDistance = Distance(middle, at);
        }
    }
    // A tile on its way to another cell cannot take the drop, and a neighbour of the cell must not take it instead.
    if (const auto tile = nearest.As<TilesSwapPickup>(); tile && tile->IsMoving) {
        return {};
    }
    return nearest;
}

Vec2 KeepDraggedTileIn(Vec2 point, Vec2 halfCanvas, Vec2 halfTile, float hudOffset, float trayOffset) {
    // For a half canvas of 960 by 540, a half tile of 100 by 50, a HUD offset of 80 and a tray
    // offset of 120, the tile's centre may range from -860 to 860 across and from -370 to 410 up.
    return {KeepWithin(point.x, halfTile.x - halfCanvas.x, halfCanvas.x - halfTile.x),
            KeepWithin(point.y, trayOffset - halfCanvas.y + halfTile.y, halfCanvas.y - hudOffset - halfTile.y)};
}

void TilesSwapPickup::Init() {
    Pickup::Init();
    _scaler = GetComponentInParent<CanvasScaler>();
    _collider = GetComponent<BoxCollider>();
    _ui = GetComponent<UITilesSwapPickup>();
    _tweenGroup = GetComponent<TweenGroup>();
    // A call after the shuffle would turn the shuffled slot into the home.
    _home = GetTransform().LocalPosition();
    Position = _home;
}

void TilesSwapPickup::Activate() {
    Pickup::Activate();
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void TilesSwapPickup::Deactivate() {
    Pickup::Deactivate();
    if (_collider) {
        _collider->SetEnabled(false);
    }
    _ui->HideTileVisual();
}

void TilesSwapPickup::HighLight() {
    _ui->HighLight();
}

void TilesSwapPickup::UnHighLight() {
    _ui->UnHighLight();
}

void TilesSwapPickup::Selected() {
    _ui->Selected();
    IsSelected = true;
}

void TilesSwapPickup::Unselected() {
    _ui->Unselected();
    IsSelected = false;
}

bool TilesSwapPickup::IsValid() const {
    // The exact comparison works because a finished move sets the slot itself, not the last
    // blended value.
    return GetTransform().LocalPosition() == _home;
}

Vec2 TilesSwapPickup::TilePosition() const {
    // The home is a point in the parent's space, so the result does not depend on where the tile
    // stands now.
    return Node().Parent()->transform.ToWorld(_home);
}

bool TilesSwapPickup::TakesInput() const {
    return _touchDispatcher->TouchesEnabled() && IsActive && !IsMoving;
}

void TilesSwapPickup::OnPointerDown(PointerEventData& /*event*/) {
    // A press on a tile that is already selected changes nothing, so PressCount lives on to the
    // second release.
    if (TakesInput() && !IsSelected) {
        PressCount = 0;
        Node().SetAsLastSibling();
        _selectTileSignal->Dispatch(this);
    }
}

void TilesSwapPickup::OnDrag(PointerEventData& event) {
    if (!TakesInput() || !IsSelected || !_scaler) {
        return;
    }
    // Set before the point is worked out, so a drag that yields no point on the canvas still
    // counts as one on release.
    IsDragging = true;
    const Transform& canvas = _scaler->GetTransform();
    const auto point = ScreenToLocal(canvas, event.Position, Camera::Main());
    if (!point) {
        return;
    }
    // The half size below includes the scale: a tile 200 wide that has grown to 1.2 is kept 120
    // from the sides.
    const auto& offsets = *_gameConfigDatabase->AnimationsConfig;
    // The board's supports sit at the canvas's centre, so a point of the canvas is one of the tile's parent.
    GetTransform().SetLocalPosition(
        KeepDraggedTileIn(*point, canvas.Size() / 2, GetTransform().Size() * GetTransform().scale / 2,
                          offsets.TSDragHUDOffset, static_cast<float>(offsets.TSDragTrayOffset)));
}

void TilesSwapPickup::OnPointerUp(PointerEventData& /*event*/) {
    if (!TakesInput()) {
        return;
    }
    ++PressCount;
    // A drag lets the tile go at its first release. With taps, the first release makes the count 1
    // and the tile stays selected; the second makes it 2 and lets the tile go.
    if (IsDragging || (PressCount % 2 == 0 && IsSelected)) {
        _releaseTileSignal->Dispatch(this);
        PressCount = 0;
    }
    IsDragging = false;
}

void TilesSwapPickup::Move(Vec2 destination) {
    _time = 0;
    _from = GetTransform().LocalPosition();
    // The new slot counts as the tile's own from the start of the flight, and OnMoveEnded sets the
    // tile down on it.
    Position = destination;
    Node().SetAsLastSibling();
    IsMoving = true;
    // Keeps OnUpdate from gliding the tile while the tween moves it.
    _isTweening = true;
    TweenData& data = *_tweenGroup->MainTweenData();
    data.FromVector3 = {_from.x, _from.y, 0};
    data.ToVector3 = {destination.x, destination.y, 0};
    _tweenGroup->OnTweenComplete.AddOnce(this, &TilesSwapPickup::OnMoveEnded);
    _tweenGroup->PlayGroup();
}

void TilesSwapPickup::OnMoveEnded() {
    if (IsMoving) {
        // The tile is put exactly on its slot before the signal, so that listeners can trust
        // IsValid. The flags fall only afterwards, and the tile refuses input while the listeners
        // run.
        GetTransform().SetLocalPosition(Position);
        _tilesSwapSuccededSignal->Dispatch(this);
    }
    _isTweening = false;
    IsMoving = false;
}

void TilesSwapPickup::MoveBack() {
    // Dragging changes only the transform, so Position still holds the slot to return to, and
    // OnUpdate does the gliding.
    IsMoving = true;
    _time = 0;
    _from = GetTransform().LocalPosition();
}

void TilesSwapPickup::OnUpdate() {
    if (_isTweening || !IsMoving) {
        return;
    }
    // With frames of 0.15 s the first step blends to 0.75, the second is capped at 1, and the
    // third takes the other branch and ends the move.
    if (_time < kGlideBackSeconds) {
        _time += Engine::Time().delta;
        GetTransform().SetLocalPosition(Lerp(_from, Position, std::min(_time / kGlideBackSeconds, 1.0F)));
    } else {
        // The blend's last step may miss the slot by a rounding error, and a tile rests exactly on its slot.
        GetTransform().SetLocalPosition(Position);
        IsMoving = false;
    }
}

void UITilesSwapPickup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("tile", Tile).Optional();
    fields.Add("emptyTile", EmptyTile).Optional();
    fields.Add("IsHint", IsHint).Optional();
}

void UITilesSwapPickup::OnCreated() {
    CachePicture();
}

void UITilesSwapPickup::CachePicture() {
    // The picture is looked up anew at each call, so one added after creation is found too. A
    // frame that is already set is kept.
    if (const auto picture = Node().Find("Background")) {
        _background = picture->GetComponent<Image>();
    }
    if (!Tile) {
        if (const auto frame = Node().Find("Tile")) {
            Tile = frame->GetComponent<Image>();
        }
    }
}

void UITilesSwapPickup::Selected() {
    // The running scaling is stopped first, or two routines would write the scale in the same
    // frames.
    _scaling.Stop();
    HighLight();
    ScaleTo(kSelectedScale);
}

void UITilesSwapPickup::Unselected() {
    _scaling.Stop();
    UnHighLight();
    ScaleTo({1, 1});
}

void UITilesSwapPickup::HighLight() {
    if (!IsHint) {
        CachePicture();
        if (_background) {
            _background->SetColor(kHighlight);
        }
    }
}

void UITilesSwapPickup::UnHighLight() {
    if (!IsHint) {
        CachePicture();
        if (_background) {
            _background->SetColor(Color::White());
        }
    }
}

void UITilesSwapPickup::HideTileVisual() {
    if (EmptyTile) {
        EmptyTile->SetActive(false);
    }
    Node().SetActive(false);
    if (Tile) {
        Tile->SetEnabled(false);
    }
}

void UITilesSwapPickup::ShowTileVisual() {
    if (EmptyTile) {
        EmptyTile->SetActive(true);
    }
    Node().SetActive(true);
    if (Tile) {
        Tile->SetEnabled(true);
    }
}

void UITilesSwapPickup::ScaleTo(Vec2 target) {
    // An inactive object runs no routines; a locked tile needs no scale.
    if (Node().IsActiveInHierarchy()) {
        _scaling = StartRoutine(Scale(target));
    }
}

Routine UITilesSwapPickup::Scale(Vec2 target) {
    // Starting from the present scale avoids a jump when a tile is let go halfway through its
    // growth: from 1.1 it shrinks to 1, again over the full time.
    const Vec2 from = GetTransform().scale;
    float time = 0;
    while (time < kScaleSeconds) {
        time += Engine::Time().delta;
        GetTransform().scale = Lerp(from, target, std::min(time / kScaleSeconds, 1.0F));
        co_await NextFrame();
    }
}

}  // namespace tarnwick

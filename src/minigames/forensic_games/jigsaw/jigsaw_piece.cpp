/*
 * Lets the player drag jigsaw pieces and joins those that come close to their place. Joined pieces
 * hang under one root piece, so moving that root moves the group. A press finds the piece under
 * the finger, a drag moves its root, and a release tries the joints until no more snap, then pulls
 * the group back onto the table. The offsets recorded by `Initialize` define the solved picture,
 * and both the distance test and the placing of pieces rely on them.
 */
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/ui/box_collider.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {
namespace {

constexpr float kLeastTouchableAlpha = 0.1F;

Vec2 ClampInto(const Rect& area, Vec2 point) {
    return {std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
}

/// The least move along one axis that brings the span from `low` to `high` between `least` and `most`, or that centres
/// it there when it is the longer.
float ShiftInto(float low, float high, float least, float most) {
    // A span from 0 to 10 in an area from 0 to 6 moves by (0 + 6 - 0 - 10) / 2 = -2, and so sticks
    // out by 2 at either end.
    if (high - low > most - least) {
        return (least + most - low - high) / 2;
    }
    // The span fits here, so at most one of the terms is not zero: from -3 to 2 in an area from 0
    // to 10 the move is 3, and from 8 to 12 it is -2.
    return std::max(least - low, 0.0F) + std::min(most - high, 0.0F);
}

}  // namespace

void JigsawPuzzlePickup::Describe(Fields& fields) {
    Pickup::Describe(fields);
    fields.Add("Link", Link);
}

// Must run while the pieces still lie as in the solved picture, since the offset to each neighbour
// is taken from where it is now. A second call would add every joint again.
void JigsawPuzzlePickup::Initialize() {
    _camera = GetComponentInParent<Canvas>()->EventCamera();
    for (const auto& neighbour : Link) {
        _joints.push_back({neighbour, GetTransform().ToLocal(neighbour->GetTransform().Position()).value()});
    }
}

void JigsawPuzzlePickup::Activate() {
    Pickup::Activate();
    GetComponent<BoxCollider>()->SetEnabled(true);
}

void JigsawPuzzlePickup::Deactivate() {
    Pickup::Deactivate();
    GetComponent<BoxCollider>()->SetEnabled(false);
}

// The last piece found going up is the root of the group; a piece that is not joined to another is
// its own root.
Ref<JigsawPuzzlePickup> JigsawPuzzlePickup::GetParent() {
    return Node().GetComponentsInParent<JigsawPuzzlePickup>().back();
}

std::size_t JigsawPuzzlePickup::IndexOf(const JigsawPuzzlePickup& neighbour) const {
    const auto joint = std::ranges::find_if(_joints, [&](const Joint& each) { return &*each.neighbour == &neighbour; });
    if (joint == _joints.end()) {
        throw std::logic_error(fmt::format("The piece {} does not link back to {}", Name(), neighbour.Name()));
    }
    return static_cast<std::size_t>(joint - _joints.begin());
}

// This is where the neighbour belongs as seen from this piece, not where it lies now.
Vec2 JigsawPuzzlePickup::GetPosition(const JigsawPuzzlePickup& neighbour) const {
    return GetTransform().ToWorld(_joints[IndexOf(neighbour)].offset);
}

bool JigsawPuzzlePickup::IsSnappedAllRound() const {
    return std::ranges::all_of(_joints, &Joint::snap);
}

// True when the whole group is see-through at the point, not just this piece.
bool JigsawPuzzlePickup::IsAlpha(Vec2 screenPoint) {
    return std::ranges::none_of(Group(), [&](const auto& piece) { return piece->IsOpaqueAt(screenPoint); });
}

bool JigsawPuzzlePickup::IsOpaqueAt(Vec2 screenPoint) const {
    const Rect area = GetTransform().LocalRect();
    const std::optional<Vec2> point = ScreenToLocal(GetTransform(), screenPoint, _camera);
    if (!point || !area.Contains(*point)) {
        return false;
    }
    const Sprite& sprite = *GetComponent<Image>()->GetSprite();
    // The point becomes a share of the rectangle and then a texel: x = 0 in an area from -50 to 50
    // is 0.5, or texel 100 of 200.
    const Vec2 texel = (*point - area.min) / area.Size() * sprite.TexelSize();
    return sprite.GetTexture()->GetPixel(static_cast<int>(texel.x), static_cast<int>(texel.y)).a >=
           kLeastTouchableAlpha;
}

Ref<JigsawPuzzlePickup> JigsawPuzzlePickup::GetCloserObjectBehind(Vec2 screenPoint) {
    const int depth = GetParent()->Node().SiblingIndex();
    for (const auto& collider : CollidersAt(ScreenToWorld(screenPoint, _camera), Layer::Default)) {
        const auto piece = collider->GetComponent<JigsawPuzzlePickup>();
        // Only groups with a lower sibling index than this one count. Each step of the search in
        // `OnPointerDown` therefore goes further back, and the search must end.
        if (piece && piece->GetParent()->Node().SiblingIndex() < depth) {
            return piece;
        }
    }
    return {};
}

Vec2 JigsawPuzzlePickup::OnTable(Vec2 screenPoint) {
    // The table may leave room for the HUD, so a finger's point is found on it rather than taken for a share of it.
    const Transform& table = GetParent()->Node().Parent()->transform;
    return ScreenToLocal(table, ClampInto({{0, 0}, Engine::Display().size}, screenPoint), _camera).value_or(Vec2{});
}

void JigsawPuzzlePickup::OnPointerDown(PointerEventData& event) {
    _held = this;
    while (_held && _held->IsAlpha(event.Position)) {
        _held = _held->GetCloserObjectBehind(event.Position);
    }
    if (_held) {
        SceneObject& root = _held->GetParent()->Node();
        // The grip is the distance from finger to root, so the group keeps its place under the
        // finger instead of jumping to it.
        _grip = root.transform.LocalPosition() - OnTable(event.Position);
        root.SetAsLastSibling();
    }
}

void JigsawPuzzlePickup::OnDrag(PointerEventData& event) {
    if (_held && _held->IsActive) {
        SceneObject& root = _held->GetParent()->Node();
        root.transform.SetLocalPosition(
            ClampInto(root.Parent()->transform.LocalRect(), OnTable(event.Position) + _grip));
    }
}

Rect JigsawPuzzlePickup::GroupBounds() {
    // Starting from the root's bounds rather than an empty rectangle keeps the origin out of the
    // union.
    Rect group = GetParent()->GetTransform().WorldBounds();
    for (const auto& piece : Group()) {
        group = group.Union(piece->GetTransform().WorldBounds());
    }
    return group;
}

void JigsawPuzzlePickup::KeepGroupWithin(const Rect& area) {
    const Ref<JigsawPuzzlePickup> root = GetParent();
    const Rect group = GroupBounds();
    const Vec2 shift{ShiftInto(group.min.x, group.max.x, area.min.x, area.max.x),
                     ShiftInto(group.min.y, group.max.y, area.min.y, area.max.y)};
    if (shift != Vec2{}) {
        root->GetTransform().SetPosition(root->GetTransform().Position() + shift);
    }
}

void JigsawPuzzlePickup::KeepGroupOnTable() {
    KeepGroupWithin(GetParent()->Node().Parent()->transform.WorldBounds());
}

void JigsawPuzzlePickup::FitGroupInto(const Rect& area) {
    const Vec2 group = GroupBounds().Size();
    // The 1 keeps a small group from being enlarged. A group of 300 by 200 in an area of 150 by
    // 150 gets min(1, 0.5, 0.75) = 0.5. The scaling comes first because `KeepGroupWithin` measures
    // the group anew.
    const float factor = std::min({1.0F, area.Size().x / group.x, area.Size().y / group.y});
    if (factor < 1) {
        GetParent()->GetTransform().scale *= factor;
    }
    KeepGroupWithin(area);
}

void JigsawPuzzlePickup::OnPointerUp(PointerEventData& /*event*/) {
    // If the press went through see-through parts and found no piece, the piece that received the
    // event is released in its place.
    const Ref<JigsawPuzzlePickup> released = _held ? _held : Ref<JigsawPuzzlePickup>(this);
    _held = {};
    released->Drop();
    // A group that has grown while it lay near an edge, or that was let go half over it, would hang off the screen.
    released->KeepGroupOnTable();
    released->PickupReleased.Dispatch(released);
}

void JigsawPuzzlePickup::Drop() {
    // A snap moves the group and adds to it, which may bring further joints within reach.
    bool hasSnapped = false;
    // `any_of` stops at the first snap, so the group is gathered afresh once its members have
    // changed. Each snap uses up a joint, which ends the loop, and the sound plays once however
    // many were made.
    while (std::ranges::any_of(Group(), [](const auto& piece) { return piece->Snap(); })) {
        hasSnapped = true;
    }
    if (hasSnapped) {
        GetParent()->Node().SetAsLastSibling();
        Audio::Get().PlaySound(SoundEventNames::PuzzlePieceConnected);
    }
}

bool JigsawPuzzlePickup::CanSnap(const Joint& joint) const {
    // Both points are compared on the screen, so the reach stays the same for the finger whatever
    // the scale of the table.
    return !joint.snap && Distance(WorldToScreen(GetTransform().Position(), _camera),
                                   WorldToScreen(joint.neighbour->GetPosition(*this), _camera)) < kSnapDistance;
}

bool JigsawPuzzlePickup::Snap() {
    const auto joint = std::ranges::find_if(_joints, [this](const Joint& each) { return CanSnap(each); });
    if (joint == _joints.end()) {
        return false;
    }
    JigsawPuzzlePickup& neighbour = *joint->neighbour;
    // Both sides of the joint are marked before `ReSnap`, which follows only snapped joints. It
    // runs on the neighbour's root, so the released group moves to the one lying there.
    joint->snap = true;
    neighbour._joints[neighbour.IndexOf(*this)].snap = true;
    neighbour.GetParent()->ReSnap();
    return true;
}

// Walks outward from this root over the snapped joints, hanging each piece directly under it and
// placing it by the piece it was reached from. `placed` grows during the walk, hence the index in
// place of an iterator. It also stops pieces joined in a ring from being visited without end.
void JigsawPuzzlePickup::ReSnap() {
    std::vector<JigsawPuzzlePickup*> placed{this};
    for (std::size_t next = 0; next < placed.size(); ++next) {
        const JigsawPuzzlePickup& from = *placed[next];
        for (const Joint& joint : from._joints) {
            JigsawPuzzlePickup& piece = *joint.neighbour;
            if (joint.snap && std::ranges::find(placed, &piece) == placed.end()) {
                piece.Node().SetParent(Object());
                // The position is set after the change of parent, so it holds under the new one.
                piece.GetTransform().SetPosition(from.GetPosition(piece));
                placed.push_back(&piece);
            }
        }
    }
}

}  // namespace tarnwick

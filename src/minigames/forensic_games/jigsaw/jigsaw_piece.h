#pragma once

#include "minigames/frame/pickups/pickup.h"

namespace tarnwick {

class Camera;

/// One piece of a jigsaw. Pieces that have snapped together are a group: one is its root, and the others are the
/// root's children. The groups' parent covers the screen, and has its origin at the top left.
class JigsawPuzzlePickup : public Pickup, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    /// How near to its place, in screen pixels, a piece must be dropped.
    static constexpr float kSnapDistance = 95;

    /// Its neighbours, each of which also lists this piece.
    std::vector<Ref<JigsawPuzzlePickup>> Link;
    Signal<Ref<JigsawPuzzlePickup>> PickupReleased;

    void Describe(Fields& fields) override;
    /// Learns where its neighbours belong, while the puzzle still lies solved.
    void Initialize();
    void Activate() override;
    void Deactivate() override;

    /// The root of its group.
    Ref<JigsawPuzzlePickup> GetParent();
    /// Where a neighbour belongs in the world if this piece stays where it is.
    Vec2 GetPosition(const JigsawPuzzlePickup& neighbour) const;
    bool IsSnappedAllRound() const;
    /// Whether the whole group is transparent at a screen position.
    bool IsAlpha(Vec2 screenPoint);
    /// Moves its group by the least that lays it wholly on the table, or centres it along a side that it overfills.
    void KeepGroupOnTable();
    /// Shrinks its group to the area where it overfills it, and then moves it by the least that lays it there.
    void FitGroupInto(const Rect& area);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

private:
    struct Joint {
        Ref<JigsawPuzzlePickup> neighbour;
        /// The neighbour's place in this piece's own space, so that it holds when the window is resized.
        Vec2 offset;
        bool snap = false;
    };

    std::size_t IndexOf(const JigsawPuzzlePickup& neighbour) const;
    std::vector<Ref<JigsawPuzzlePickup>> Group() { return GetParent()->GetComponentsInChildren<JigsawPuzzlePickup>(); }
    Rect GroupBounds();
    void KeepGroupWithin(const Rect& area);
    bool IsOpaqueAt(Vec2 screenPoint) const;
    /// A piece of the nearest group that is drawn below this one there.
    Ref<JigsawPuzzlePickup> GetCloserObjectBehind(Vec2 screenPoint);
    Vec2 OnTable(Vec2 screenPoint);

    /// Snaps all that the group can reach.
    void Drop();
    bool CanSnap(const Joint& joint) const;
    /// Snaps the first joint within reach, if there is one.
    bool Snap();
    /// Makes this piece the root of all that is joined to it, and puts each in its exact place.
    void ReSnap();

    std::vector<Joint> _joints;
    Ref<Camera> _camera;
    /// What the touch on this piece holds: itself, a piece seen through its transparent corner, or nothing.
    Ref<JigsawPuzzlePickup> _held;
    /// From the finger to the root of the held group.
    Vec2 _grip;
};

}  // namespace tarnwick

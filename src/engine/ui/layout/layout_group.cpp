/*
 * Measures and places the children of rows, columns and grids. Items gathers the participating
 * children, the concrete group turns their requests into spans measured from its left or top edge,
 * and Place writes a span to a child's transform. Each item remembers its last span per axis, and
 * Place does nothing while that span stays the same. Measure and ApplyLayout share the item list,
 * which is refilled by every call to Items.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

int DivideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields.Add("Padding", Padding);
    fields.Add("Align", Align);
}

void LayoutGroup::OnEnabled() {
    // Forgetting the children and their spans makes the next layout place every child afresh.
    _children.clear();
    _revision.reset();
}

std::vector<LayoutGroup::Item*>& LayoutGroup::Items() {
    const std::uint64_t revision = Engine::Get<World>().Revision();
    if (std::exchange(_revision, revision) != revision) {
        CollectChildren();
    }
    // Refilled each time because IgnoreLayout is read live. The pointers lead into _children, and
    // the next call overwrites this vector, so a loop over the result must not call Items on the
    // same group.
    _items.clear();
    for (Item& child : _children) {
        if (child.sources.IsIgnored()) {
            // Without this, a child that joins again with the same span would not be put back in
            // its place.
            child.placed = {};
        } else {
            _items.push_back(&child);
        }
    }
    return _items;
}

void LayoutGroup::CollectChildren() {
    std::vector<Item> children;
    for (const Ref<SceneObject>& child : Node().Children()) {
        if (child->IsActiveSelf()) {
            children.push_back({child, LayoutSources(*child)});
        }
    }
    // The spans survive only if the same objects stand in the same order. A new revision that
    // leaves this group's children alone therefore doesn't snap a moved child back.
    if (std::ranges::equal(children, _children, {}, &Item::object, &Item::object)) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i].placed = _children[i].placed;
        }
    }
    _children = std::move(children);
}

float LayoutGroup::AlignedStart(int axis, float spare) const {
    const auto [left, bottom, right, top] = Padding;
    return Vec2{left, top}[axis] + spare * LeadingShare(Align)[axis];
}

void LayoutGroup::Place(Item& item, int axis, Span span) {
    // Compares with the last span given, not with the transform, which something else may have
    // changed since.
    if (std::exchange(item.placed.at(axis), span) == span) {
        return;
    }
    Transform& transform = item.object->transform;
    // Both anchors meet at the left or top edge, so sizeDelta becomes the size itself.
    transform.anchorMin[axis] = transform.anchorMax[axis] = Vec2{0, 1}[axis];
    transform.sizeDelta[axis] = span.size;
    // Spans run downwards but y runs upwards: a start of 10 and a size of 40 put the low edge at
    // -50, and a pivot of 0.5 gives a position of -30.
    const float lowEdge = axis == kHorizontal ? span.start : -span.start - span.size;
    transform.anchoredPosition[axis] = lowEdge + span.size * transform.pivot[axis];
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("Spacing", Spacing);
    fields.Add("ControlWidth", ControlWidth);
    fields.Add("ControlHeight", ControlHeight);
    fields.Add("ExpandWidth", ExpandWidth);
    fields.Add("ExpandHeight", ExpandHeight);
}

LayoutRequest LinearLayoutGroup::Measure(int axis) {
    LayoutRequest total;
    float gap = 0;
    for (const Item* item : Items()) {
        const LayoutRequest request = RequestOf(*item, axis);
        if (axis == _mainAxis) {
            total = {total.min + gap + request.min, total.preferred + gap + request.preferred,
                     total.flexible + request.flexible};
            // Set after the first item, so that three items get two gaps.
            gap = Spacing;
        } else {
            total = {std::max(total.min, request.min), std::max(total.preferred, request.preferred),
                     std::max(total.flexible, request.flexible)};
        }
    }
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    if (axis == _mainAxis) {
        PlaceAlong(axis);
    } else {
        PlaceAcross(axis);
    }
}

LayoutRequest LinearLayoutGroup::RequestOf(const Item& item, int axis) const {
    // An uncontrolled child asks for exactly its sizeDelta, which equals its size once Place has
    // joined its anchors.
    const float ownSize = item.object->transform.sizeDelta[axis];
    LayoutRequest request = Controls(axis) ? item.sources.Measure(axis) : LayoutRequest{ownSize, ownSize, 0};
    if (axis == kHorizontal ? ExpandWidth : ExpandHeight) {
        request.flexible = std::max(request.flexible, 1.0F);
    }
    return request;
}

void LinearLayoutGroup::PlaceAlong(int axis) {
    const LayoutRequest total = Measure(axis);
    // The full size is right here, since the total from Measure includes the padding too.
    const float size = GetTransform().Size()[axis];
    // Between min and preferred, all children grow by the same fraction: totals of 100 and 200 in
    // a size of 150 give 0.5.
    const float growth = InverseLerp(total.min, total.preferred, size);
    const float spare = size - Lerp(total.min, total.preferred, growth);
    // Two children of 100 with one share each in a size of 300 leave 100 spare, so each cell gets
    // 50 more.
    const float perShare = total.flexible > 0 ? std::max(spare, 0.0F) / total.flexible : 0;

    // Alignment only sees what the flexible shares leave over. If the content overflows, this is
    // negative and shifts the start by the same rule.
    float start = AlignedStart(axis, spare - perShare * total.flexible);
    for (Item* item : Items()) {
        const LayoutRequest request = RequestOf(*item, axis);
        const float cell = Lerp(request.min, request.preferred, growth) + request.flexible * perShare;
        // A child that keeps its own size is aligned within its cell instead of filling it.
        const float used = Controls(axis) ? cell : request.preferred;
        Place(*item, axis, {start + (cell - used) * LeadingShare(Align)[axis], used});
        start += cell + Spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(int axis) {
    const float room = InnerSize(axis);
    for (Item* item : Items()) {
        const LayoutRequest request = RequestOf(*item, axis);
        const bool fills = Controls(axis) && request.flexible > 0;
        // The minimum wins over the room, so a child may overflow.
        const float used = std::max(request.min, fills ? room : std::min(room, request.preferred));
        Place(*item, axis, {AlignedStart(axis, room - used), used});
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("CellSize", CellSize);
    fields.Add("Spacing", Spacing);
    fields.Add("Columns", Columns);
    fields.Add("Rows", Rows);
}

LayoutRequest GridLayoutGroup::Measure(int axis) {
    const float size = Extent(axis, CellCounts().at(axis)) + PaddingAlong(axis);
    return {size, size, 0};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    const std::array<int, 2> counts = CellCounts();
    const int fillAxis = Rows > 0 ? kVertical : kHorizontal;
    const float start = AlignedStart(axis, InnerSize(axis) - Extent(axis, counts.at(axis)));
    int index = 0;
    for (Item* item : Items()) {
        // With two rows and five children, index 3 lands in row 1 (3 % 2) and column 1 (3 / 2). An
        // empty group has counts of zero, but then the loop never divides.
        const int cell = axis == fillAxis ? index % counts.at(fillAxis) : index / counts.at(fillAxis);
        Place(*item, axis, {start + static_cast<float>(cell) * (CellSize + Spacing)[axis], CellSize[axis]});
        ++index;
    }
}

std::array<int, 2> GridLayoutGroup::CellCounts() {
    const int count = static_cast<int>(Items().size());
    if (count == 0) {
        return {};
    }
    if (Rows > 0) {
        return {DivideRoundingUp(count, Rows), std::min(count, Rows)};
    }
    constexpr float kRoundingAllowance = 0.01F;
    // A row has one gap fewer than cells, hence the added spacing: 320 of room with cells of 100
    // and gaps of 10 gives 330.01 / 110, so 3 columns. The allowance keeps an exact fit from being
    // truncated to 2.
    const float fitting =
        (InnerSize(kHorizontal) + Spacing.x + kRoundingAllowance) / std::max(CellSize.x + Spacing.x, 1.0F);
    // The early return for no children keeps the upper bound at 1 or more, as std::clamp requires.
    const int used = std::clamp(Columns > 0 ? Columns : static_cast<int>(fitting), 1, count);
    return {used, DivideRoundingUp(count, used)};
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (CellSize + Spacing)[axis] - Spacing[axis];
}

}  // namespace tarnwick

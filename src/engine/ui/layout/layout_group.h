#pragma once

#include <array>

#include "engine/math/alignment.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_system.h"

namespace tarnwick {

/// Places its active children. A child is only moved when its place changes, so a tween may lead it away meanwhile,
/// and disabling the group leaves everything where it is.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;
    /// What the children need together, padding included.
    virtual LayoutRequest Measure(int axis) = 0;

    /// Left, bottom, right, top.
    std::array<float, 4> Padding{};
    Alignment Align = Alignment::TopLeft;

protected:
    /// A stretch along one axis, from the group's left or top edge.
    struct Span {
        float start = 0;
        float size = 0;

        bool operator==(const Span&) const = default;
    };

    struct Item {
        Ref<SceneObject> object;
        LayoutSources sources;
        std::array<std::optional<Span>, 2> placed{};
    };

    void OnEnabled() override;

    /// The children that take part, in order.
    std::vector<Item*>& Items();
    float PaddingAlong(int axis) const { return Padding.at(axis) + Padding.at(axis + 2); }
    /// The room inside the padding.
    float InnerSize(int axis) const { return GetTransform().Size()[axis] - PaddingAlong(axis); }
    /// Where content starts that leaves `spare` of the inner size unused.
    float AlignedStart(int axis, float spare) const;
    static void Place(Item& item, int axis, Span span);

private:
    void CollectChildren();

    std::vector<Item> _children;
    std::vector<Item*> _items;
    std::optional<std::uint64_t> _revision;
};

/// Places its children in one row or column.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutRequest Measure(int axis) override;
    void ApplyLayout(int axis) override;

    float Spacing = 0;
    /// Children get the size they ask for, instead of keeping their own.
    bool ControlWidth = false;
    bool ControlHeight = false;
    /// Every child takes a share of the spare room.
    bool ExpandWidth = false;
    bool ExpandHeight = false;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == kHorizontal ? ControlWidth : ControlHeight; }
    LayoutRequest RequestOf(const Item& item, int axis) const;
    void PlaceAlong(int axis);
    void PlaceAcross(int axis);

    int _mainAxis;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

/// Gives its children equal cells, row by row, or column by column when `Rows` is set.
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutRequest Measure(int axis) override;
    void ApplyLayout(int axis) override;

    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    /// Set at most one. With neither, there are as many columns as fit.
    int Columns = 0;
    int Rows = 0;

private:
    /// The columns and rows in use.
    std::array<int, 2> CellCounts();
    float Extent(int axis, int cells) const;
};

}  // namespace tarnwick

// Layout groups place their active children (those not marked ignoreLayout) inside their
// own rectangle, every frame in the UI module's pass. ContentSizeFitter sizes a node to
// what its layout group (or text) prefers, so a scrolling list's content grows with it.
//
// Positions follow the parent's top-left corner: a placed child gets its anchors there and
// keeps its pivot.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/ui/draw_context.h"

namespace platform {

class Node;
class LayoutElement;
class Text;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

template <>
struct FieldTraits<Padding> {
    // [left, right, top, bottom] or {"left": …, "right": …, "top": …, "bottom": …}
    static bool Read(const Json& j, Padding& out, const LinkContext&, std::string& e);
    static void Remap(Padding&, const RemapTable&) {}
};

// What a node asks of a layout along one axis (0: x, 1: y).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};
// From its LayoutElement, its own layout group, or its Text; height is measured at width.
LayoutSizes LayoutSizesOf(const Node& node, int axis, float width);
// Whether the child takes part in its parent's layout.
bool InLayout(const Node& child);

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside this node's rectangle.
    virtual void Layout() = 0;
    // What this group asks along an axis, given its width (for wrapping texts below it).
    virtual LayoutSizes Sizes(int axis, float width) const = 0;

    static void Register(TypeRegistry& r);

protected:
    // A child with what it may ask the layout through.
    struct Child {
        Node* node = nullptr;
        const LayoutElement* element = nullptr;
        const Text* text = nullptr;
        const LayoutGroup* group = nullptr;
        LayoutSizes Sizes(int axis, float width) const;
    };
    // The children placed now, in order. The list of active children and their parts is
    // looked up again only when the tree changes, so a frame's layout does no searching.
    const std::vector<const Child*>& Placed() const;

    // Offset along an axis that aligns content of size required inside the padded rectangle.
    float StartOffset(int axis, float required) const;
    // Puts a child at pos from the top-left inner edge along axis with the given size.
    static void SetChildAlongAxis(Node& child, int axis, float pos, float size);

private:
    mutable std::vector<Child> _children;
    mutable std::vector<const Child*> _placed;
    mutable std::uint64_t _childrenVersion = ~std::uint64_t{0};
};

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Cells of one size in rows and columns, filled in child order from startCorner along
// startAxis.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Layout() override;
    LayoutSizes Sizes(int axis, float width) const override;

    static void Register(TypeRegistry& r);

private:
    // Columns and rows for count children in a rectangle of the given size.
    void CellCounts(int count, Vec2 size, int& columns, int& rows) const;
    bool _warned = false;
};

// Children in a column (vertical) or a row. A controlled axis sizes each child between
// its minimum and preferred size and shares what is left by flexibility; an uncontrolled
// axis keeps the child's own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    void Layout() override;
    LayoutSizes Sizes(int axis, float width) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(const Child& child, int axis, float width) const;
    // The width a child of a column gets, which decides how tall its wrapped text is.
    float ChildWidth(const Child& child, float groupWidth) const;
    bool _vertical;
    mutable std::vector<LayoutSizes> _sizes;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Register(TypeRegistry& r);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Register(TypeRegistry& r);
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

    static void Register(TypeRegistry& r);
};

}  // namespace platform

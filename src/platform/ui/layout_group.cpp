/*
 * Turns the sizes that children ask for into rectangles in grids, rows and columns, and fits a
 * node to its own content. Measuring (Sizes) and placing (Layout) both start from Placed, which
 * caches the active children with their layout parts; nested groups are measured by recursion
 * through SizesFrom. Measuring leaves the nodes alone, while Layout and Fit write rectData. Rows,
 * columns and the fitter finish axis 0 before axis 1, because the height of a wrapped text depends
 * on a width that must already be settled.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// Lets one piece of code serve both axes; this overload returns a reference, so it can also be
// assigned to.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Finds by dynamic_cast, so asking for LayoutGroup also finds a grid, row or column. The first
// enabled match in component order wins, and the node keeps ownership of it.
template <typename T>
T* Enabled(const Node& n) {
    for (auto& c : n.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && !t->isDestroying()) return t;
    return nullptr;
}

// Whole rows for count cells at perRow a row (perRow may be "unlimited").
int CeilDiv(int count, int perRow) {
    // The sum is widened because perRow can be INT_MAX, where adding in int would overflow. 7
    // cells at 3 a row give 9 / 3 = 3 rows; 5 cells at INT_MAX give 1; 0 cells give 0.
    return static_cast<int>((static_cast<long long>(count) + perRow - 1) / std::max(1, perRow));
}

}  // namespace

bool FieldTraits<Padding>::Read(const Json& j, Padding& out, const LinkContext&, std::string& e) {
    if (j.is_array() && j.size() == 4 && std::all_of(j.begin(), j.end(), [](const Json& v) { return v.is_number(); })) {
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
        return true;
    }
    // Sides the object leaves out keep the value out already had, so an empty object succeeds and
    // changes nothing. A bad entry ends the loop with false, but sides read before it have been
    // written by then.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.value().is_number()) {
                e = "padding \"" + it.key() + "\" is not a number";
                return false;
            }
            float v = it.value().get<float>();
            if (it.key() == "left") out.left = v;
            else if (it.key() == "right") out.right = v;
            else if (it.key() == "top") out.top = v;
            else if (it.key() == "bottom") out.bottom = v;
            else {
                e = "unknown padding side \"" + it.key() + "\"";
                return false;
            }
        }
        return true;
    }
    e = "expected [left, right, top, bottom], got " + detail::JsonKind(j);
    return false;
}

// Looks at the child's own active flag, not at its parents'. A disabled LayoutElement has no say
// here, because Enabled passes over it.
bool InLayout(const Node& child) {
    if (!child.activeSelf() || child.isDestroying()) return false;
    auto* le = Enabled<LayoutElement>(child);
    return !(le && le->ignoreLayout);
}

namespace {

// Layers the sources: an enabled group is asked first, a text only when there is no such group,
// and then the LayoutElement replaces single values. Enabled is tested here because the pointers
// may come from a Child cached earlier.
LayoutSizes SizesFrom(const LayoutGroup* group, const Text* text, const LayoutElement* le, int axis, float width) {
    LayoutSizes s;
    if (group && group->enabled()) {
        s = group->Sizes(axis, width);
    } else if (text && text->enabled()) {
        // A text sets only the preferred size. Its minimum stays 0, so a crowded row or column may
        // squeeze it unless a LayoutElement sets a minimum.
        Vec2 p = axis == 0 ? text->PreferredSize(0) : text->PreferredSize(width);
        s.preferred = Axis(p, axis);
    }
    if (le && le->enabled()) {
        float min = axis == 0 ? le->minWidth : le->minHeight;
        float pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float flex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        // Negative means not set, so 0 is a real override: a preferredWidth of 0 replaces what the
        // text asked for.
        if (min >= 0) s.min = min;
        if (pref >= 0) s.preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    // Keeps preferred from falling below min, which the interpolation in Layout relies on. A
    // minimum of 80 over a text preferring 50 gives 80 for both.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace

LayoutSizes LayoutSizesOf(const Node& node, int axis, float width) {
    return SizesFrom(Enabled<LayoutGroup>(node), Enabled<Text>(node), Enabled<LayoutElement>(node), axis, width);
}

LayoutSizes LayoutGroup::Child::Sizes(int axis, float width) const { return SizesFrom(group, text, element, axis, width); }

// Returns a list owned by the group and refilled on each call, so a caller must not call Placed on
// the same group again while it walks the result.
const std::vector<const LayoutGroup::Child*>& LayoutGroup::Placed() const {
    if (_childrenVersion != TreeVersion()) {
        // Switching a child on or off, adding or removing a component all change the tree version.
        _childrenVersion = TreeVersion();
        _children.clear();
        for (auto& ch : node().children()) {
            if (!ch->activeSelf() || ch->isDestroying()) continue;
            _children.push_back({ch.get(), Enabled<LayoutElement>(*ch), Enabled<Text>(*ch), Enabled<LayoutGroup>(*ch)});
        }
    }
    // Rebuilt on each call, so a change to ignoreLayout counts at once without a new tree version.
    // The pointers go into _children and are taken only after that vector is complete, since
    // growing it would move its elements.
    _placed.clear();
    for (const Child& c : _children)
        if (!(c.element && c.element->ignoreLayout) && !c.node->isDestroying()) _placed.push_back(&c);
    return _placed;
}

// ---------------------------------------------------------------- LayoutGroup

float LayoutGroup::StartOffset(int axis, float required) const {
    // The alignment's number is read as a 3 by 3 table: the remainder picks left, centre or right,
    // the quotient top, middle or bottom, as 0, 0.5 or 1. Number 4 gives 0.5 on both axes. Content
    // larger than the space yields a negative rest: 140 in 100, centred, starts 20 before the
    // padding edge.
    LocalRect r = node().rect();
    float available = axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical();
    int anchor = static_cast<int>(childAlignment);
    float alignment = axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
    return (axis == 0 ? padding.left : padding.top) + (available - required) * alignment;
}

// Both anchors on an axis are set to the same edge, so any stretching the child had on that axis
// is lost. The other axis is untouched; callers make one call per axis.
void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos, float size) {
    ScreenRect& r = child.rectData();
    // Anchored at the parent's left (x) or top (y) edge, so the size is the size delta.
    float edge = axis == 0 ? 0.f : 1.f;
    Axis(r.anchorMin, axis) = edge;
    Axis(r.anchorMax, axis) = edge;
    Axis(r.sizeDelta, axis) = size;
    // The anchored position is where the pivot lies, and y grows upwards while pos counts
    // downwards. With pos 10, size 100 and pivot 0.5, x becomes 60 and y becomes -60, which puts
    // the top edge at -10.
    Axis(r.anchoredPosition, axis) = axis == 0 ? pos + size * r.pivot.x : -pos - size * (1 - r.pivot.y);
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::CellCounts(int count, Vec2 size, int& columns, int& rows) const {
    int fixed = std::max(1, constraintCount);
    // How many cells fit along an axis, at least 1 even when the padding eats all the room. A step
    // of zero or less has no limit and gives INT_MAX, which also avoids the division.
    auto fit = [&](int axis) {
        float step = Axis(cellSize, axis) + Axis(spacing, axis);
        if (step <= 0) return INT_MAX;
        float inner = Axis(size, axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
        // n cells have n - 1 gaps, so one spacing is added before dividing: 320 wide with cells of
        // 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps float rounding from
        // dropping a cell that fits exactly.
        return std::max(1, static_cast<int>(std::floor((inner + Axis(spacing, axis) + 0.001f) / step)));
    };
    auto ceilDiv = [](int a, int b) { return std::max(1, CeilDiv(a, b)); };
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = ceilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = ceilDiv(count, rows);
    } else {
        columns = fit(0);
        rows = fit(1);
    }
}

void GridLayoutGroup::Layout() {
    if (constraint != GridConstraint::Flexible && constraintCount < 1 && !_warned) {
        // The flag keeps a layout that runs again and again from repeating the message.
        _warned = true;
        Log::Warning("GridLayoutGroup on \"" + node().Path() + "\": constraintCount " + std::to_string(constraintCount) +
                     " used as 1");
    }
    const auto& kids = Placed();
    int n = static_cast<int>(kids.size());
    // Besides saving work, this keeps the clamps below valid: their upper bounds are at least 1
    // only when there is a child.
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, node().rect().size(), columns, rows);
    int perMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        perMainAxis = columns;
        // Shrinks the grid to the cells in use, so alignment works on what is really filled: 2
        // children where 5 columns fit are aligned as 2 columns. It also turns an INT_MAX column
        // count into a usable number.
        actualX = std::clamp(columns, 1, n);
        actualY = std::clamp(rows, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = rows;
        actualY = std::clamp(rows, 1, n);
        actualX = std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    }
    // The used block with gaps only between cells: 3 columns of 100 with spacing 10 need 320.
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            // With perMainAxis at INT_MAX the remainder is i and the quotient 0, so all cells land
            // in one line.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the used block, so with 3 columns the first child goes to
        // column 2.
        if (fromRight) x = actualX - 1 - x;
        if (fromBottom) y = actualY - 1 - y;
        SetChildAlongAxis(*kids[i]->node, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*kids[i]->node, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

LayoutSizes GridLayoutGroup::Sizes(int axis, float width) const {
    int n = static_cast<int>(Placed().size());
    int fixed = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return CeilDiv(a, b); };
    // Length of a line of cells with its padding; no cells leave just the padding, without a
    // negative gap.
    auto extent = [&](int cells, int a) {
        float pad = a == 0 ? padding.horizontal() : padding.vertical();
        return cells <= 0 ? pad : pad + cells * Axis(cellSize, a) + (cells - 1) * Axis(spacing, a);
    };
    LayoutSizes s;
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == GridConstraint::FixedColumnCount) minCols = prefCols = fixed;
        else if (constraint == GridConstraint::FixedRowCount) minCols = prefCols = ceilDiv(n, fixed);
        else prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        if (n == 0) minCols = prefCols = 0;
        s.min = extent(minCols, 0);
        s.preferred = extent(prefCols, 0);
    } else {
        int rows;
        if (constraint == GridConstraint::FixedColumnCount) rows = ceilDiv(n, fixed);
        else if (constraint == GridConstraint::FixedRowCount) rows = fixed;
        else {
            int columns = 1, unused = 1;
            // Runs the same column count as Layout on the given width, so the height asked for
            // matches the rows that Layout will fill. The height passed is 0 because the row
            // result is dropped.
            CellCounts(n, {width, 0}, columns, unused);
            rows = columns == INT_MAX ? 1 : ceilDiv(n, columns);
        }
        if (n == 0) rows = 0;
        s.min = s.preferred = extent(rows, 1);
    }
    return s;
}

// ---------------------------------------------------------------- row or column

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Child& child, int axis, float width) const {
    // An axis the group doesn't control reports the child's current size as both minimum and
    // preferred, so it is never squeezed. Forced expansion raises flexibility to at least 1, and a
    // larger value from the child stays.
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = child.Sizes(axis, width);
    } else {
        s.min = s.preferred = Axis(child.node->rect().size(), axis);
    }
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

// Predicts the width Layout will give, using the same clamp as its cross-axis branch; the two must
// stay in step or heights would be measured for another width. In a group 300 wide with 20 of
// padding, a child preferring 120 gets 120, or 280 if it is flexible.
float HorizontalOrVerticalLayoutGroup::ChildWidth(const Child& child, float groupWidth) const {
    if (!_vertical || !childControlWidth) return child.node->rect().width;
    float inner = groupWidth - padding.horizontal();
    LayoutSizes w = ChildSizes(child, 0, inner);
    return std::clamp(inner, w.min, std::max(w.min, w.flexible > 0 ? groupWidth : w.preferred));
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis, float width) const {
    // True for the axis on which children lie side by side with the same start: the width of a
    // column or the height of a row. There the largest child decides; on the other axis the sizes
    // add up.
    bool across = _vertical != (axis == 1);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    LayoutSizes total{pad, pad, 0};
    const auto& kids = Placed();
    for (const Child* ch : kids) {
        LayoutSizes c = ChildSizes(*ch, axis, axis == 1 ? ChildWidth(*ch, width) : 0);
        if (across) {
            total.min = std::max(total.min, c.min + pad);
            total.preferred = std::max(total.preferred, c.preferred + pad);
            total.flexible = std::max(total.flexible, c.flexible);
        } else {
            total.min += c.min + spacing;
            total.preferred += c.preferred + spacing;
            total.flexible += c.flexible;
        }
    }
    // The loop added a gap after each child, so the last one is taken back. Children of 50 and 70
    // with spacing 10 and padding 20 ask for 20 + 60 + 80 - 10 = 150.
    if (!across && !kids.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Layout() {
    const auto& kids = Placed();
    int anchor = static_cast<int>(childAlignment);
    for (int axis = 0; axis < 2; ++axis) {
        // Read anew for each axis; _sizes is filled in the same order as kids, so index i means
        // the same child in both.
        LocalRect r = node().rect();
        float size = axis == 0 ? r.width : r.height;
        float pad = axis == 0 ? padding.horizontal() : padding.vertical();
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        float alignment = axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
        bool across = _vertical != (axis == 1);
        // Each child's sizes once; widths are already placed when heights are measured.
        _sizes.clear();
        LayoutSizes total{pad, pad, 0};
        for (const Child* ch : kids) {
            LayoutSizes c = ChildSizes(*ch, axis, ch->node->rect().width);
            _sizes.push_back(c);
            total.min += c.min + spacing;
            total.preferred += c.preferred + spacing;
            total.flexible += c.flexible;
        }
        if (!kids.empty()) {
            total.min -= spacing;
            total.preferred -= spacing;
        }
        total.preferred = std::max(total.preferred, total.min);
        if (across) {
            float inner = size - pad;
            for (std::size_t i = 0; i < kids.size(); ++i) {
                const LayoutSizes& c = _sizes[i];
                // A flexible child fills the inner space, another stops at its preferred size, and
                // neither goes below its minimum even if it then sticks out.
                float required = std::clamp(inner, c.min, std::max(c.min, c.flexible > 0 ? size : c.preferred));
                float start = StartOffset(axis, required);
                Node& child = *kids[i]->node;
                if (control) {
                    SetChildAlongAxis(child, axis, start, required);
                } else {
                    // An uncontrolled child keeps its size and is only aligned within the slot it
                    // would have had.
                    float own = Axis(child.rect().size(), axis);
                    SetChildAlongAxis(child, axis, start + (required - own) * alignment, own);
                }
            }
            continue;
        }
        float pos = axis == 0 ? padding.left : padding.top;
        float flexibleShare = 0;
        float surplus = size - total.preferred;
        if (surplus > 0) {
            // With nobody to take the surplus, the whole block is aligned instead. The padding is
            // taken off because StartOffset allows for it itself.
            if (total.flexible == 0) pos = StartOffset(axis, total.preferred - pad);
            else flexibleShare = surplus / total.flexible;
        }
        float minToPreferred = 0;
        // How far all children move from minimum towards preferred: min 100, preferred 200 and
        // size 150 give 0.5. The test avoids dividing by zero, and then either end of the
        // interpolation gives the same size.
        if (total.min != total.preferred) minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const LayoutSizes& c = _sizes[i];
            Node& child = *kids[i]->node;
            float childSize = Lerp(c.min, c.preferred, minToPreferred) + c.flexible * flexibleShare;
            if (control) {
                SetChildAlongAxis(child, axis, pos, childSize);
            } else {
                float own = Axis(child.rect().size(), axis);
                SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, own);
            }
            // Advances by the slot, not by the child's own size, so an uncontrolled child doesn't
            // shift those after it.
            pos += childSize + spacing;
        }
    }
}

// ---------------------------------------------------------------- content size fitter

void ContentSizeFitter::Fit() {
    Node& n = node();
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        // The width is read again for each axis, so the height is measured at the width just
        // fitted.
        LayoutSizes s = LayoutSizesOf(n, axis, n.rect().width);
        float target = mode == FitMode::MinSize ? s.min : s.preferred;
        ScreenRect& r = n.rectData();
        Vec2 parentSize = n.parent() ? n.parent()->rect().size() : Vec2{1080, 1920};
        // The part of the size that comes from stretched anchors. With anchors 0 and 1 in a parent
        // of 500, a target of 300 needs a size delta of -200; with equal anchors the delta is the
        // target itself.
        float span = (Axis(r.anchorMax, axis) - Axis(r.anchorMin, axis)) * Axis(parentSize, axis);
        Axis(r.sizeDelta, axis) = target - span;
    }
}

// ---------------------------------------------------------------- registration

void LayoutGroup::Register(TypeRegistry& r) {
    r.Type<LayoutGroup>("LayoutGroup").Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void GridLayoutGroup::Register(TypeRegistry& r) {
    // The numbers must match the enumerators in the header, since Layout compares against those.
    r.Enum<GridCorner>("Corner", {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    r.Enum<GridAxis>("Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    r.Enum<GridConstraint>("Constraint", {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    r.Type<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Rows and columns differ only in the flag passed to their constructor, so they share one field
// list. LayoutGroup is named as the base and brings its own description of padding and alignment.
template <typename T>
void RegisterRowOrColumn(TypeRegistry& r, const char* name) {
    r.Type<T, LayoutGroup>(name)
        .Field("spacing", &T::spacing)
        .Field("childControlWidth", &T::childControlWidth)
        .Field("childControlHeight", &T::childControlHeight)
        .Field("childForceExpandWidth", &T::childForceExpandWidth)
        .Field("childForceExpandHeight", &T::childForceExpandHeight);
}
}  // namespace

void VerticalLayoutGroup::Register(TypeRegistry& r) { RegisterRowOrColumn<VerticalLayoutGroup>(r, "VerticalLayoutGroup"); }
void HorizontalLayoutGroup::Register(TypeRegistry& r) { RegisterRowOrColumn<HorizontalLayoutGroup>(r, "HorizontalLayoutGroup"); }

void ContentSizeFitter::Register(TypeRegistry& r) {
    r.Enum<FitMode>("FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    r.Type<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace platform

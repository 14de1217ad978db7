// Grid and vertical layouts, layout elements and size fitters, run by the UI module in
// real frames.
#include <gtest/gtest.h>

#include "platform/ui/layout_group.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace platform;
using namespace uitest;

namespace {

// A child's box measured from its parent's top-left corner: x right, y down.
struct Box {
    float x, y, w, h;
};

// Goes through world space, where y points up, and flips it by subtracting from the parent's top
// edge: a child whose top lies 3 below that edge gets y = 3. The node must have a parent. Sizes
// come out in layout units only while nothing above is scaled or rotated.
Box BoxInParent(const Node& child) {
    const Node& parent = *child.parent();
    Vec2 topLeft = parent.localToWorld().Apply({parent.rect().x, parent.rect().y + parent.rect().height});
    LocalRect r = child.rect();
    Vec2 min = child.localToWorld().Apply(r.min());
    Vec2 max = child.localToWorld().Apply(r.max());
    return {min.x - topLeft.x, topLeft.y - max.y, max.x - min.x, max.y - min.y};
}

// Builds count entries named C0, C1 and so on, joined by commas. The size of 30 x 30 and the
// off-centre pivot differ from what the layouts should produce, so a layout that ignores the pivot
// or leaves the size alone fails. extra goes inside each entry after its rect and must begin with
// a comma.
std::string Children(int count, const std::string& extra = "") {
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (!s.empty()) s += ",";
        s += R"({"name": "C)" + std::to_string(i) + R"(", "rect": {"size": [30, 30], "pivot": [0.2, 0.7]})" + extra + "}";
    }
    return s;
}

class LayoutTest : public UiFixture {};

struct GridCase {
    const char* name;
    const char* fields;
    int children;
    // Needs at least as many pairs as children, since the test reads it by child index.
    std::vector<std::pair<float, float>> cells;  // expected top-left of each child's box
};

TEST_F(LayoutTest, GridPlacesCellsByConstraintCornerAndAlignmentInChildOrder) {
    // A 500 x 400 grid, cells 100 x 50, spacing 10 x 20, padding l5 r7 t3 b9.
    const std::string common = R"("cellSize": [100, 50], "spacing": [10, 20], "padding": [5, 7, 3, 9])";
    // A column step is 100 + 10 = 110 and a row step 50 + 20 = 70, so from the padding corner (5,
    // 3) the next column starts at 115 and the next row at 73. Five children in two rows need
    // three columns. In the flexible case the inner width is 500 - 5 - 7 = 488, and (488 + 10) /
    // 110 rounds down to four columns.
    const GridCase cases[] = {
        {"three columns", R"("constraint": "FixedColumnCount", "constraintCount": 3)", 5,
         {{5, 3}, {115, 3}, {225, 3}, {5, 73}, {115, 73}}},
        {"two rows fill rows first", R"("constraint": "FixedRowCount", "constraintCount": 2)", 5,
         {{5, 3}, {115, 3}, {225, 3}, {5, 73}, {115, 73}}},
        {"two rows filled down each column", R"("constraint": "FixedRowCount", "constraintCount": 2, "startAxis": "Vertical")", 5,
         {{5, 3}, {5, 73}, {115, 3}, {115, 73}, {225, 3}}},
        {"flexible fits four columns", R"("constraint": "Flexible")", 6,
         {{5, 3}, {115, 3}, {225, 3}, {335, 3}, {5, 73}, {115, 73}}},
        {"from the upper right", R"("constraint": "FixedColumnCount", "constraintCount": 2, "startCorner": "UpperRight")", 3,
         {{115, 3}, {5, 3}, {115, 73}}},
        {"from the lower left", R"("constraint": "FixedColumnCount", "constraintCount": 2, "startCorner": "LowerLeft")", 3,
         {{5, 73}, {115, 73}, {5, 3}}},
        {"centred in the padded box", R"("constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "MiddleCenter")", 3,
         // content 210 x 120 in 488 x 388: offsets (488-210)/2 = 139, (388-120)/2 = 134
         {{144, 137}, {254, 137}, {144, 207}}},
        {"lower right alignment, fewer children than columns", R"("constraint": "FixedColumnCount", "constraintCount": 4, "childAlignment": "LowerRight")", 2,
         // two columns wide (210), one row (50): 5 + 488 - 210, 3 + 388 - 50
         {{283, 341}, {393, 341}}},
    };
    for (const auto& c : cases) {
        // The grid is moved off the centre, so an expected value holds only if cells are placed
        // relative to the grid and not to the canvas.
        Node* grid = Build(R"([{"name": "Grid", "rect": {"size": [500, 400], "pos": [-100, 50]},
            "components": [{"type": "GridLayoutGroup", "fields": {)" + common + ", " + c.fields + R"(}}],
            "children": [)" + Children(c.children) + "]}]");
        ASSERT_NE(grid, nullptr);
        host.Frame();
        for (int i = 0; i < c.children; ++i) {
            Box b = BoxInParent(*grid->child(i));
            EXPECT_NEAR(b.x, c.cells[i].first, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(b.y, c.cells[i].second, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(b.w, 100, 1e-3f) << c.name;
            EXPECT_NEAR(b.h, 50, 1e-3f) << c.name;
        }
        // A frame after Destroy lets the old grid go before the next case builds its own.
        grid->Destroy();
        host.Frame();
    }
}

TEST_F(LayoutTest, GridFollowsSiblingOrderAndSkipsInactiveAndIgnoredChildren) {
    Node* grid = Build(R"([{"name": "Grid", "rect": {"size": [300, 300]},
        "components": [{"type": "GridLayoutGroup", "fields": {"cellSize": [100, 100], "constraint": "FixedColumnCount", "constraintCount": 3}}],
        "children": [{"name": "A"}, {"name": "Off", "active": false}, {"name": "B"},
                     {"name": "Free", "rect": {"pos": [7, 7]}, "components": [{"type": "LayoutElement", "fields": {"ignoreLayout": true}}]},
                     {"name": "C"}]}])");
    host.Frame();
    // "Off" and "Free" take no cell, so A, B and C fill the single row at 0, 100 and 200, and
    // "Free" keeps the position it was given.
    EXPECT_NEAR(BoxInParent(*grid->Find("A")).x, 0, 1e-3f);
    EXPECT_NEAR(BoxInParent(*grid->Find("B")).x, 100, 1e-3f);
    EXPECT_NEAR(BoxInParent(*grid->Find("C")).x, 200, 1e-3f);
    EXPECT_EQ(grid->Find("Free")->anchoredPosition(), (Vec2{7, 7}));

    // The order is now C, A, Off, B, with "Free" still left out. Three cells fill the first row,
    // so B moves to the second, at y 100.
    grid->Find("C")->SetAsFirstSibling();
    grid->Find("Off")->SetActive(true);
    host.Frame();
    EXPECT_NEAR(BoxInParent(*grid->Find("C")).x, 0, 1e-3f);
    EXPECT_NEAR(BoxInParent(*grid->Find("A")).x, 100, 1e-3f);
    EXPECT_NEAR(BoxInParent(*grid->Find("Off")).x, 200, 1e-3f);
    EXPECT_NEAR(BoxInParent(*grid->Find("B")).y, 100, 1e-3f);
}

TEST_F(LayoutTest, VerticalLayoutStacksChildrenWithPreferredOrOwnHeights) {
    Node* list = Build(R"([{"name": "List", "rect": {"size": [400, 1000]},
        "components": [{"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "padding": [20, 30, 40, 0], "childControlHeight": true}}],
        "children": [
          {"name": "A", "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 120}}]},
          {"name": "Label", "components": [{"type": "Text", "fields": {"text": "Halo dunia", "fontSize": 40}}]},
          {"name": "B", "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 80, "minHeight": 60}}]}]}])");
    // The label's preferred height is measured through the draw context, so the fake one must be
    // set before the first frame.
    SetCurrentDrawContext(&draw);
    host.Frame();
    Box a = BoxInParent(*list->Find("A"));
    Box label = BoxInParent(*list->Find("Label"));
    Box b = BoxInParent(*list->Find("B"));
    // Width stretched to the padded width; heights preferred; stacked from the top padding.
    EXPECT_NEAR(a.x, 20, 1e-3f);
    // 400 less the left and right padding of 20 and 30.
    EXPECT_NEAR(a.w, 350, 1e-3f);
    EXPECT_NEAR(a.y, 40, 1e-3f);
    EXPECT_NEAR(a.h, 120, 1e-3f);
    // The top padding 40, A's 120 and a spacing of 10 make 170; the label's 40 and another 10 then
    // put B at 220.
    EXPECT_NEAR(label.y, 170, 1e-3f);
    EXPECT_NEAR(label.h, 40, 1e-3f);  // ten characters at 20 each fit 350 on one line
    EXPECT_NEAR(b.y, 220, 1e-3f);
    EXPECT_NEAR(b.h, 80, 1e-3f);

    // Too little room: children shrink from preferred towards their minimum heights.
    list->SetSizeDelta({400, 40 + 0 + 10 + 0 + 10 + 60});
    // The new height is 120. Less 40 of padding and 20 of spacing, 60 is left, which is just the
    // sum of the minimum heights: 0 for A, 0 for the label and 60 for B.
    host.Frame();
    EXPECT_NEAR(BoxInParent(*list->Find("A")).h, 0, 1e-3f);
    EXPECT_NEAR(BoxInParent(*list->Find("B")).h, 60, 1e-3f);
}

TEST_F(LayoutTest, UncontrolledHeightsKeepTheirSizeAndAlignmentShiftsTheColumn) {
    Node* list = Build(R"([{"name": "List", "rect": {"size": [400, 500]},
        "components": [{"type": "VerticalLayoutGroup", "fields": {"spacing": 5, "childAlignment": "LowerCenter",
                                                                   "childForceExpandWidth": false, "childControlWidth": false}}],
        "children": [{"name": "A", "rect": {"size": [100, 50]}}, {"name": "B", "rect": {"size": [200, 70]}}]}])");
    host.Frame();
    Box a = BoxInParent(*list->Find("A"));
    Box b = BoxInParent(*list->Find("B"));
    // Width is neither controlled nor expanded, so both children keep their own and are centred:
    // (400 - 100) / 2 = 150 and (400 - 200) / 2 = 100.
    EXPECT_NEAR(a.w, 100, 1e-3f);
    EXPECT_NEAR(a.x, 150, 1e-3f);
    EXPECT_NEAR(b.x, 100, 1e-3f);
    // The column is 50 + 5 + 70 = 125 high and sits at the bottom, so A starts 125 above the lower
    // edge and B 70 above it.
    EXPECT_NEAR(a.y, 500 - 125, 1e-3f);
    EXPECT_NEAR(b.y, 500 - 70, 1e-3f);
}

// The layout group and the fitter sit on the same node: the fitter has to take the height the
// group asks for, starting from a height of 0.
TEST_F(LayoutTest, SizeFitterGrowsContentWithItsEntries) {
    Node* content = Build(R"([{"name": "Content", "rect": {"anchors": "top-stretch", "pivot": [0.5, 1], "size": [0, 0]},
        "components": [{"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "padding": [0, 0, 5, 5], "childControlHeight": true}},
                       {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
        "children": [)" + Children(4, R"(, "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 100}}])") + "]}]");
    host.Frame();
    EXPECT_NEAR(content->size().y, 5 + 4 * 100 + 3 * 10 + 5, 1e-3f);
    // Stretched across the top with a size of 0, the content takes the full canvas width; only the
    // height is fitted.
    EXPECT_NEAR(content->size().x, 1080, 1e-3f);
    content->child(0)->SetActive(false);
    host.Frame();
    // An inactive entry takes its spacing with it: the height drops from 440 to 330, by 100 + 10.
    EXPECT_NEAR(content->size().y, 5 + 3 * 100 + 2 * 10 + 5, 1e-3f);
}

TEST_F(LayoutTest, BadPaddingIsReportedWithTheField) {
    // The padding has two numbers where the other layouts give four. The layout is instantiated
    // directly here so that the returned errors can be read.
    auto doc = nlohmann::json::parse(R"({"nodes": [{"name": "G", "components": [{"type": "GridLayoutGroup", "fields": {"padding": [1, 2]}}]}]})");
    auto r = Layouts::InstantiateJson(doc, "bad", engine().sceneRoot());
    ASSERT_EQ(r.errors.size(), 1u);
    // The message has to name the field, so that whoever wrote the layout can find the bad value.
    EXPECT_NE(r.errors[0].find("padding"), std::string::npos) << r.errors[0];
}

}  // namespace

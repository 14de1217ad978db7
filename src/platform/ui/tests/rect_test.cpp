// Screen rectangle maths: anchors, pivots, nested parents, rotation and scale, on the
// 1080 x 1920 canvas (origin bottom-left, y up).
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/node.h"

using namespace platform;

namespace {

// Builds a node's rectangle, unturned and at scale 1 unless told otherwise; the z scale stays 1.
// Rotation is in degrees, counter-clockwise: in a parent turned by 90, a child offset of (100, 0)
// ends up 100 above the parent's centre.
ScreenRect Rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size, float rotation = 0, Vec2 scale = {1, 1}) {
    ScreenRect r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.rotation = rotation;
    r.scale = {scale.x, scale.y, 1};
    return r;
}

constexpr Vec2 kCenter{0.5f, 0.5f};

struct RectCase {
    const char* name;
    std::optional<ScreenRect> parent;  // under the scene root; the node goes under it
    ScreenRect node;
    // Taken before the node's own scale: the mirrored case scales by (-1, 3) and still expects 100
    // x 100.
    Vec2 size;          // resolved width and height
    Vec2 pivotOnCanvas;
    Vec2 maxCornerOnCanvas;  // the rectangle's local upper-right corner
};

void ExpectNear(Vec2 got, Vec2 want, const char* what, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << name << ": " << what << ".x";
    EXPECT_NEAR(got.y, want.y, 1e-3f) << name << ": " << what << ".y";
}

TEST(ScreenRectTest, ResolvesAnchorsPivotsParentsRotationAndScale) {
    // Size is the parent's size times the anchor span, plus sizeDelta: 1080 - 100 by 1920 - 200
    // gives 980 x 1720. The pivot lands at the anchor point plus the offset: the offset parent is
    // centred at (640, 960), its lower-right corner is (840, 760), and (-10, 10) from there is
    // (830, 770).
    const RectCase cases[] = {
        {"centred on the canvas", std::nullopt, Rect(kCenter, kCenter, kCenter, {0, 0}, {100, 100}),
         {100, 100}, {540, 960}, {590, 1010}},
        {"stretched with insets", std::nullopt, Rect({0, 0}, {1, 1}, kCenter, {0, 0}, {-100, -200}),
         {980, 1720}, {540, 960}, {1030, 1820}},
        {"top-left corner, pivot top-left", std::nullopt, Rect({0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}),
         {200, 100}, {20, 1890}, {220, 1890}},
        {"top stretch, pivot at the top", std::nullopt, Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {-120, 160}),
         {960, 160}, {540, 1660}, {1020, 1660}},
        {"lower-right corner of an offset parent", Rect(kCenter, kCenter, kCenter, {100, 0}, {400, 400}),
         Rect({1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}), {50, 50}, {830, 770}, {830, 820}},
        {"stretched inside a parent", Rect(kCenter, kCenter, {0, 0}, {0, 0}, {400, 200}),
         Rect({0, 0}, {1, 1}, kCenter, {10, 0}, {-20, -20}), {380, 180}, {750, 1060}, {940, 1150}},
        {"in a parent turned 90 degrees", Rect(kCenter, kCenter, kCenter, {0, 0}, {300, 300}, 90),
         Rect(kCenter, kCenter, kCenter, {100, 0}, {20, 10}), {20, 10}, {540, 1060}, {535, 1070}},
        {"turned about a corner pivot", std::nullopt, Rect(kCenter, kCenter, {0, 0}, {0, 0}, {100, 50}, 90),
         {100, 50}, {540, 960}, {490, 1060}},
        {"in a parent scaled twice", Rect(kCenter, kCenter, kCenter, {0, 0}, {300, 300}, 0, {2, 2}),
         Rect(kCenter, kCenter, kCenter, {50, 0}, {10, 10}), {10, 10}, {640, 960}, {650, 970}},
        {"mirrored and scaled itself", std::nullopt, Rect(kCenter, kCenter, kCenter, {0, 0}, {100, 100}, 0, {-1, 3}),
         {100, 100}, {540, 960}, {490, 1110}},
    };
    for (const auto& c : cases) {
        // A new engine for each case keeps the nodes of earlier cases out of the scene.
        Engine engine;
        Node* parent = &engine.sceneRoot();
        if (c.parent) {
            parent = parent->CreateChild("Parent");
            parent->SetRectData(*c.parent);
        }
        Node* n = parent->CreateChild("Node");
        n->SetRectData(c.node);
        ExpectNear(n->size(), c.size, "size", c.name);
        ExpectNear(n->position().xy(), c.pivotOnCanvas, "pivot", c.name);
        // rect() is measured from the pivot, so a 100 x 50 node with pivot (0, 0) has its max
        // corner at (100, 50). A turn of 90 degrees makes that (-50, 100), which from (540, 960)
        // is (490, 1060).
        ExpectNear(n->localToWorld().Apply(n->rect().max()), c.maxCornerOnCanvas, "corner", c.name);
        // A canvas point maps back into the node's own space.
        ExpectNear(n->WorldToLocal(c.maxCornerOnCanvas), n->rect().max(), "inverse", c.name);
    }
}

TEST(ScreenRectTest, CanvasSizeFollowsTheWindowShape) {
    Engine engine;
    engine.SetCanvasSize({1080, 2340});
    Node* n = engine.sceneRoot().CreateChild("Top");
    n->SetRectData(Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}));
    // A top anchor with no offset sits at the canvas height, so a rectangle still resolved against
    // 1920 would fail here.
    EXPECT_NEAR(n->position().y, 2340, 1e-3f);
    EXPECT_NEAR(n->size().x, 1080, 1e-3f);
}

TEST(ScreenRectTest, SettingCanvasPositionsThroughTurnedAndScaledParents) {
    Engine engine;
    Node* parent = engine.sceneRoot().CreateChild("Parent");
    parent->SetRectData(Rect(kCenter, kCenter, kCenter, {-200, 300}, {300, 300}, 30, {1.5f, 0.5f}));
    Node* child = parent->CreateChild("Child");
    child->SetRectData(Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {40, 40}));
    // SetPosition takes canvas coordinates, so it has to undo the parent's turn, its uneven scale
    // and the child's upper-left anchor to find the stored offset.
    child->SetPosition({700, 400, 0});
    ExpectNear(child->position().xy(), {700, 400}, "position", "set through parent");

    // Moving to another parent keeping the place on the canvas (and the turn).
    Node* other = engine.sceneRoot().CreateChild("Other");
    other->SetRectData(Rect({1, 0}, {1, 0}, kCenter, {-100, 100}, {50, 50}, -45));
    child->SetParentKeepWorld(other);
    ExpectNear(child->position().xy(), {700, 400}, "position", "after reparenting");
    // The child has no turn of its own and shows its first parent's 30 degrees. Under a parent at
    // -45 it needs 75 of its own to go on showing 30.
    EXPECT_NEAR(child->lossyRotation(), 30, 1e-3f);
}

}  // namespace

// Headless rendering: pixels at known places, tree order, groups and masks, pictures, text
// and emoji, the captured PNG, missing pictures.
#include <unistd.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/render/render_module.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_group.h"
#include "platform/setup/engine_setup.h"

namespace platform {
namespace {

// Small graphics of the test's own, so these tests do not depend on the widgets' details.
class Fill : public Graphic {
public:
    void Draw(DrawContext& c, float alpha) override {
        Color k = color;
        k.a *= alpha;
        c.FillRect(node().localToWorld(), node().rect(), k);
    }
};
class Picture : public Graphic {
public:
    std::string path;
    bool preserveAspect = false;
    void Draw(DrawContext& c, float alpha) override {
        Color k = color;
        k.a *= alpha;
        c.DrawPicture(node().localToWorld(), node().rect(), path, k, preserveAspect);
    }
};
class Label : public Graphic {
public:
    std::string text;
    TextStyle style;
    void Draw(DrawContext& c, float alpha) override {
        Color k = color;
        k.a *= alpha;
        c.DrawText(node().localToWorld(), node().rect(), text, style, k);
    }
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// Pictures of the test's own: a 2:1 orange SVG badge and a 4x4 green PNG.
const std::filesystem::path& TestAssets() {
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("lumiray-render-assets-" + std::to_string(getpid()));
        std::filesystem::create_directories(d / "Pictures");
        std::ofstream(d / "Pictures" / "badge.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
               "<rect x='0' y='0' width='200' height='100' rx='10' fill='#ff8000'/></svg>";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        IMG_SavePNG(s, (d / "Pictures" / "dot.png").string().c_str());
        // The same four quadrants as a PNG (drawn at any size without rasterising).
        SDL_Surface* q = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
        const Uint32 colours[4] = {SDL_MapRGBA(q->format, 255, 0, 0, 255), SDL_MapRGBA(q->format, 0, 255, 0, 255),
                                   SDL_MapRGBA(q->format, 0, 0, 255, 255), SDL_MapRGBA(q->format, 255, 255, 255, 255)};
        for (int i = 0; i < 4; ++i) {
            SDL_Rect r{(i % 2) * 200, (i / 2) * 200, 200, 200};
            SDL_FillRect(q, &r, colours[i]);
        }
        IMG_SavePNG(q, (d / "Pictures" / "quadrants-png.png").string().c_str());
        SDL_FreeSurface(q);
        // Four quadrants, so a piece drawn from the wrong part of the picture shows.
        std::ofstream(d / "Pictures" / "quadrants.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='0 0 400 400'>"
               "<rect x='0' y='0' width='200' height='200' fill='#ff0000'/>"
               "<rect x='200' y='0' width='200' height='200' fill='#00ff00'/>"
               "<rect x='0' y='200' width='200' height='200' fill='#0000ff'/>"
               "<rect x='200' y='200' width='200' height='200' fill='#ffffff'/></svg>";
        SDL_FreeSurface(s);
        return d;
    }();
    return dir;
}

// Compares a frame (canvas at scale 1) with what a rectangle drawn through toCanvas must show, point by
// point over the whole canvas: `colour(u, v)` inside it (u, v from 0 to 1 over the
// rectangle, v up; nullopt where the picture itself is undecided), black outside it and
// outside `clip` (canvas x0, y0, x1, y1). Points within a few pixels of an edge are left
// out. Returns how many points differ and describes the first ones.
template <typename Colour>
int FrameMismatches(SDL_Surface* s, const Affine& toCanvas, const LocalRect& rect, Colour colour,
                    std::string& report, const float* clip = nullptr, float margin = 3 /* canvas pixels */) {
    constexpr int kStep = 3;
    const Affine inverse = toCanvas.Inverse();
    const float perPixel = std::sqrt(std::fabs(inverse.a * inverse.d - inverse.b * inverse.c));
    const float mu = margin * perPixel / std::fabs(rect.width);
    const float mv = margin * perPixel / std::fabs(rect.height);
    const float height = static_cast<float>(s->h);  // canvas units are pixels here
    int wrong = 0;
    std::ostringstream out;
    for (int py = 0; py < s->h; py += kStep) {
        for (int px = 0; px < s->w; px += kStep) {
            Vec2 p{static_cast<float>(px) + 0.5f, height - (static_cast<float>(py) + 0.5f)};
            std::optional<Rgb> want;
            bool outsideClip = false, nearClip = false;
            if (clip) {
                outsideClip = p.x < clip[0] - margin || p.x > clip[2] + margin || p.y < clip[1] - margin ||
                              p.y > clip[3] + margin;
                nearClip = !outsideClip && (p.x < clip[0] + margin || p.x > clip[2] - margin ||
                                            p.y < clip[1] + margin || p.y > clip[3] - margin);
            }
            Vec2 l = inverse.Apply(p);
            float u = (l.x - rect.x) / rect.width, v = (l.y - rect.y) / rect.height;
            if (outsideClip || u < -mu || u > 1 + mu || v < -mv || v > 1 + mv) want = Rgb{0, 0, 0};
            else if (nearClip || u < mu || u > 1 - mu || v < mv || v > 1 - mv) continue;
            else want = colour(u, v, mu, mv);
            if (!want) continue;
            Uint32 value = static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
            Uint8 r, g, b;
            SDL_GetRGB(value, s->format, &r, &g, &b);
            Rgb got{r, g, b};
            if (std::abs(got.r - want->r) > 8 || std::abs(got.g - want->g) > 8 || std::abs(got.b - want->b) > 8) {
                if (++wrong <= 5) out << " at (" << p.x << ", " << p.y << ") " << got << " for " << *want << ";";
            }
        }
    }
    report = out.str();
    return wrong;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(TestAssets());
        AddStandardModules(engine, {.phases = {ModulePhase::Render}});
        module = engine.GetModule<HeadlessRenderModule>();
    }

    // A node whose rectangle spans canvas x..x+w, y..y+h (origin bottom-left).
    Node* Place(Node& parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = parent.CreateChild(name);
        n->SetAnchors({0, 0}, {0, 0});
        n->SetPivot({0, 0});
        n->SetAnchoredPosition({x, y});
        n->SetSizeDelta({w, h});
        return n;
    }
    Fill* AddFill(Node& n, Color c) {
        auto* f = n.AddComponent<Fill>();
        f->color = c;
        return f;
    }
    bool Draw() { return module->RenderNow(engine); }
    // The colour at a canvas point (canvas y up; the frame is 1080 wide at scale 1).
    Rgb At(float x, float y) {
        SDL_Surface* s = module->surface();
        int px = static_cast<int>(x), py = static_cast<int>(engine.canvasSize().y - y);
        Uint32 v = static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
        Uint8 r, g, b;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return {r, g, b};
    }
    // Pixels in a canvas rectangle that differ from black.
    int Lit(float x, float y, float w, float h) {
        int count = 0;
        for (int yy = static_cast<int>(y); yy < static_cast<int>(y + h); ++yy)
            for (int xx = static_cast<int>(x); xx < static_cast<int>(x + w); ++xx)
                if (!(At(static_cast<float>(xx) + 0.5f, static_cast<float>(yy) + 0.5f) == Rgb{0, 0, 0})) ++count;
        return count;
    }

    template <typename Colour>
    int Mismatches(const Affine& toCanvas, const LocalRect& rect, Colour colour, std::string& report,
                   const float* clip = nullptr, float margin = 3) {
        return FrameMismatches(module->surface(), toCanvas, rect, colour, report, clip, margin);
    }

    Engine engine;
    HeadlessRenderModule* module = nullptr;
};

// The colours of Pictures/quadrants: red and green at the top, blue and white below.
std::optional<Rgb> Quadrant(float u, float v, float mu, float mv) {
    if (std::fabs(u - 0.5f) < mu || std::fabs(v - 0.5f) < mv) return std::nullopt;
    if (v > 0.5f) return u < 0.5f ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
    return u < 0.5f ? Rgb{0, 0, 255} : Rgb{255, 255, 255};
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST_F(RenderTest, FillRectLandsAtItsCanvasPlaceWithYUp) {
    AddFill(*Place(engine.sceneRoot(), "Red", 100, 200, 300, 100), kRed);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(At(250, 250), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(101, 201), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(398, 298), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(250, 195), (Rgb{0, 0, 0}));  // below
    EXPECT_EQ(At(250, 305), (Rgb{0, 0, 0}));  // above
    EXPECT_EQ(At(95, 250), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(405, 250), (Rgb{0, 0, 0}));
}

TEST_F(RenderTest, TreeOrderActiveFlagsAndGroupAlpha) {
    Node& root = engine.sceneRoot();
    AddFill(*Place(root, "Under", 0, 0, 200, 200), kRed);
    AddFill(*Place(root, "Over", 100, 100, 200, 200), kBlue);  // later sibling: on top
    Node* hidden = Place(root, "Hidden", 0, 400, 100, 100);
    AddFill(*hidden, kRed);
    hidden->SetActive(false);
    Node* disabled = Place(root, "Disabled", 200, 400, 100, 100);
    AddFill(*disabled, kRed)->SetEnabled(false);

    Node* panel = Place(root, "Panel", 0, 600, 400, 200);
    panel->AddComponent<UiGroup>()->alpha = 0.5f;
    Node* inner = Place(*panel, "Inner", 0, 0, 100, 100);
    inner->AddComponent<UiGroup>()->alpha = 0.5f;
    AddFill(*inner, kRed);
    Node* own = Place(*panel, "Own", 200, 0, 100, 100);
    auto* ignoring = own->AddComponent<UiGroup>();
    ignoring->ignoreParentGroups = true;
    AddFill(*own, kRed);
    // A child of a parent drawn first lies over the parent.
    Node* parent = Place(root, "Parent", 600, 0, 200, 200);
    AddFill(*parent, kRed);
    AddFill(*Place(*parent, "Child", 50, 50, 50, 50), kBlue);

    ASSERT_TRUE(Draw());
    EXPECT_EQ(At(50, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(150, 150), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(50, 450), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(250, 450), (Rgb{0, 0, 0}));
    Rgb quarter = At(50, 650);
    EXPECT_NEAR(quarter.r, 64, 2);
    EXPECT_EQ(At(250, 650), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(675, 75), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(625, 25), (Rgb{255, 0, 0}));
}

TEST_F(RenderTest, RotatedAndScaledRectanglesAndMaskClipping) {
    Node& root = engine.sceneRoot();
    // A 400x40 bar turned 90 degrees about its centre (500, 500) becomes 40 wide and 400 tall.
    Node* bar = Place(root, "Bar", 300, 480, 400, 40);
    bar->SetPivot({0.5f, 0.5f});
    bar->SetAnchoredPosition({500, 500});
    bar->SetRotation(90);
    AddFill(*bar, kRed);
    // Scaled twice about its bottom-left corner.
    Node* big = Place(root, "Big", 700, 100, 50, 50);
    big->SetLocalScale({2, 2, 1});
    AddFill(*big, kBlue);
    // A mask 100 wide clips a child that is 300 wide.
    Node* mask = Place(root, "Mask", 100, 1000, 100, 100);
    mask->AddComponent<RectMask>();
    AddFill(*Place(*mask, "Wide", -100, 0, 300, 100), kBlue);

    ASSERT_TRUE(Draw());
    EXPECT_EQ(At(500, 650), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(500, 350), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(650, 500), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(540, 500), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(790, 190), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(810, 190), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(150, 1050), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(50, 1050), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(250, 1050), (Rgb{0, 0, 0}));
}

// Turned pictures of Pictures/quadrants larger than the canvas, hanging over its edges,
// mirrored, exactly a quarter turn.
struct TurnedCase {
    const char* name;
    Vec2 centre, size;
    float degrees;
    Vec2 scale;
};
const TurnedCase kTurnedCases[] = {
    {"960 wide at 18 degrees, over both sides", {540, 960}, {960, 960}, 18, {1, 1}},
    {"850 wide at 5 degrees, inside the canvas", {540, 960}, {850, 850}, 5, {1, 1}},
    {"300 wide at 30 degrees, over a corner", {20, 30}, {300, 300}, 30, {1, 1}},
    {"scaled ten times at 18 degrees, larger than the canvas", {540, 960}, {300, 300}, 18, {10, 10}},
    {"mirrored and turned 200 degrees, over the top", {700, 1850}, {600, 300}, 200, {-1, 1}},
    {"a wide picture turned a quarter", {540, 960}, {1000, 500}, 90, {1, 1}},
    {"a tall picture turned 135 degrees, over the right edge", {1000, 400}, {300, 900}, 135, {1.5f, 1.5f}},
};

Node* PlaceTurned(Node& parent, const TurnedCase& c) {
    Node* n = parent.CreateChild("Turned");
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0.5f, 0.5f});
    n->SetAnchoredPosition(c.centre);
    n->SetSizeDelta(c.size);
    n->SetRotation(c.degrees);
    n->SetLocalScale({c.scale.x, c.scale.y, 1});
    auto* picture = n->AddComponent<Picture>();
    picture->path = "Pictures/quadrants";
    return n;
}

// Drawn whole and in place: every piece from the right part of the picture, nothing outside
// its outline.
TEST_F(RenderTest, TurnedPicturesMatchTheirTransformAtAnySizeAndPlace) {
    for (const TurnedCase& c : kTurnedCases) {
        SCOPED_TRACE(c.name);
        Node* n = PlaceTurned(engine.sceneRoot(), c);
        ASSERT_TRUE(Draw());
        std::string report;
        EXPECT_EQ(Mismatches(n->localToWorld(), n->rect(), Quadrant, report), 0) << report;
        n->SetActive(false);
    }
}

// A mask still limits turned pictures and fills to its box when they are cut to the canvas.
TEST_F(RenderTest, MaskedTurnedPicturesAndFillsStayInsideTheMask) {
    Node* mask = Place(engine.sceneRoot(), "Mask", 200, 600, 600, 700);
    mask->AddComponent<RectMask>();
    Node* pic = Place(*mask, "Turned", 0, 0, 960, 960);
    pic->SetPivot({0.5f, 0.5f});
    pic->SetAnchoredPosition({300, 350});
    pic->SetRotation(18);
    pic->AddComponent<Picture>()->path = "Pictures/quadrants";
    ASSERT_TRUE(Draw());
    std::string report;
    const float maskBox[4] = {200, 600, 800, 1300};
    EXPECT_EQ(Mismatches(pic->localToWorld(), pic->rect(), Quadrant, report, maskBox), 0) << report;
    mask->SetActive(false);

    // A long bar turned 30 degrees crosses its mask and the canvas edge.
    Node* other = Place(engine.sceneRoot(), "Other", 0, 1400, 1080, 300);
    other->AddComponent<RectMask>();
    Node* bar = Place(*other, "Bar", 0, 0, 3000, 120);
    bar->SetPivot({0.5f, 0.5f});
    bar->SetAnchoredPosition({300, 150});
    bar->SetRotation(30);
    AddFill(*bar, kRed);
    ASSERT_TRUE(Draw());
    const float otherBox[4] = {0, 1400, 1080, 1700};
    auto red = [](float, float, float, float) { return std::optional<Rgb>{Rgb{255, 0, 0}}; };
    EXPECT_EQ(Mismatches(bar->localToWorld(), bar->rect(), red, report, otherBox), 0) << report;
}

// Fills and pictures far larger than the canvas cover it, turned, mirrored or upright.
TEST_F(RenderTest, HugeTurnedFillsAndScaledPicturesCoverTheCanvas) {
    Node* fill = Place(engine.sceneRoot(), "Huge", 0, 0, 1e6f, 1e6f);
    fill->SetPivot({0.5f, 0.5f});
    fill->SetAnchoredPosition({540, 960});
    fill->SetRotation(30);
    AddFill(*fill, kBlue);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Lit(0, 0, 1080, 1920) , 1080 * 1920);
    EXPECT_EQ(At(5, 5), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(1075, 1915), (Rgb{0, 0, 255}));
    fill->SetActive(false);
    // Upright and 40 times larger: the canvas shows the middle of the picture.
    Node* pic = Place(engine.sceneRoot(), "Big", 0, 0, 100, 100);
    pic->SetPivot({0.5f, 0.5f});
    pic->SetAnchoredPosition({540, 960});
    pic->SetLocalScale({40, 40, 1});
    pic->AddComponent<Picture>()->path = "Pictures/quadrants";
    ASSERT_TRUE(Draw());
    std::string report;
    EXPECT_EQ(Mismatches(pic->localToWorld(), pic->rect(), Quadrant, report), 0) << report;
    pic->SetRotation(3);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Mismatches(pic->localToWorld(), pic->rect(), Quadrant, report), 0) << report;
    pic->SetActive(false);
    // 100 000 pixels wide, upright and mirrored, off centre so all four quadrants show; its
    // texels are 250 pixels wide and filtered, so only points farther than that from a
    // quadrant border are compared.
    Node* vast = Place(engine.sceneRoot(), "Vast", 0, 0, 100, 100);
    vast->SetPivot({0.5f, 0.5f});
    vast->SetAnchoredPosition({400, 1100});
    vast->AddComponent<Picture>()->path = "Pictures/quadrants-png";
    for (Vec2 scale : {Vec2{1000, 1000}, Vec2{-1000, 1000}, Vec2{1000, -1000}}) {
        SCOPED_TRACE(scale.x);
        vast->SetLocalScale({scale.x, scale.y, 1});
        ASSERT_TRUE(Draw());
        EXPECT_EQ(Mismatches(vast->localToWorld(), vast->rect(), Quadrant, report, nullptr, 300), 0) << report;
    }
}

TEST_F(RenderTest, PicturesDrawTintedAndOnlyInsideTheirRectangle) {
    Node& root = engine.sceneRoot();
    Place(root, "Badge", 100, 100, 300, 300)->AddComponent<Picture>()->path = "Pictures/badge";
    auto* tinted = Place(root, "Tinted", 500, 100, 300, 300)->AddComponent<Picture>();
    tinted->path = "Pictures/badge.svg";
    tinted->color = {1, 0.5f, 1, 0.5f};
    // Preserving the 2:1 shape in a 600x600 rectangle: 600x300, centred.
    auto* fitted = Place(root, "Fitted", 100, 600, 600, 600)->AddComponent<Picture>();
    fitted->path = "Pictures/badge";
    fitted->preserveAspect = true;
    Place(root, "Dot", 800, 600, 200, 100)->AddComponent<Picture>()->path = "Pictures/dot";

    ASSERT_TRUE(Draw());
    EXPECT_EQ(At(250, 250), (Rgb{255, 128, 0}));  // stretched over the whole rectangle
    EXPECT_EQ(At(250, 390), (Rgb{255, 128, 0}));
    EXPECT_EQ(At(90, 250), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(410, 250), (Rgb{0, 0, 0}));
    Rgb tint = At(650, 250);  // orange with green halved, at half alpha over black
    EXPECT_NEAR(tint.r, 128, 2);
    EXPECT_NEAR(tint.g, 32, 2);
    EXPECT_EQ(tint.b, 0);
    EXPECT_EQ(At(400, 900), (Rgb{255, 128, 0}));
    EXPECT_EQ(At(400, 1040), (Rgb{255, 128, 0}));
    EXPECT_EQ(Lit(100, 600, 600, 140), 0);
    EXPECT_EQ(Lit(100, 1060, 600, 140), 0);
    EXPECT_EQ(At(900, 650), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(790, 650), (Rgb{0, 0, 0}));
}

// A picture wholly beside the canvas (a panel parked off screen) is not made until it comes
// on; one reaching onto the canvas by a little is drawn.
TEST_F(RenderTest, APictureBesideTheCanvasIsMadeOnlyWhenItComesOn) {
    Node& root = engine.sceneRoot();
    Node* parked = Place(root, "Parked", 2200, 100, 300, 300);
    parked->AddComponent<Picture>()->path = "Pictures/badge";
    Place(root, "Edge", -290, 600, 300, 300)->AddComponent<Picture>()->path = "Pictures/dot";
    ASSERT_TRUE(Draw());
    const auto made = module->context().stats().pictureRasterizations;
    EXPECT_EQ(At(5, 750), (Rgb{0, 255, 0}));
    parked->SetAnchoredPosition({100, 100});
    ASSERT_TRUE(Draw());
    EXPECT_GT(module->context().stats().pictureRasterizations, made);
    EXPECT_EQ(At(250, 250), (Rgb{255, 128, 0}));
}

TEST_F(RenderTest, TextDrawsInsideItsRectangleAtItsAlignment) {
    Node& root = engine.sceneRoot();
    auto* left = Place(root, "Left", 100, 1500, 800, 200)->AddComponent<Label>();
    left->text = "Selesai!";
    left->style.alignment = TextAnchor::UpperLeft;
    auto* right = Place(root, "Right", 100, 1000, 800, 200)->AddComponent<Label>();
    right->text = "Selesai!";
    right->style.alignment = TextAnchor::LowerRight;

    ASSERT_TRUE(Draw());
    EXPECT_GT(Lit(100, 1500, 800, 200), 500);
    EXPECT_EQ(Lit(0, 1450, 1080, 50), 0);
    EXPECT_EQ(Lit(0, 1700, 1080, 50), 0);
    // Upper left: ink in the top-left quarter, none in the bottom-right one.
    EXPECT_GT(Lit(100, 1600, 400, 100), 300);
    EXPECT_EQ(Lit(500, 1500, 400, 100), 0);
    EXPECT_GT(Lit(500, 1000, 400, 100), 300);
    EXPECT_EQ(Lit(100, 1100, 400, 100), 0);
}

// Text hanging over the canvas edge shows the same pixels as the same text drawn inside it,
// upright and turned.
TEST_F(RenderTest, TextOverTheCanvasEdgeIsTheSameTextMoved) {
    for (float degrees : {0.f, 12.f}) {
        SCOPED_TRACE(degrees);
        Node* n = Place(engine.sceneRoot(), "Title", 0, 0, 900, 260);
        n->SetPivot({0.5f, 0.5f});
        n->SetRotation(degrees);
        auto* label = n->AddComponent<Label>();
        label->text = "Tantangan Selesai!";
        label->style.fontSize = 110;
        label->style.alignment = TextAnchor::MiddleCenter;
        auto frame = [&](Vec2 centre) {
            n->SetAnchoredPosition(centre);
            EXPECT_TRUE(Draw());
            std::vector<Rgb> pixels;
            for (int y = 0; y < 1920; ++y)
                for (int x = 0; x < 1080; ++x) pixels.push_back(At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            return pixels;
        };
        // Moved by whole pixels: 600 to the left (over the left edge) and 1000 up (over the top).
        std::vector<Rgb> inside = frame({540, 900});
        std::vector<Rgb> over = frame({-60, 1900});
        int ink = 0, differ = 0, past = 0;
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x) {
                const Rgb& moved = over[static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)];
                int sx = x + 600, sy = y - 1000;
                if (sx >= 1080 || sy < 0) {
                    past += !(moved == Rgb{0, 0, 0});  // where the inside frame has no text
                    continue;
                }
                const Rgb& want = inside[static_cast<std::size_t>(sy) * 1080 + static_cast<std::size_t>(sx)];
                if (!(want == Rgb{0, 0, 0})) ++ink;
                // Turned text is sampled afresh where it is cut: allow a pixel of give.
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        int qx = std::clamp(sx + dx, 0, 1079), qy = std::clamp(sy + dy, 0, 1919);
                        near = std::abs(inside[static_cast<std::size_t>(qy) * 1080 + static_cast<std::size_t>(qx)].r -
                                        moved.r) <= 40;
                    }
                if (!near) ++differ;
            }
        EXPECT_GT(ink, 1500);             // a good part of the text is still on the canvas
        EXPECT_LE(differ, ink / 100);     // and it is the same text
        EXPECT_EQ(past, 0);
        n->SetActive(false);
    }
}

TEST_F(RenderTest, TextWrapsAtTheRectangleWidthAndMeasuresToMatch) {
    // Widgets can measure before the first frame, and get what they will get after it.
    DrawContext* early = CurrentDrawContext();
    ASSERT_NE(early, nullptr);
    Vec2 beforeFrame = early->MeasureText("Ayo coba lagi", TextStyle{}, 0);
    auto& ctx = module->context();
    EXPECT_EQ(CurrentDrawContext(), &ctx);
    TextStyle style;
    Vec2 one = ctx.MeasureText("Ayo coba lagi", style, 0);
    Vec2 wrapped = ctx.MeasureText("Ayo coba lagi", style, one.x * 0.75f);
    EXPECT_GT(one.x, 100);
    EXPECT_NEAR(wrapped.y, 2 * one.y, one.y * 0.5f);
    EXPECT_LE(wrapped.x, one.x * 0.75f);
    Vec2 twoLines = ctx.MeasureText("Ayo\ncoba", style, 0);
    EXPECT_GT(twoLines.y, one.y * 1.5f);
    style.fontSize = 96;
    EXPECT_GT(ctx.MeasureText("Ayo coba lagi", style, 0).x, one.x * 1.8f);
    EXPECT_EQ(beforeFrame, one);

    auto* label = Place(engine.sceneRoot(), "Wrapped", 100, 1000, one.x * 0.75f, 400)->AddComponent<Label>();
    label->text = "Ayo coba lagi";
    ASSERT_TRUE(Draw());
    EXPECT_GT(Lit(100, 1400 - one.y, one.x * 0.75f, one.y), 200);               // first line
    EXPECT_GT(Lit(100, 1400 - 2 * one.y, one.x * 0.75f, one.y), 200);           // second line
    EXPECT_EQ(Lit(100 + one.x * 0.75f, 1000, 300, 400), 0);                      // nothing past the width
}

TEST_F(RenderTest, EmojiComeFromTheColourFont) {
    auto* label = Place(engine.sceneRoot(), "Emoji", 100, 1000, 800, 200)->AddComponent<Label>();
    label->text = "Hebat \xF0\x9F\x98\x80";  // a grinning face after the word
    ASSERT_TRUE(Draw());
    // White text: any pixel with a colour cast comes from the emoji bitmap.
    int coloured = 0;
    for (int y = 1000; y < 1200; ++y)
        for (int x = 100; x < 900; ++x) {
            Rgb c = At(static_cast<float>(x), static_cast<float>(y));
            if (c.r - c.b > 80) ++coloured;
        }
    EXPECT_GT(coloured, 200);
    // Scaled to the line: the emoji is no taller than the text's line.
    TextStyle style;
    Vec2 plain = module->context().MeasureText("Hebat", style, 0);
    Vec2 both = module->context().MeasureText("Hebat \xF0\x9F\x98\x80", style, 0);
    EXPECT_FLOAT_EQ(both.y, plain.y);
    EXPECT_GT(both.x, plain.x + 30);
    EXPECT_LT(both.x, plain.x + 100);
}

TEST_F(RenderTest, BrokenSizesDrawNothingAndDoNotCrash) {
    Node& root = engine.sceneRoot();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Vec2 size : {Vec2{nan, 100}, Vec2{inf, inf}, Vec2{1e30f, 1e30f}, Vec2{-50, -50}, Vec2{0, 0}}) {
        Node* n = Place(root, "Broken", 100, 100, size.x, size.y);
        n->AddComponent<Picture>()->path = "Pictures/badge";
        auto* label = n->AddComponent<Label>();
        label->text = "Rusak";
        label->style.bestFit = true;
        label->style.lineSpacing = 1e9f;
        n->AddComponent<RectMask>();
        AddFill(*Place(*n, "Child", 0, 0, 10, 10), kRed);
    }
    Node* zero = Place(root, "Zero", 600, 600, 100, 100);
    zero->SetLocalScale({0, 0, 1});
    zero->AddComponent<Label>()->text = "Nol";
    EXPECT_TRUE(Draw());
    EXPECT_EQ(module->context().MeasureText("Rusak", TextStyle{}, nan).x > 0, true);
}

TEST_F(RenderTest, MissingPictureIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    auto* pic = Place(engine.sceneRoot(), "Ghost", 100, 100, 300, 300)->AddComponent<Picture>();
    pic->path = "Sprites/no-such-picture";
    ASSERT_TRUE(Draw());
    ASSERT_TRUE(Draw());
    EXPECT_EQ(log.Count("no-such-picture"), 1);
    EXPECT_EQ(Lit(100, 100, 300, 300), 0);
}

TEST_F(RenderTest, CachesHoldSteadyAcrossFramesAndStepSizesWhileScaling) {
    Node* n = Place(engine.sceneRoot(), "Coin", 100, 100, 200, 200);
    n->AddComponent<Picture>()->path = "Pictures/badge";
    auto* label = Place(engine.sceneRoot(), "Label", 100, 500, 800, 200)->AddComponent<Label>();
    label->text = "Koin";
    ASSERT_TRUE(Draw());
    RenderStats first = module->context().stats();
    for (int i = 0; i < 5; ++i) Draw();
    RenderStats steady = module->context().stats();
    EXPECT_EQ(steady.pictureRasterizations, first.pictureRasterizations);
    EXPECT_EQ(steady.textRasterizations, first.textRasterizations);
    // A new colour (a tint tween) reuses the text's texture.
    label->color = kBlue;
    Draw();
    EXPECT_EQ(module->context().stats().textRasterizations, first.textRasterizations);
    int blue = 0, other = 0;
    for (int y = 500; y < 700; ++y)
        for (int x = 100; x < 900; ++x) {
            Rgb c = At(static_cast<float>(x), static_cast<float>(y));
            if (c == Rgb{0, 0, 0}) continue;
            (c.r == 0 && c.g == 0 ? blue : other)++;
        }
    EXPECT_GT(blue, 200);
    EXPECT_EQ(other, 0);
    // Growing by 1 % a frame for 60 frames: far fewer rasterisations than frames.
    for (int i = 0; i < 60; ++i) {
        float s = 1.f + 0.01f * static_cast<float>(i);
        n->SetLocalScale({s, s, 1});
        Draw();
    }
    auto grown = module->context().stats().pictureRasterizations - steady.pictureRasterizations;
    EXPECT_GT(grown, 1u);
    EXPECT_LT(grown, 20u);
}

TEST_F(RenderTest, CapturedPngHasTheScreenSizeAndThreeChannels) {
    engine.SetCanvasSize({1080, 2340});
    AddFill(*Place(engine.sceneRoot(), "Red", 0, 0, 100, 100), kRed);
    auto dir = std::filesystem::temp_directory_path() / ("lumiray-render-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string path = (dir / "shot" / "screenshot.png").string();
    ASSERT_TRUE(CaptureScreen(engine, path));
    ASSERT_TRUE(CaptureScreen(engine, path));  // a second capture replaces the file

    std::ifstream in(path, std::ios::binary);
    unsigned char header[26] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(in);
    EXPECT_EQ(header[1], 'P');
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 2340);
    EXPECT_EQ(header[24], 8);  // bits per channel
    EXPECT_EQ(header[25], 2);  // colour type 2: RGB, no alpha

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    Uint8 r, g, b;
    Uint8* p = static_cast<Uint8*>(loaded->pixels) + (2340 - 50) * loaded->pitch + 50 * loaded->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, loaded->format->BytesPerPixel);
    SDL_GetRGB(v, loaded->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    std::filesystem::remove_all(dir);
}

// The window path draws the same turned pictures the same way (through SDL's offscreen video
// driver and whatever accelerated renderer it offers; skipped where there is none).
TEST(WindowRendering, TurnedPicturesMatchTheirTransform) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL drivers keep allocations past their unloading, where the leak check cannot
    // even name them; the plain build runs this test.
    GTEST_SKIP() << "GL drivers under the leak checker";
#endif
    Resources::SetRoot(TestAssets());
    if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    struct Video {
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        ~Video() {
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            SDL_VideoQuit();
        }
    } video;
    video.window = SDL_CreateWindow("render test", 0, 0, 1080, 1920, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (video.window) video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_ACCELERATED);
    if (!video.renderer) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
    auto shot = (std::filesystem::temp_directory_path() / ("lumiray-window-" + std::to_string(getpid()) + ".png")).string();
    for (const TurnedCase& c : kTurnedCases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        AddStandardModules(engine, {.phases = {ModulePhase::Render}, .headless = false, .window = video.renderer});
        auto* module = engine.GetModule<WindowRenderModule>();
        Node* n = PlaceTurned(engine.sceneRoot(), c);
        ASSERT_TRUE(module->Capture(engine, shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->w, 1080);
        std::string report;
        EXPECT_EQ(FrameMismatches(frame, n->localToWorld(), n->rect(), Quadrant, report), 0) << report;
        SDL_FreeSurface(frame);
    }
    std::filesystem::remove(shot);
}

TEST(CaptureWithoutModule, AnEngineWithoutARenderModuleIsDrawnForTheCapture) {
    Engine engine;
    Node* n = engine.sceneRoot().CreateChild("Blue");
    n->SetAnchors({0, 0}, {1, 1});
    n->SetSizeDelta({0, 0});
    n->AddComponent<Fill>()->color = kBlue;
    auto path = (std::filesystem::temp_directory_path() / ("lumiray-capture-once-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(CaptureScreen(engine, path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    EXPECT_EQ(CurrentDrawContext(), nullptr);
}

TEST(CaptureWithoutModule, AnUnwritablePathFailsWithALogLine) {
    Engine engine;
    LogCapture log;
    EXPECT_FALSE(CaptureScreen(engine, "/proc/no-such-dir/shot.png"));
    EXPECT_TRUE(log.Contains("Screen capture"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// An opaque picture is copied without blending; faded, it must still let what is below show.
TEST_F(RenderTest, AnOpaquePictureCoversAndStillFades) {
    std::ofstream(TestAssets() / "Pictures" / "wall.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
           "<rect x='0' y='0' width='100' height='100' fill='#0000ff'/></svg>";
    AddFill(*Place(engine.sceneRoot(), "Red", 0, 0, 400, 400), kRed);
    auto* wall = Place(engine.sceneRoot(), "Wall", 100, 100, 200, 200)->AddComponent<Picture>();
    wall->path = "Pictures/wall";
    ASSERT_TRUE(Draw());
    EXPECT_EQ(At(200, 200), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(50, 50), (Rgb{255, 0, 0}));
    wall->color.a = 0.5f;
    ASSERT_TRUE(Draw());
    Rgb mixed = At(200, 200);
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
}

// A picture of one translucent colour (an overlay) is drawn as a filled rectangle: it must mix
// with what is below exactly as the picture would, tint included.
TEST_F(RenderTest, AOneColourPictureMixesLikeThePicture) {
    std::ofstream(TestAssets() / "Pictures" / "veil.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
           "<rect x='0' y='0' width='64' height='64' fill='#ffffff' opacity='0.5'/></svg>";
    AddFill(*Place(engine.sceneRoot(), "Red", 0, 0, 400, 400), kRed);
    auto* veil = Place(engine.sceneRoot(), "Veil", 0, 0, 1080, 1920)->AddComponent<Picture>();
    veil->path = "Pictures/veil";
    veil->color = Color{0, 0, 1, 1};  // tinted blue: white × blue at half strength
    ASSERT_TRUE(Draw());
    Rgb over = At(200, 200);
    EXPECT_NEAR(over.r, 128, 3);
    EXPECT_NEAR(over.g, 0, 3);
    EXPECT_NEAR(over.b, 128, 3);
    Rgb bare = At(800, 800);  // over black
    EXPECT_NEAR(bare.b, 128, 3);
    EXPECT_NEAR(bare.r, 0, 3);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Draws one picture into a fresh software surface through a context that keeps its cache in
// folder; the context is gone (its cache files written) when this returns.
Rgb DrawThroughCache(const std::filesystem::path& folder, const std::string& picture) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    Rgb seen{-1, -1, -1};
    {
        SdlDrawContext context(renderer.get());
        context.SetPictureCache(folder);
        context.SetView(CanvasView::Fit({1080, 1920}, 1080, 1920));
        context.BeginFrame();
        context.DrawPicture(Affine{}, LocalRect{0, 0, 600, 600}, picture, Color::White(), false);
        SDL_RenderFlush(renderer.get());
        Uint32 v = static_cast<Uint32*>(surface->pixels)[(1920 - 300) * (surface->pitch / 4) + 300];
        Uint8 r, g, b;
        SDL_GetRGB(v, surface->format, &r, &g, &b);
        seen = {r, g, b};
    }
    return seen;
}

TEST_F(RenderTest, ALargePictureIsKeptInThePictureCacheAndReadBack) {
    std::ofstream(TestAssets() / "Pictures" / "big.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
           "<rect x='0' y='0' width='100' height='100' fill='#ff8000'/></svg>";
    platform::testing::TempFolder cache("picture-cache");
    EXPECT_EQ(DrawThroughCache(cache.path(), "Pictures/big"), (Rgb{255, 128, 0}));
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(cache.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    // The next run reads the file instead of rasterising: a file of other pixels shows.
    SurfacePtr kept = SdlDrawContext::ReadCachedPicture(files[0]);
    ASSERT_TRUE(kept);
    SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, kept->w, kept->h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(green.get(), nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_TRUE(SdlDrawContext::WriteCachedPicture(green.get(), files[0]));
    EXPECT_EQ(DrawThroughCache(cache.path(), "Pictures/big"), (Rgb{0, 255, 0}));
    // A file of the wrong width, or cut short, is not trusted.
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(small.get(), nullptr, SDL_MapRGBA(small->format, 0, 255, 0, 255));
    ASSERT_TRUE(SdlDrawContext::WriteCachedPicture(small.get(), files[0]));
    EXPECT_EQ(DrawThroughCache(cache.path(), "Pictures/big"), (Rgb{255, 128, 0}));
    ASSERT_TRUE(SdlDrawContext::WriteCachedPicture(green.get(), files[0]));
    std::filesystem::resize_file(files[0], std::filesystem::file_size(files[0]) - 1);
    EXPECT_EQ(DrawThroughCache(cache.path(), "Pictures/big"), (Rgb{255, 128, 0}));
}

}  // namespace
}  // namespace platform

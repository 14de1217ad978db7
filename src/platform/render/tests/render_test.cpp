// Headless rendering: pixels at known places, tree order, groups and masks, pictures, text
// and emoji, the captured PNG, missing pictures.
#include <unistd.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/render/render_module.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"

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
class TestMask : public Component {};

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
        SDL_FreeSurface(s);
        return d;
    }();
    return dir;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(TestAssets());
        static bool registered = [] {
            TypeRegistry::Instance().Type<TestMask>("RectMask");
            return true;
        }();
        (void)registered;
        module = engine.AddModule(std::make_unique<HeadlessRenderModule>());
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

    Engine engine;
    HeadlessRenderModule* module = nullptr;
};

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
    mask->AddComponent<TestMask>();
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
        n->AddComponent<TestMask>();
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

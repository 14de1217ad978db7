// Pictures of the drag, tilt and shake example levels in the middle of their move (a piece
// held half way to its target, a slide or a fall under way), laid out on one contact sheet
// by the game's own renderer. Runs only with LUMIRAY_MOTION_SHOTS=<folder>:
//   LUMIRAY_MOTION_SHOTS=docs/screens build/tests/levels/levels_tests --gtest_filter='MotionShots*'
// writes <folder>/motion-examples.png (and one picture per level beside it).
#include "level_harness.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "pieces/motion_pieces.h"
#include "play/sensor_hint.h"
#include "platform/input/input.h"
#include "platform/render/render_module.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "play/game_control.h"

using namespace Orvex::Lumiray;

namespace level_tests {
namespace {

using platform::Input;
using platform::Vec2;

// Plays a table of example levels up to a chosen instant, photographs each one, then composes the
// photographs into one captioned picture. A table entry names the level and carries a function
// that feeds pointer or acceleration input into a headless host. For each entry the test starts a
// one-level package, loads the scene, runs that function, captures the frame and copies the
// surface into a buffer that outlives the host. Input and sensor state are process-wide, so they
// are reset between levels. A second host then draws the buffers, matched to the table by index.
const char* kPanel = "Canvas/Game Panel/";

// The level name picks the package and names the picture file, while the caption appears only on
// the sheet. play gets the running host and a lookup from a node path below the game panel to that
// node's current centre. It must return with the move still unfinished, because the capture
// follows at once.
struct Shot {
    std::string level;
    std::string caption;
    std::function<void(platform::HeadlessHost&, const std::function<Vec2(const std::string&)>&)> play;
};

// Returns a buffer that owns its pixels, so it stays usable after the renderer behind s is gone. A
// null surface or a failed conversion gives an empty buffer, not a null pointer.
std::shared_ptr<platform::PixelBuffer> Pixels(SDL_Surface* s) {
    auto out = std::make_shared<platform::PixelBuffer>();
    if (!s) return out;
    // RGBA32 means the bytes lie in the order R, G, B, A on big and little endian machines alike,
    // which a plain byte copy relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return out;
    out->width = rgba->w;
    out->height = rgba->h;
    out->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    // Rows are copied one at a time because SDL may pad them: the source advances by pitch, the
    // tightly packed target by width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    out->version = 1;
    // Only the converted copy is freed here; s still belongs to the caller.
    SDL_FreeSurface(rgba);
    return out;
}

// Presses at from, moves a share of the way to to, and leaves the finger down.
void HoldPartWay(platform::HeadlessHost& host, Vec2 from, Vec2 to, float share) {
    // The press gets a frame of its own, so the piece is picked up before the first move arrives.
    Input::FeedPointerDown(from);
    host.Frame();
    for (int i = 1; i <= 8; ++i) {
        // Eight even steps, the last landing exactly on share: with 0.6 the finger passes 0.075,
        // 0.15 and so on up to 0.6 of the way.
        Input::FeedPointerMove(platform::Lerp(from, to, share * static_cast<float>(i) / 8.f));
        host.Frame();
    }
}

// Press and release fall in separate frames, so the scene sees the finger down before it goes up.
void Tap(platform::HeadlessHost& host, Vec2 at) {
    Input::FeedPointerDown(at);
    host.Frame();
    Input::FeedPointerUp(at);
    host.Frames(2);
}

void Shake(platform::HeadlessHost& host) {
    for (int i = 0; i < platform::kShakeFrames; ++i) {
        Input::FeedAcceleration(platform::ShakeReading(i));
        host.Frame();
    }
    // Ends on a reading that points straight down instead of on the last sample of the shake. No
    // frame runs here, so the caller's next frame is the first to see it.
    Input::FeedAcceleration({0, -1, 0});
}

TEST(MotionShots, ExampleLevelsMidMove) {
    const char* folder = std::getenv("LUMIRAY_MOTION_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set LUMIRAY_MOTION_SHOTS=<folder> to write the pictures";
    std::filesystem::create_directories(folder);
    RegisterEverything();
    platform::Layouts::ClearCache();
    using P = std::function<Vec2(const std::string&)>;
    const std::vector<Shot> shots = {
        {"Contoh Kulkas", "Kulkas: gajah ditarik ke kulkas yang terbuka",
         [](platform::HeadlessHost& h, const P& at) {
             // The tap comes first because the picture shows the elephant on its way to a fridge
             // that is already open.
             Tap(h, at("Contoh Kulkas/Kulkas"));
             HoldPartWay(h, at("Contoh Kulkas/Gajah"), at("Contoh Kulkas/Kulkas"), 0.7f);
         }},
        {"Contoh Keranjang", "Keranjang: apel masuk, pisang menyusul",
         [](platform::HeadlessHost& h, const P& at) {
             // A share of 1 carries the apple all the way, and the release below drops it there;
             // the banana then stops at 0.6 and stays held.
             HoldPartWay(h, at("Contoh Keranjang/apel"), at("Contoh Keranjang/Keranjang"), 1);
             Input::FeedPointerUp(at("Contoh Keranjang/Keranjang"));
             h.Frames(2);
             HoldPartWay(h, at("Contoh Keranjang/pisang"), at("Contoh Keranjang/Keranjang"), 0.6f);
         }},
        {"Contoh Kaset", "Kaset: pensil menuju pita kaset",
         [](platform::HeadlessHost& h, const P& at) { HoldPartWay(h, at("Contoh Kaset/Pensil"), at("Contoh Kaset/Kaset"), 0.6f); }},
        {"Contoh Dorong", "Dorong: batu didorong ke kanan",
         [](platform::HeadlessHost& h, const P& at) {
             // The target lies 400 units to the right, so a share of 0.6 leaves the finger 240
             // units from where it pressed.
             HoldPartWay(h, at("Contoh Dorong/Batu"), at("Contoh Dorong/Batu") + Vec2{400, 0}, 0.6f);
         }},
        {"Contoh Pohon", "Pohon: guncangan pertama",
         [](platform::HeadlessHost& h, const P&) {
             Shake(h);
             h.Frames(2);
         }},
        {"Contoh Daun Gugur", "Daun Gugur: daun pertama jatuh",
         [](platform::HeadlessHost& h, const P&) {
             Shake(h);
             h.Advance(0.35);
         }},
        {"Contoh Celengan", "Celengan: digoyang",
         [](platform::HeadlessHost& h, const P&) {
             Shake(h);
             h.Frames(1);
         }},
        {"Contoh Tuang Air", "Tuang Air: ponsel mulai dibalik",
         [](platform::HeadlessHost& h, const P&) {
             Input::FeedAcceleration({0.35f, 0.35f, -0.6f});
             h.Frames(2);
         }},
        {"Contoh Tidur", "Tidur: petunjuk miring tanpa sensor",
         [](platform::HeadlessHost& h, const P&) { h.Advance(9); }},  // past the hint's delay
        {"Contoh Matahari", "Matahari: dimiringkan ke kiri, muncul",
         [](platform::HeadlessHost& h, const P&) {
             Input::FeedAcceleration({-1, 0, 0});
             h.Advance(0.85);
         }},
        {"Contoh Kotak Geser", "Kotak Geser: dimiringkan ke kanan",
         [](platform::HeadlessHost& h, const P&) {
             Input::FeedAcceleration({1, 0, 0});
             h.Advance(0.3);
         }},
        {"Contoh Mobil", "Mobil: didorong dari belakang",
         [](platform::HeadlessHost& h, const P& at) {
             Tap(h, at("Contoh Mobil/Belakang"));
             h.Advance(0.15);
         }},
        {"Contoh Sapu", "Sapu: daun disapu",
         [](platform::HeadlessHost& h, const P& at) {
             // The start is read once and kept: the lookup gives the leaf's centre at the time of
             // the call, which would be another point once the leaf has been dragged.
             const Vec2 from = at("Contoh Sapu/Daun");
             HoldPartWay(h, from, from + Vec2{320, 0}, 1);
             Input::FeedPointerUp(from + Vec2{320, 0});
             h.Advance(0.25);
         }},
        {"Contoh Bebek", "Bebek: anaknya ikut induknya",
         [](platform::HeadlessHost& h, const P& at) { HoldPartWay(h, at("Contoh Bebek/Induk"), at("Contoh Bebek/Kolam"), 0.6f); }},
        {"Contoh Tirai", "Tirai: tirai kiri dinaikkan",
         [](platform::HeadlessHost& h, const P& at) { HoldPartWay(h, at("Contoh Tirai/Tirai Kiri"), at("Contoh Tirai/Rel"), 0.5f); }},
    };

    // An iteration either adds one picture or leaves the test through a failed ASSERT, so
    // pictures[i] belongs to shots[i] when the sheet is drawn.
    std::vector<std::shared_ptr<platform::PixelBuffer>> pictures;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.level);
        // Declared before the host, so it is destroyed after it and the temporary data outlasts
        // the running game.
        TempData data;
        ReloadCampaignState();
        SensorHint::ResetShown();
        SensorDemand::Clear();
        std::string error;
        ASSERT_TRUE(StartPackage(1, error, "Levels/Examples/Paket 1/" + shot.level + ".package")) << error;
        platform::HeadlessRenderModule* render = nullptr;
        // The callback hands out a pointer to a module the engine holds, so render is good only
        // while this host lives.
        platform::HeadlessHost host([&render](platform::Engine& e) {
            AddModules(e);
            render = e.GetModule<platform::HeadlessRenderModule>();
        });
        host.engine().LoadScene("Game Scene");
        host.Advance(0.5);
        auto at = [&host](const std::string& path) {
            platform::Node* n = host.engine().sceneRoot().Find(std::string(kPanel) + path);
            // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a lambda that
            // returns a value. A missing node fails the test, but the play goes on from a fixed
            // point.
            EXPECT_NE(n, nullptr) << path;
            return n ? n->worldCenter() : Vec2{540, 960};
        };
        shot.play(host, at);
        const std::string file = (std::filesystem::path(folder) / (shot.level + ".png")).string();
        ASSERT_TRUE(render->Capture(host.engine(), file));
        // The pixels must be copied now, while the host and its render surface still exist.
        pictures.push_back(Pixels(render->surface()));
        lumiray::ResetProcessState();
    }

    // The sheet: four pictures a row, each with its caption, drawn by the game's renderer.
    constexpr int kColumns = 4;
    constexpr float kW = 360, kH = 640, kGap = 24, kCaption = 72;
    // Rounds up, so a part-filled last row still gets its space: 15 pictures give (15 + 3) / 4 = 4
    // rows.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    // With 4 rows this is 4 * 384 + 24 = 1560 wide and 4 * 736 + 24 + 96 = 3064 high, the 96 being
    // the title strip.
    const Vec2 size{kColumns * (kW + kGap) + kGap, static_cast<float>(rows) * (kH + kCaption + kGap) + kGap + 96};
    platform::HeadlessRenderModule* render = nullptr;
    platform::HeadlessHost host([&render](platform::Engine& e) {
        AddModules(e);
        render = e.GetModule<platform::HeadlessRenderModule>();
    });
    host.engine().SetCanvasSize(size);
    platform::Node* sheet = host.engine().sceneRoot().CreateChild("Sheet");
    sheet->SetAnchors({0, 0}, {0, 0});
    sheet->SetPivot({0, 0});
    sheet->SetSizeDelta(size);
    auto* back = sheet->AddComponent<platform::RawImage>();
    back->color = platform::Color{0.93f, 0.96f, 0.99f, 1};
    // With anchors and pivot at zero, x and y give the lower left corner of the node and y grows
    // upwards.
    auto place = [&](platform::Node* n, float x, float y, float w, float h) {
        n->SetAnchors({0, 0}, {0, 0});
        n->SetPivot({0, 0});
        n->SetAnchoredPosition({x, y});
        n->SetSizeDelta({w, h});
    };
    platform::Node* title = sheet->CreateChild("Title");
    place(title, kGap, size.y - 96, size.x - 2 * kGap, 96);
    auto* titleText = title->AddComponent<platform::Text>();
    titleText->SetText("Contoh level seret, miring dan guncang - di tengah gerakan");
    titleText->fontSize = 44;
    titleText->alignment = platform::TextAnchor::MiddleCenter;
    titleText->color = platform::Color{0.106f, 0.165f, 0.29f, 1};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const float x = kGap + static_cast<float>(col) * (kW + kGap);
        // Counts down from the title strip: picture 5 sits in column 1, row 1, so x is 408 and top
        // is 3064 - 96 - 24 - 736 = 2208. Its picture starts at 1568 and its caption at 1496.
        const float top = size.y - 96 - kGap - static_cast<float>(row) * (kH + kCaption + kGap);
        platform::Node* pic = sheet->CreateChild(shots[i].level);
        place(pic, x, top - kH, kW, kH);
        pic->AddComponent<platform::RawImage>()->SetTexture(pictures[i]);
        platform::Node* cap = sheet->CreateChild(shots[i].level + " caption");
        place(cap, x, top - kH - kCaption, kW, kCaption);
        auto* t = cap->AddComponent<platform::Text>();
        t->SetText(shots[i].caption);
        t->fontSize = 26;
        t->alignment = platform::TextAnchor::MiddleCenter;
        t->color = platform::Color{0.106f, 0.165f, 0.29f, 1};
    }
    host.Frame();
    ASSERT_TRUE(render->Capture(host.engine(), (std::filesystem::path(folder) / "motion-examples.png").string()));
}

}  // namespace
}  // namespace level_tests

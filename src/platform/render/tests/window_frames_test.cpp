// The window's render module skips a frame that would put the same pixels on screen, and
// draws every frame in which anything visible changed; it pre-warms what a scene can show.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/testing/temp_folder.h"
#include "platform/render/render_module.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "platform/setup/engine_setup.h"

namespace platform {
namespace {

class WindowFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets / "Pictures");
        for (const char* name : {"a", "b"})
            std::ofstream(assets / "Pictures" / (std::string(name) + ".svg"))
                << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                   "<circle cx='50' cy='50' r='40' fill='#ffc52e'/></svg>";
        savedRoot = Resources::Root();
        Resources::SetRoot(assets.path());
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("frames", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        engine = std::make_unique<Engine>();
        AddStandardModules(*engine, {.phases = {ModulePhase::Render}, .headless = false, .window = renderer});
        module = engine->GetModule<WindowRenderModule>();

        Node& root = *engine->sceneRoot().CreateChild("Canvas");
        root.SetAnchors({0, 0}, {1, 1});
        root.SetSizeDelta({0, 0});
        panel = root.CreateChild("Panel");
        panel->SetSizeDelta({600, 600});
        group = panel->AddComponent<UiGroup>();
        box = panel->CreateChild("Box");
        box->SetSizeDelta({300, 300});
        image = box->AddComponent<Image>();
        image->color = Color{1, 0, 0, 1};
        Node* label = panel->CreateChild("Label");
        label->SetSizeDelta({500, 100});
        text = label->AddComponent<Text>();
        text->SetText("Halo");
        Node* picture = root.CreateChild("Raw");
        picture->SetSizeDelta({100, 100});
        raw = picture->AddComponent<RawImage>();
        auto pixels = std::make_shared<PixelBuffer>();
        pixels->width = pixels->height = 2;
        pixels->rgba.assign(16, 128);
        raw->SetTexture(pixels);
        hidden = root.CreateChild("Hidden");
        hidden->SetSizeDelta({200, 200});
        hidden->AddComponent<Image>()->color = Color{0, 0, 1, 1};
        hidden->SetActive(false);
    }
    void TearDown() override {
        engine.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Resources::SetRoot(savedRoot);
    }
    // Runs a frame; true when it was presented.
    bool Frame() {
        engine->RunFrame(1.f / 60);
        return module->lastPresented();
    }

    platform::testing::TempFolder assets{"window-frames"};
    std::filesystem::path savedRoot;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Engine> engine;
    WindowRenderModule* module = nullptr;
    Node* panel = nullptr;
    Node* box = nullptr;
    Node* hidden = nullptr;
    UiGroup* group = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    RawImage* raw = nullptr;
};

TEST_F(WindowFramesTest, AnUnchangedFrameIsNeitherDrawnNorPresented) {
    EXPECT_TRUE(Frame());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Frame()) << i;
    EXPECT_EQ(module->framesPresented(), 1u);
    EXPECT_EQ(module->framesSkipped(), 5u);
    module->Invalidate();  // the window was uncovered: its pixels may be gone
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    module->SetSkipUnchanged(false);
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
}

// A missed redraw leaves the player looking at a stale screen: every kind of visible change
// must make the next frame draw, and the frame after it (nothing new) must not.
TEST_F(WindowFramesTest, EveryVisibleChangeDrawsTheNextFrame) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"moved", [&] { box->SetAnchoredPosition({40, 0}); }},
        {"resized", [&] { box->SetSizeDelta({320, 300}); }},
        {"turned", [&] { box->SetRotation(15); }},
        {"scaled", [&] { box->SetLocalScale({0.5f, 0.5f, 1}); }},
        {"parent moved", [&] { panel->SetAnchoredPosition({0, 100}); }},
        {"colour written directly", [&] { image->color.g = 0.5f; }},
        {"alpha", [&] { image->SetAlpha(0.4f); }},
        {"group alpha", [&] { group->alpha = 0.7f; }},
        {"picture", [&] { image->SetSprite("Pictures/a"); }},
        {"text", [&] { text->SetText("Halo lagi"); }},
        {"pixels in memory", [&] {
             raw->texture->rgba.assign(16, 255);
             ++raw->texture->version;
         }},
        {"font size", [&] { text->fontSize = 60; }},
        {"drawing order", [&] { box->SetAsLastSibling(); }},
        {"switched off", [&] { box->SetActive(false); }},
        {"switched on", [&] { hidden->SetActive(true); }},
        {"mask", [&] { panel->AddComponent<RectMask>(); }},
        {"destroyed", [&] { hidden->Destroy(); }},
        {"screen shape", [&] { engine->SetCanvasSize({1080, 2340}); }},
    };
    ASSERT_TRUE(Frame());
    ASSERT_FALSE(Frame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_TRUE(Frame());
        EXPECT_FALSE(Frame());
    }
}

TEST_F(WindowFramesTest, WhatTheSceneCanShowIsWarmedAfterItsFirstFrame) {
    image->SetSprite("Pictures/a");
    hidden->GetComponent<Image>()->SetSprite("Pictures/b");
    group->alpha = 0;  // the panel is closed: nothing of it is drawn now
    module->SceneLoaded(*engine);
    EXPECT_GT(module->warmPending(), 0u);
    ASSERT_TRUE(Frame());
    auto first = module->context().stats();
    EXPECT_EQ(first.pictureRasterizations, 0u) << "the first frame shows nothing of the closed panel";
    for (int i = 0; i < 5 && module->warmPending() > 0; ++i) Frame();
    EXPECT_EQ(module->warmPending(), 0u);
    auto warmed = module->context().stats();
    EXPECT_GE(warmed.pictureRasterizations, 2u);  // the panel's picture and the hidden one
    EXPECT_GE(warmed.textRasterizations, 1u);
    // Opening the panel and switching the hidden node on make nothing new.
    group->alpha = 1;
    hidden->SetActive(true);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(module->context().stats().pictureRasterizations, warmed.pictureRasterizations);
    EXPECT_EQ(module->context().stats().textRasterizations, warmed.textRasterizations);
}

// A badge that pops in (scaled from nothing past its size and back, as an OutBack ease does)
// must not stall a frame on rasterising: it is warmed at its own size while collapsed.
TEST_F(WindowFramesTest, APictureCollapsedToNothingIsWarmedForItsPopIn) {
    image->SetSprite("Pictures/a");
    box->SetLocalScale({0, 0, 1});
    module->SceneLoaded(*engine);
    for (int i = 0; i < 6 && module->warmPending() > 0; ++i) Frame();
    ASSERT_EQ(module->warmPending(), 0u);
    const auto warmed = module->context().stats().pictureRasterizations;
    for (float scale : {0.05f, 0.2f, 0.5f, 0.8f, 1.f, 1.12f, 1.2f, 1.f}) {
        SCOPED_TRACE(scale);
        box->SetLocalScale({scale, scale, 1});
        EXPECT_TRUE(Frame());
        EXPECT_EQ(module->context().stats().pictureRasterizations, warmed);
    }
}

}  // namespace
}  // namespace platform

// What the level tests share: every type registered, a headless engine with the game's
// modules, a throwaway data folder, level layouts built from JSON
// text under a full-screen canvas, and the seeded piece generator.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "platform/system/share_service.h"
#include "pieces/random.h"
#include "platform/core/data_dir.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/store/settings.h"
#include "platform/testing/temp_folder.h"
#include "platform/tween/tween.h"
#include "play/campaign.h"
#include "play/puzzle_level.h"

namespace level_tests {

// The game's own set-up (lumiray_app_setup): every type, and the modules in their phases.
inline void RegisterEverything() {
    lumiray::RegisterAllTypes();
    // A level test never opens a desktop share.
    platform::ShareService::Set(std::make_unique<platform::RecordingShareService>());
}

inline void AddModules(platform::Engine& e) { lumiray::AddEngineModules(e, true); }

// An empty data folder with fresh settings stores.
class TempData {
public:
    TempData() {
        dir = platform::testing::UniqueTempPath("levels");
        std::filesystem::remove_all(dir);
        platform::SetDataDir(dir);
        platform::Settings::SetProtectedSecret("level-tests");
        platform::Settings::Reopen();
    }
    ~TempData() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEverything();
        Orvex::Lumiray::Components::PieceRandom::Seed(7);
        host.Frame();
        canvas = host.engine().sceneRoot().CreateChild("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({0, 0});
    }

    // Builds a layout ({"root": …}) under the canvas; fails the test on any layout error.
    platform::Node* Load(const std::string& json) {
        auto doc = nlohmann::json::parse(json);
        auto result = platform::Layouts::InstantiateJson(doc, "test layout", *canvas);
        for (const auto& e : result.errors) ADD_FAILURE() << e;
        return result.root();
    }
    template <typename T>
    T* Find(const std::string& path) const {
        platform::Node* n = canvas->Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // Subscribes a counter after creation, as a level controller does.
    void Listen(Orvex::Lumiray::LevelParent* level) {
        level->ResultHandler.Add([this] { ++successes; });
        level->FailedHandler.Add([this] { ++wrongs; });
    }
    void Advance(double seconds) { host.Advance(seconds); }

    TempData data;
    platform::LogCapture log;
    platform::HeadlessHost host{AddModules};
    platform::Node* canvas = nullptr;
    int successes = 0;
    int wrongs = 0;
};

// A level test that builds one level root at a time and keeps it and its controller.
class LevelRootTest : public LevelTest {
protected:
    // A level root of the given type and fields, with children (JSON text).
    platform::Node* Level(const std::string& type, const std::string& fields, const std::string& children) {
        root = Load(R"({"root": {"name": "Level", "id": "level", "rect": {"anchors": "stretch"},
            "components": [{"type": ")" + type + R"(", "id": "game", "fields": {"levelName": "Uji")" + fields + R"(}}],
            "children": [)" + children + "]}}");
        level = root->GetComponent<Orvex::Lumiray::LevelParent>();
        Listen(level);
        host.Frame();
        return root;
    }

    platform::Node* root = nullptr;
    Orvex::Lumiray::LevelParent* level = nullptr;
};

}  // namespace level_tests

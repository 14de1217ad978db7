// A headless engine with the UI module and the widget types, and a way to build a tree
// from layout JSON.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/layout.h"
#include "platform/core/node.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/input/input.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/tests/fake_draw.h"
#include "platform/setup/engine_setup.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : host([](Engine& e) { AddStandardModules(e, {.phases = {ModulePhase::Layout}}); }) { RegisterUiTypes(); }
    ~UiFixture() override { SetCurrentDrawContext(nullptr); }

    Engine& engine() { return host.engine(); }
    // Builds "nodes" (a JSON list of nodes) under the scene root; fails the test on errors.
    Node* Build(const std::string& nodesJson) {
        auto doc = nlohmann::json::parse("{\"nodes\": " + nodesJson + "}");
        auto r = Layouts::InstantiateJson(doc, "test", engine().sceneRoot());
        for (auto& e : r.errors) ADD_FAILURE() << e;
        return r.root();
    }
    Node* Find(const std::string& path) {
        Node* n = engine().FindNode(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    void Tap(Vec2 at) {
        Input::FeedPointerDown(at);
        Input::FeedPointerUp(at);
        host.Frames(3);
    }
    void Tap(const std::string& path) { Tap(Find(path)->worldCenter()); }
    FakeDraw& Draw() {
        draw.calls.clear();
        DrawUi(engine(), draw);
        return draw;
    }

    HeadlessHost host;
    FakeDraw draw;
};

}  // namespace uitest

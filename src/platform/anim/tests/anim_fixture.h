// Test helpers: a throwaway assets folder with files written by the test, an engine with
// the animation module, and small components that record what reaches them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/anim_module.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/register.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/testing/temp_folder.h"

namespace animtest {

// Points the process-wide asset root at an empty temporary folder for its own lifetime and puts
// the previous root back afterwards. Both caches are cleared at each end, so that a controller or
// rig loaded under one root is not reused under the other when a path repeats.
class TempAssets {
public:
    TempAssets() : _old(platform::Resources::Root()), _dir("anim") {
        platform::Resources::SetRoot(_dir.path());
        platform::AnimatorController::ClearCache();
        platform::RigData::ClearCache();
    }
    // The body runs before the members are destroyed, so the root has already left the temporary
    // folder when _dir goes.
    ~TempAssets() {
        platform::Resources::SetRoot(_old);
        platform::AnimatorController::ClearCache();
        platform::RigData::ClearCache();
    }
    // Parent folders are created first, so "Animations/Panel.json" works in a folder that is still
    // empty.
    void Write(const std::string& relative, const std::string& text) const {
        auto path = _dir / relative;
        std::filesystem::create_directories(path.parent_path());
        platform::testing::WriteBytes(path, text);
    }

private:
    std::filesystem::path _old;
    platform::testing::TempFolder _dir;
};

// Records calls of its bound operations.
class Recorder : public platform::Component {
public:
    std::vector<std::string> calls;
    void Finish() { calls.push_back("Finish"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    static void Register() {
        // The registry is shared by the whole process while fixtures call this for each test, so
        // the type is registered on the first call and later calls return.
        static bool done = false;
        if (done) return;
        done = true;
        platform::TypeRegistry::Instance()
            .Type<Recorder>("TestRecorder")
            .Operation("Finish", &Recorder::Finish)
            .Operation("Count", &Recorder::Count)
            .Operation("Say", &Recorder::Say);
    }
};

}  // namespace animtest

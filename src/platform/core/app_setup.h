// What the libraries of an app bring to its set-up. Each library has one registration
// function taking an AppSetup: it registers its component types there and then, and leaves
// here the modules it adds to every engine and what it forgets when a process starts a game
// afresh. The app calls every library's function once and then uses the set-up it filled.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace platform {

class AppSetup {
public:
    // headless: the engine draws on request and plays silently.
    using AddModulesFn = std::function<void(Engine& engine, bool headless)>;

    void AddModules(AddModulesFn add) { _modules.push_back(std::move(add)); }
    void OnReset(std::function<void()> reset) { _resets.push_back(std::move(reset)); }

    // Every library's modules, in the order the libraries registered.
    void AddModulesTo(Engine& engine, bool headless) const {
        for (const auto& add : _modules) add(engine, headless);
    }
    // Every library's process-wide state forgotten, in the order the libraries registered.
    void ResetAll() const {
        for (const auto& reset : _resets) reset();
    }

private:
    std::vector<AddModulesFn> _modules;
    std::vector<std::function<void()>> _resets;
};

}  // namespace platform

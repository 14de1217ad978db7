// NetModule: brings finished web requests back to the game. At the start of every frame it
// runs what worker threads posted to MainThreadQueue::Main() (completions of SendAsync,
// GetTextAsync, …), so callbacks, routines waiting for a download and HttpTask::IsDone see
// the answer on the main thread. A host adds one: engine.AddModule(std::make_unique<NetModule>()).
#pragma once

#include "platform/core/engine.h"
#include "platform/net/main_thread_queue.h"

namespace platform {

class NetModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Network; }
    explicit NetModule(MainThreadQueue& queue = MainThreadQueue::Main()) : _queue(queue) {}
    void BeginFrame(Engine&) override { _queue.Drain(); }

private:
    MainThreadQueue& _queue;
};

}  // namespace platform

// Small components for the engine's own tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/core/routine.h"

namespace coretest {

using namespace platform;

// Records lifecycle calls into a shared journal.
inline std::vector<std::string>& Journal() {
    // The function is inline and the vector a local static, so each source file that includes this
    // header appends to the same journal. Entries stay until a test clears them.
    static std::vector<std::string> j;
    return j;
}

// Grumpy is 5 although its position is 2, so code that confuses an enumerator's value with its
// index gives a visibly wrong result.
enum class Mood { Calm = 0, Happy = 1, Grumpy = 5 };

// Register makes the fields from label to onNumber known by name. The fields pokes, lastArg,
// lastText, frames and steps stay out of the registry and only show which calls arrived.
class Recorder : public Component {
public:
    std::string label = "r";
    int count = 0;
    float speed = 1;
    bool flag = false;
    Mood mood = Mood::Calm;
    Vec2 offset;
    Color tint;
    Handle<Node> buddy;
    Handle<Recorder> peer;
    std::vector<int> numbers;
    std::vector<Handle<Node>> others;
    Callbacks onPoke;
    CallbackList<int> onNumber;
    int pokes = 0;
    // Starts at -1 so that PokeWith(0) can be told from no call.
    int lastArg = -1;
    std::string lastText;

    void OnCreate() override { Journal().push_back(label + ".create"); }
    void OnFirstFrame() override { Journal().push_back(label + ".first"); }
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
    void OnDestroy() override { Journal().push_back(label + ".destroy"); }
    void Poke() { ++pokes; }
    void PokeWith(int v) { lastArg = v; }
    void Say(std::string s) { lastText = std::move(s); }

    int frames = 0;
    int steps = 0;

    static void Register() {
        auto& r = TypeRegistry::Instance();
        // These numbers repeat the values of Mood by hand, so the two must change together.
        r.Enum<Mood>("Mood", {{"Calm", 0}, {"Happy", 1}, {"Grumpy", 5}});
        r.Type<Recorder>("Recorder")
            .Field("label", &Recorder::label)
            .Field("count", &Recorder::count)
            .Field("speed", &Recorder::speed)
            .Field("flag", &Recorder::flag)
            .Field("mood", &Recorder::mood)
            .Field("offset", &Recorder::offset)
            .Field("tint", &Recorder::tint)
            .Field("buddy", &Recorder::buddy)
            .Field("peer", &Recorder::peer)
            .Field("numbers", &Recorder::numbers)
            .Field("others", &Recorder::others)
            .Field("onPoke", &Recorder::onPoke)
            .Field("onNumber", &Recorder::onNumber)
            .Operation("Poke", &Recorder::Poke)
            .Operation("PokeWith", &Recorder::PokeWith)
            .Operation("Say", &Recorder::Say);
    }
};

}  // namespace coretest

// StateMachineBehaviour: a component that a controller's state names in its "behaviours";
// the Animator on the same node calls it when that state is entered and left.
#pragma once

#include <string_view>

namespace platform {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, std::string_view /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, std::string_view /*state*/) {}
};

}  // namespace platform

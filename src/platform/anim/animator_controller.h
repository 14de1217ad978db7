// Animation controller data (docs/animation-format.md): parameters, states with clips that
// animate properties of a node and its children, transitions on parameters and triggers,
// animation events. Loaded from "Animations/<name>" and shared by every Animator using it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/curve.h"

namespace platform {

enum class AnimParamType { Float, Int, Bool, Trigger };

struct AnimParamInfo {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// One animated channel of a node: scalar properties; vectors and colours are split.
enum class AnimProperty {
    PositionX, PositionY,   // anchored position
    Rotation,               // degrees
    ScaleX, ScaleY,
    SizeX, SizeY,           // size offsets of the screen rectangle
    ColorR, ColorG, ColorB, ColorA,  // the node's Graphic
    GroupAlpha,             // the node's UiGroup
    Active,                 // the node's active flag (values above 0.5 are on)
};

struct AnimCurve {
    std::string path;  // node below the animator's node ("" = the node itself)
    AnimProperty property = AnimProperty::PositionX;
    bool relative = false;  // added to (scale: multiplied with) the value at state entry
    Curve curve;
};

struct AnimEvent {
    float t = 0;
    nlohmann::json binding;  // {"target": path, "op": …, "component"?: …, "arg"?: …}
    std::string label;       // for log lines
};

struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;  // sorted by time
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
    int param = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimTransition {
    int to = -1;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;         // normalized time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimState {
    std::string name;
    int clip = -1;  // -1: an empty state that animates nothing
    float speed = 1;
    bool writeDefaults = true;  // on exit, put animated values back as they were at entry
    std::vector<AnimTransition> transitions;
    std::vector<std::string> behaviours;  // component type names implementing StateMachineBehaviour
};

struct AnimatorController {
    std::string path;
    std::vector<AnimParamInfo> parameters;
    std::vector<AnimClip> clips;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;
    int defaultState = 0;

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;

    // Reads a controller; problems are appended to errors (each names where it is) and the
    // faulty item is skipped. Null only when the document is not a controller at all.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, std::string_view label,
                                                        std::vector<std::string>& errors);
    // "Animations/Win Panel" → assets/Animations/Win Panel.json, parsed once and shared.
    // Null (and one log line) when missing or unreadable; problems are logged.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
    // FromJson without its guard against members of an unexpected kind.
    static std::shared_ptr<AnimatorController> Read(const nlohmann::json& doc, std::string_view label,
                                                    std::vector<std::string>& errors);
    static void ClearCache();
};

}  // namespace platform

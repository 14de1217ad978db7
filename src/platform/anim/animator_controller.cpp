/*
 * Turns JSON text into a shared, read-only AnimatorController. Load asks the cache first, then
 * reads and parses the text, passes it to FromJson and stores the outcome; FromJson wraps Read so
 * that a thrown JSON error becomes one entry in the error list. Read works in a fixed order,
 * parameters, named clips, state names, then full states and any-state transitions, because later
 * parts refer to earlier ones by index. The helpers in the unnamed namespace share one error list
 * and drop just the faulty item, so a controller with some errors can still be used.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>
#include <map>

#include "platform/anim/index_of_name.h"
#include "platform/anim/load_cache.h"
#include "platform/core/bounded_read.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"

namespace platform {

using nlohmann::json;

// The lookups give an index into the matching vector, and a negative result means the name is
// unknown. The readers store these indexes in conditions and states, so reordering or erasing
// elements after reading would break the links.
int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

// Clip names need not be unique: an inline clip takes its state's name, which may equal that of a
// named clip.
int AnimatorController::FindClip(std::string_view name) const {
    return IndexOfName(clips, name);
}

namespace {

// A JSON number as a float. One that no float holds refuses the whole file: FromJson's
// guard turns the throw into one error line.
float Float(const json& j) {
    // The readers check is_number before calling this, so a value of the wrong kind gets its own
    // located error and the throw is left for numbers that are too large.
    float f = 0;
    if (!JsonToFloat(j, f)) throw std::range_error("a number out of the range of a float");
    return f;
}


// Collects messages as "label: where: what". It holds a reference to the caller's list, so it must
// not outlive that list.
struct Reader {
    std::string label;
    std::vector<std::string>& errors;
    void Error(const std::string& where, const std::string& what) {
        errors.push_back("Animation controller " + label + ": " + where + ": " + what);
    }
};

// The channels a property name stands for, in the order a vector value lists them.
bool Channels(std::string_view name, std::vector<AnimProperty>& out) {
    using P = AnimProperty;
    // The transparent std::less<> lets find take the string_view directly. The channel order
    // inside an entry must match the order in which KeyValues emits numbers: for "color" that is
    // r, g, b, a.
    static const std::map<std::string, std::vector<P>, std::less<>> kNames = {
        {"position", {P::PositionX, P::PositionY}}, {"anchoredPosition", {P::PositionX, P::PositionY}},
        {"position.x", {P::PositionX}},             {"x", {P::PositionX}},
        {"position.y", {P::PositionY}},             {"y", {P::PositionY}},
        {"rotation", {P::Rotation}},                {"scale", {P::ScaleX, P::ScaleY}},
        {"scale.x", {P::ScaleX}},                   {"scale.y", {P::ScaleY}},
        {"size", {P::SizeX, P::SizeY}},             {"size.x", {P::SizeX}},
        {"size.y", {P::SizeY}},                     {"color", {P::ColorR, P::ColorG, P::ColorB, P::ColorA}},
        {"color.r", {P::ColorR}},                   {"color.g", {P::ColorG}},
        {"color.b", {P::ColorB}},                   {"color.a", {P::ColorA}},
        {"alpha", {P::ColorA}},                     {"groupAlpha", {P::GroupAlpha}},
        {"active", {P::Active}},
    };
    auto it = kNames.find(name);
    if (it == kNames.end()) return false;
    out = it->second;
    return true;
}

// A key's value as one number per channel.
bool KeyValues(const json& v, std::size_t channels, bool isColor, std::vector<float>& out, std::string& e) {
    // On success out holds exactly one number per channel, and ReadCurves relies on that when it
    // indexes values[i]. On failure out may be partly filled and must not be used.
    out.clear();
    if (v.is_boolean()) {
        // true gives 1 and false gives 0 in each channel, which fits Active, where values above
        // 0.5 are on.
        out.assign(channels, v.get<bool>() ? 1.f : 0.f);
        return true;
    }
    if (v.is_number()) {
        // A single number for a pair (scale 1.2) sets both.
        out.assign(channels, Float(v));
        // One number is accepted for one or two channels. For the four channels of a colour it is
        // refused, since it would also set alpha.
        return channels <= 2 || (e = "expected a colour", false);
    }
    // Text is accepted just for the "color" property; "alpha" and "color.r" count as plain numbers
    // and need a numeric value.
    if (isColor && v.is_string()) {
        Color c;
        if (!ReadColor(v, c, e)) return false;
        out = {c.r, c.g, c.b, c.a};
        return true;
    }
    // The length must match the channel count, except that a colour may leave out alpha. So at
    // most one number is missing below, and a single push_back completes the list.
    if (v.is_array() && (v.size() == channels || (isColor && v.size() == 3))) {
        for (const auto& x : v) {
            if (!x.is_number()) { e = "expected numbers"; return false; }
            out.push_back(Float(x));
        }
        if (out.size() < channels) out.push_back(1);  // [r, g, b] is opaque
        return true;
    }
    e = "expected " + std::to_string(channels) + (channels == 1 ? " number" : " numbers") + ", got " + detail::JsonKind(v);
    return false;
}

// Splits each JSON curve into one AnimCurve per channel and appends them to the clip. A curve with
// a bad property or key is dropped whole while its neighbours are still read.
void ReadCurves(Reader& r, const std::string& where, const json& list, AnimClip& clip) {
    if (!list.is_array()) {
        r.Error(where, "\"curves\" must be a list");
        return;
    }
    for (std::size_t ci = 0; ci < list.size(); ++ci) {
        const json& c = list[ci];
        std::string at = where + " curve " + std::to_string(ci);
        if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) {
            r.Error(at, "needs a \"property\"");
            continue;
        }
        std::string prop = c["property"].get<std::string>();
        std::vector<AnimProperty> channels;
        if (!Channels(prop, channels)) {
            r.Error(at, "unknown property \"" + prop + "\"");
            continue;
        }
        // The channel curves are built aside and reach the clip after the last key has passed, so
        // a bad third key can't leave a curve with two keys behind.
        std::vector<AnimCurve> out(channels.size());
        for (std::size_t i = 0; i < channels.size(); ++i) {
            out[i].path = c.value("path", std::string());
            out[i].property = channels[i];
            out[i].relative = c.value("relative", false);
        }
        const bool isActive = channels[0] == AnimProperty::Active;
        const bool isColor = prop == "color";
        if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) {
            r.Error(at, "needs a list of \"keys\"");
            continue;
        }
        bool ok = true;
        for (std::size_t ki = 0; ki < c["keys"].size() && ok; ++ki) {
            const json& k = c["keys"][ki];
            std::string kat = at + " key " + std::to_string(ki);
            // A key is either a list [t, v, ease] with the ease optional, or an object with those
            // names. Any other shape leaves t null, and the time check below reports it.
            json t, v, ease;
            if (k.is_array() && k.size() >= 2) {
                t = k[0], v = k[1];
                if (k.size() > 2) ease = k[2];
            } else if (k.is_object()) {
                t = k.value("t", json());
                v = k.value("v", json());
                ease = k.value("ease", json());
            }
            // The order of the tests matters: Float may run just on a number, so is_number has to
            // come first.
            if (!t.is_number() || !std::isfinite(Float(t)) || Float(t) < 0) {
                r.Error(kat, "needs a time \"t\" of 0 or more");
                ok = false;
                break;
            }
            std::vector<float> values;
            std::string e;
            if (!KeyValues(v, channels.size(), isColor, values, e)) {
                r.Error(kat, e);
                ok = false;
                break;
            }
            CurveKey key;
            key.t = Float(t);
            // Keys of Active are step keys whatever ease they name, because an on/off flag has no
            // value in between.
            key.step = isActive;
            if (ease.is_string()) {
                bool step = false;
                auto parsed = ParseEaseName(ease.get<std::string>(), step);
                // An unknown ease is reported but doesn't set ok to false: the key stays with its
                // default ease and the curve survives.
                if (!parsed) r.Error(kat, "unknown ease \"" + ease.get<std::string>() + "\" (linear used)");
                else key.ease = *parsed, key.step = key.step || step;
            }
            // The same key is copied into each channel with its own value. For "position", the key
            // [0.5, [10, 20]] puts v 10 at t 0.5 in the x curve and v 20 at t 0.5 in the y curve.
            for (std::size_t i = 0; i < channels.size(); ++i) {
                key.v = values[i];
                out[i].curve.keys.push_back(key);
            }
        }
        if (!ok) continue;
        for (auto& curve : out) {
            // Keys may stand in any order in the file, so each curve is sorted before it is stored
            // and before ReadClip asks for its end time.
            curve.curve.Sort();
            clip.curves.push_back(std::move(curve));
        }
    }
}

// Returns false just when j is not an object. Bad curves, events or lengths are reported and left
// out, and the clip still counts as read.
bool ReadClip(Reader& r, const std::string& name, const json& j, AnimClip& clip) {
    std::string where = "clip \"" + name + "\"";
    if (!j.is_object()) {
        r.Error(where, "must be an object");
        return false;
    }
    clip.name = name;
    clip.loop = j.value("loop", false);
    if (j.contains("curves")) ReadCurves(r, where, j["curves"], clip);
    if (j.contains("events")) {
        const json& ev = j["events"];
        for (std::size_t i = 0; ev.is_array() && i < ev.size(); ++i) {
            const json& e = ev[i];
            std::string at = where + " event " + std::to_string(i);
            // "t" wins over "time" when both are given. An event that is not an object leaves t
            // null, so the next test rejects it before looking for "op".
            json t = e.is_object() ? e.value("t", e.value("time", json())) : json();
            if (!t.is_number() || Float(t) < 0 || !e.contains("op") || !e["op"].is_string()) {
                r.Error(at, "needs a time \"t\" and an \"op\"");
                continue;
            }
            AnimEvent event;
            event.t = Float(t);
            // The target path is wrapped as {"ref": path}, while "op", "component" and "arg" are
            // copied as they stand. None of them is resolved here, so a wrong target or operation
            // name raises no error at load time.
            event.binding = {{"target", json{{"ref", e.value("target", std::string())}}}, {"op", e["op"]}};
            if (e.contains("component")) event.binding["component"] = e["component"];
            if (e.contains("arg")) event.binding["arg"] = e["arg"];
            event.label = e["op"].get<std::string>();
            clip.events.push_back(std::move(event));
        }
        // The stable sort keeps events that share a time in file order, so their firing order can
        // be set by their order in the list.
        std::stable_sort(clip.events.begin(), clip.events.end(), [](const AnimEvent& a, const AnimEvent& b) { return a.t < b.t; });
    }
    // The length defaults to the latest curve end or event time: curves ending at 0.5 and an event
    // at 0.8 give 0.8, so the event lies within the clip.
    float end = 0;
    for (const auto& c : clip.curves) end = std::max(end, c.curve.endTime());
    for (const auto& e : clip.events) end = std::max(end, e.t);
    clip.length = end;
    if (j.contains("length")) {
        // An explicit length replaces the computed one even when it is shorter. A negative or
        // non-numeric value is reported and the computed length stays.
        if (j["length"].is_number() && Float(j["length"]) >= 0) clip.length = Float(j["length"]);
        else r.Error(where, "\"length\" must be a number of seconds");
    }
    return true;
}

// Accepts a mode's name or its operator sign, so "Greater" and ">" give the same result. On
// failure mode keeps its earlier value, so callers must test the return value.
bool ReadMode(const json& j, ConditionMode& mode) {
    static const std::pair<const char*, ConditionMode> kModes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
        {">", ConditionMode::Greater},       {"Less", ConditionMode::Less},     {"<", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"==", ConditionMode::Equals},     {"NotEqual", ConditionMode::NotEqual},
        {"!=", ConditionMode::NotEqual},
    };
    if (!j.is_string()) return false;
    for (const auto& [n, m] : kModes)
        if (j.get<std::string>() == n) return mode = m, true;
    return false;
}

// Needs c.parameters to be complete, because conditions store parameter indexes. The states
// themselves may still be unread: targets are looked up in stateNames, so a transition can point
// to a state further down the file.
void ReadTransitions(Reader& r, const std::string& where, const json& list, const AnimatorController& c,
                     const std::vector<std::string>& stateNames, std::vector<AnimTransition>& out) {
    if (!list.is_array()) {
        r.Error(where, "\"transitions\" must be a list");
        return;
    }
    for (std::size_t ti = 0; ti < list.size(); ++ti) {
        const json& t = list[ti];
        std::string at = where + " transition " + std::to_string(ti);
        if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
            r.Error(at, "needs a target state \"to\"");
            continue;
        }
        AnimTransition tr;
        std::string to = t["to"].get<std::string>();
        auto it = std::find(stateNames.begin(), stateNames.end(), to);
        if (it == stateNames.end()) {
            r.Error(at, "no state \"" + to + "\"");
            continue;
        }
        // The position in stateNames serves as the index into c.states, which holds because Read
        // adds one state for each name, in the same order.
        tr.to = static_cast<int>(it - stateNames.begin());
        // Giving "exitTime" turns the exit time on by itself; an explicit "hasExitTime" overrides
        // that, provided the transition has conditions.
        tr.hasExitTime = t.value("hasExitTime", t.contains("exitTime"));
        if (t.contains("exitTime")) {
            if (t["exitTime"].is_number()) tr.exitTime = std::max(0.f, Float(t["exitTime"]));
            else r.Error(at, "\"exitTime\" must be a number");
        }
        tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
        // One bad condition discards the whole transition. Dropping the condition alone would
        // leave a transition that fires more easily than the file asks for.
        bool ok = true;
        const json conds = t.value("conditions", json::array());
        for (std::size_t ki = 0; ki < conds.size() && ok; ++ki) {
            const json& k = conds[ki];
            std::string kat = at + " condition " + std::to_string(ki);
            if (!k.is_object() || !k.contains("param") || !k["param"].is_string()) {
                r.Error(kat, "needs a \"param\"");
                ok = false;
                break;
            }
            AnimCondition cond;
            std::string pname = k["param"].get<std::string>();
            cond.param = c.FindParameter(pname);
            if (cond.param < 0) {
                r.Error(kat, "no parameter \"" + pname + "\"");
                ok = false;
                break;
            }
            const AnimParamType type = c.parameters[cond.param].type;
            const json value = k.value("value", json());
            // A trigger condition has one meaning, so any "mode" or "value" given with it is
            // ignored.
            if (type == AnimParamType::Trigger) {
                cond.mode = ConditionMode::If;
            } else if (type == AnimParamType::Bool) {
                // A "value" of false selects IfNot and anything else selects If; an explicit
                // "mode" then replaces that choice. So {"param": "isClear", "value": false} holds
                // while isClear is off.
                cond.mode = value.is_boolean() && !value.get<bool>() ? ConditionMode::IfNot : ConditionMode::If;
                if (k.contains("mode") && !ReadMode(k["mode"], cond.mode)) ok = false;
                if (cond.mode != ConditionMode::If && cond.mode != ConditionMode::IfNot) ok = false;
                if (!ok) r.Error(kat, "a bool condition's mode is If or IfNot");
            } else {
                // Equals is the mode when none is given, but "value" is required: without it the
                // threshold would silently be 0.
                cond.mode = ConditionMode::Equals;
                if (k.contains("mode") && !ReadMode(k["mode"], cond.mode)) ok = false;
                if (cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot) ok = false;
                if (!value.is_number()) ok = false;
                if (!ok) r.Error(kat, "a number condition needs a mode (Greater, Less, Equals, NotEqual) and a \"value\"");
                else cond.threshold = Float(value);
                // An integer can't equal a fraction, so 2.4 becomes 2 and 2.5 becomes 3 for Equals
                // and NotEqual. Greater and Less keep the fraction, as 2.5 is a usable limit
                // between 2 and 3.
                if (ok && type == AnimParamType::Int && (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEqual))
                    cond.threshold = std::round(cond.threshold);
            }
            if (ok) tr.conditions.push_back(cond);
        }
        if (!ok) continue;
        // Without conditions a transition can only wait for its exit time.
        if (tr.conditions.empty()) tr.hasExitTime = true;
        out.push_back(tr);
    }
}

}  // namespace

// Optional members are read with value(), which throws when the member has another type: a "loop"
// holding text ends here and refuses the file. Errors collected before the throw stay in the list.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& doc, std::string_view label,
                                                                 std::vector<std::string>& errors) {
    try {
        return Read(doc, label, errors);
    } catch (const std::exception& e) {
        // A member of a kind no check expected: the file is refused, never half-read.
        errors.push_back("Animation controller " + std::string(label) + ": unreadable (" + e.what() + ")");
        return nullptr;
    }
}

// Returns null just when the document has no list of states. A list without one usable state still
// gives a controller, with states empty, so callers must check for that as Load does.
std::shared_ptr<AnimatorController> AnimatorController::Read(const json& doc, std::string_view label,
                                                             std::vector<std::string>& errors) {
    Reader r{std::string(label), errors};
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array()) {
        r.Error("document", "needs a list of \"states\"");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->path = std::string(label);

    // Parameters.
    const json params = doc.value("parameters", json::array());
    for (std::size_t i = 0; params.is_array() && i < params.size(); ++i) {
        const json& p = params[i];
        std::string at = "parameter " + std::to_string(i);
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
            r.Error(at, "needs a \"name\"");
            continue;
        }
        AnimParamInfo info;
        info.name = p["name"].get<std::string>();
        // A parameter without a type is a Bool. One with an unknown type is dropped, and each
        // transition with a condition on it is then dropped too, with its own error.
        std::string type = p.value("type", std::string("Bool"));
        if (type == "Float") info.type = AnimParamType::Float;
        else if (type == "Int") info.type = AnimParamType::Int;
        else if (type == "Bool") info.type = AnimParamType::Bool;
        else if (type == "Trigger") info.type = AnimParamType::Trigger;
        else {
            r.Error(at, "type \"" + type + "\" is not Float, Int, Bool or Trigger");
            continue;
        }
        // The first declaration wins, which keeps each name tied to one index.
        if (c->FindParameter(info.name) >= 0) {
            r.Error(at, "\"" + info.name + "\" is declared twice");
            continue;
        }
        const json d = p.value("default", json());
        // The fields are filled by the kind of the JSON value, not by the declared type: 2.5 gives
        // defaultFloat 2.5 and defaultInt 3, as lround rounds halves away from zero.
        if (d.is_number()) info.defaultFloat = Float(d), info.defaultInt = static_cast<int>(std::lround(d.get<double>()));
        if (d.is_boolean()) info.defaultBool = d.get<bool>();
        c->parameters.push_back(std::move(info));
    }

    // Named clips, then states (a state may carry its clip inline).
    if (doc.contains("clips")) {
        // nlohmann::json keeps object members sorted by key, so clips are stored in name order,
        // not file order. Clips must be read before the states that look them up.
        if (!doc["clips"].is_object()) r.Error("clips", "must be an object of named clips");
        else
            for (const auto& [name, j] : doc["clips"].items()) {
                AnimClip clip;
                if (ReadClip(r, name, j, clip)) c->clips.push_back(std::move(clip));
            }
    }
    // First pass: collect the usable, distinct state names so that transitions can refer to any
    // state. stateJson runs parallel to it and points into doc, which must stay unchanged until
    // the second pass ends.
    std::vector<std::string> stateNames;
    std::vector<const json*> stateJson;
    for (std::size_t i = 0; i < doc["states"].size(); ++i) {
        const json& s = doc["states"][i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            r.Error("state " + std::to_string(i), "needs a \"name\"");
            continue;
        }
        std::string name = s["name"].get<std::string>();
        if (std::find(stateNames.begin(), stateNames.end(), name) != stateNames.end()) {
            r.Error("state \"" + name + "\"", "is declared twice");
            continue;
        }
        stateNames.push_back(name);
        stateJson.push_back(&s);
    }
    // Second pass: no iteration may skip its push_back, or the transition targets taken from
    // stateNames would point to the wrong states.
    for (std::size_t i = 0; i < stateJson.size(); ++i) {
        const json& s = *stateJson[i];
        AnimState st;
        st.name = stateNames[i];
        std::string where = "state \"" + st.name + "\"";
        if (s.contains("clip")) {
            const json& clip = s["clip"];
            if (clip.is_string()) {
                st.clip = c->FindClip(clip.get<std::string>());
                // With an unknown clip the state is kept and clip stays negative, so it acts as an
                // empty state and transitions to it still work.
                if (st.clip < 0) r.Error(where, "no clip \"" + clip.get<std::string>() + "\"");
            } else if (clip.is_object()) {
                // An inline clip joins the shared list under the state's name. States read later
                // can therefore refer to it by that name.
                AnimClip inline_;
                if (ReadClip(r, st.name, clip, inline_)) {
                    c->clips.push_back(std::move(inline_));
                    st.clip = static_cast<int>(c->clips.size()) - 1;
                }
            } else if (!clip.is_null()) {
                r.Error(where, "\"clip\" must name a clip or be one");
            }
        }
        if (s.contains("speed")) {
            if (s["speed"].is_number() && std::isfinite(Float(s["speed"]))) st.speed = Float(s["speed"]);
            else r.Error(where, "\"speed\" must be a number");
        }
        st.writeDefaults = s.value("writeDefaults", true);
        for (const auto& b : s.value("behaviours", json::array())) {
            if (b.is_string()) st.behaviours.push_back(b.get<std::string>());
            else r.Error(where, "\"behaviours\" lists component type names");
        }
        if (s.contains("transitions")) ReadTransitions(r, where, s["transitions"], *c, stateNames, st.transitions);
        c->states.push_back(std::move(st));
    }
    if (doc.contains("anyState")) ReadTransitions(r, "anyState", doc["anyState"], *c, stateNames, c->anyState);
    // Leaving here keeps defaultState from being checked against an empty list; past this point
    // index 0 is a valid fallback.
    if (c->states.empty()) {
        r.Error("document", "has no usable state");
        return c;
    }
    if (doc.contains("defaultState")) {
        const json& d = doc["defaultState"];
        int idx = d.is_string() ? c->FindState(d.get<std::string>()) : -1;
        if (idx < 0) r.Error("defaultState", "names no state (the first state is used)");
        else c->defaultState = idx;
    }
    return c;
}

namespace {
// One cache for the whole program, keyed by resource path, so Animators that load the same path
// share one controller.
LoadCache<AnimatorController> g_cache;
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    // A hit may hold a null pointer, left by an earlier failed load. It is returned as it is,
    // without reading or logging again.
    if (auto cached = g_cache.Find(resourcePath)) return *cached;
    std::shared_ptr<const AnimatorController> result;
    auto text = Resources::ReadText(resourcePath, {".json"});
    if (!text) {
        Log::Error("Animation controller " + std::string(resourcePath) + ": file not found");
    } else {
        std::string error;
        auto doc = ParseJson(*text, std::string(resourcePath), error);
        if (!doc) {
            Log::Error("Animation controller " + error);
        } else {
            std::vector<std::string> errors;
            auto c = FromJson(*doc, resourcePath, errors);
            for (const auto& e : errors) Log::Error(e);
            // Errors alone don't reject a controller: what could be read is used. A controller
            // without states becomes null, since defaultState would have nothing to point to.
            if (c && !c->states.empty()) result = c;
        }
    }
    g_cache.Store(resourcePath, result);  // a missing file is reported once
    return result;
}

// The next Load of a path reads the file again. Controllers still held through a shared_ptr stay
// alive and unchanged, so an Animator keeps its old data until it loads anew.
void AnimatorController::ClearCache() {
    g_cache.Clear();
}

}  // namespace platform

/*
 * Turns layout JSON into typed values, object references and callable bindings, and keeps the one
 * table of component types, enums and node operations in which they are looked up. The vector and
 * colour readers fill a local buffer and assign the result only on success; failures come back as
 * false plus an error text. BindFromJson joins the parts: it resolves the target, reads the
 * argument, picks a fitting operation and yields a Binding, which Invoke runs later. A type must
 * be registered before a layout that names it is read.
 */
#include "platform/core/registry.h"

#include "platform/core/bounded_read.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace platform {

// ---------------------------------------------------------------- TypeInfo

bool TypeInfo::IsA(const TypeInfo* other) const {
    // Compares addresses, which works because the registry keeps one TypeInfo per name. A type
    // counts as its own kind, and a null argument matches nothing.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

// Searches from the derived type towards the base, so a field redeclared in a derived type hides
// the base one of the same name. The pointer leads into the type's own vector, so adding fields
// later can invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

// Gathers overloads from the whole base chain, derived type first. Choose keeps the earliest of
// equally good fits, so this order is what lets a derived operation win over an inherited one.
std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view op) const {
    std::vector<const OperationInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& o : t->operations)
            if (o.name == op) out.push_back(&o);
    return out;
}

// Recursing before the loop gives the base-first order. Unlike FindField, this visits a name
// declared at two levels twice, with the derived entry last.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (const auto& f : fields) fn(f);
}

// ---------------------------------------------------------------- Binding

void Binding::Invoke() const {
    // A null target or an unset operation makes the call do nothing, so a raise can go on to its
    // other entries.
    Object* t = target.get();
    if (!t || !operation) return;
    operation->call(*t, argument);
}

void Binding::Invoke(const Argument& dynamicArgument) const {
    Object* t = target.get();
    if (!t || !operation) return;
    // The passed argument counts only for a dynamic binding; otherwise the one fixed in the layout
    // is used, whatever the caller raised.
    operation->call(*t, dynamic ? dynamicArgument : argument);
}

// ---------------------------------------------------------------- values

namespace {
constexpr const char* kFloatRange = "a number out of range (more than a float holds)";

// The members x, y (and z when given) of an object, each a float; false with the reason.
bool ReadXyz(const Json& j, float* out, bool withZ, std::string& e) {
    const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < (withZ ? 3 : 2); ++i) {
        const auto it = j.find(names[i]);
        if (it == j.end()) {
            // Only x and y are required. A missing z leaves out[2] untouched, so the caller's
            // initial 0 becomes the result.
            if (i < 2) { e = std::string("missing \"") + names[i] + "\""; return false; }
            continue;
        }
        if (!it->is_number()) { e = std::string("\"") + names[i] + "\" must be a number, got " + detail::JsonKind(*it); return false; }
        if (!JsonToFloat(*it, out[i])) { e = kFloatRange; return false; }
    }
    return true;
}

// Every item of an array, each a float; false with the reason.
bool ReadFloats(const Json& j, float* out, const char* shape, std::string& e) {
    // There is no bounds check here: the caller must have tested the array size against its
    // buffer.
    std::size_t i = 0;
    for (const auto& v : j) {
        if (!v.is_number()) { e = std::string("expected numbers in ") + shape; return false; }
        if (!JsonToFloat(v, out[i++])) { e = kFloatRange; return false; }
    }
    return true;
}
}  // namespace

bool ReadVec2(const Json& j, Vec2& out, std::string& e) {
    float v[3] = {0, 0, 0};
    if (j.is_array() && j.size() == 2) {
        if (!ReadFloats(j, v, "[x, y]", e)) return false;
        out = {v[0], v[1]};
        return true;
    }
    if (j.is_object()) {
        if (!ReadXyz(j, v, false, e)) return false;
        out = {v[0], v[1]};
        return true;
    }
    e = "expected [x, y], got " + detail::JsonKind(j);
    return false;
}

bool ReadVec3(const Json& j, Vec3& out, std::string& e) {
    float v[3] = {0, 0, 0};
    // Two items are enough for a 3D vector: [4, 5] gives (4, 5, 0), since the third slot keeps its
    // initial 0.
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        if (!ReadFloats(j, v, "[x, y, z]", e)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    if (j.is_object()) {
        if (!ReadXyz(j, v, true, e)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    e = "expected [x, y, z], got " + detail::JsonKind(j);
    return false;
}

namespace {
// Gives 0 to 15 in either letter case, or -1 for any other character, which ReadColor uses to
// detect bad input.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ReadColor(const Json& j, Color& out, std::string& e) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The leading # is optional, so "ff8000" and "#ff8000" read alike.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() == 6 || s.size() == 8) {
            // Alpha starts at 1, so six digits mean an opaque colour. For "#ff8000" the pairs are
            // 255, 128 and 0, giving about (1, 0.502, 0, 1).
            float c[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < s.size() / 2; ++i) {
                int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
                if (hi < 0 || lo < 0) { e = "bad hex colour"; return false; }
                c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
            }
            out = {c[0], c[1], c[2], c[3]};
            return true;
        }
        e = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // List components are taken as they are, without dividing by 255 or clamping; a list of
        // three keeps alpha at 1.
        float c[4] = {1, 1, 1, 1};
        if (!ReadFloats(j, c, "[r, g, b, a]", e)) return false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    e = "expected a colour, got " + detail::JsonKind(j);
    return false;
}

namespace detail {

// The wording is chosen to follow "got" in the error texts, article included.
std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "a value";
    }
}

// Lets the field traits in the header reach the registry, whose class is still incomplete at the
// point where they are defined.
const EnumInfo* FindEnum(std::type_index type) { return TypeRegistry::Instance().FindEnum(type); }

bool ReadEnum(const EnumInfo* info, const Json& j, int& out, std::string& error) {
    // Numbers are not checked against the member list and need no registered enum. Names do: with
    // a null info, a string falls through to the final error.
    if (j.is_number_integer()) {
        if (JsonToInt(j, out)) return true;
        error = "an enumeration number out of range";
        return false;
    }
    if (j.is_string() && info) {
        std::string name = j.get<std::string>();
        for (const auto& [member, value] : info->members)
            if (member == name) { out = value; return true; }
        error = "\"" + name + "\" is not a member of " + info->name;
        return false;
    }
    error = "expected an enumeration member or number, got " + JsonKind(j);
    return false;
}

// A null result has two meanings, told apart by isNull: JSON null sets it and leaves the error
// alone, while a malformed or unknown reference leaves it false and sets the error. Callers have
// to test isNull first.
Object* ResolveRef(const Json& j, const LinkContext& ctx, std::string& error, bool& isNull) {
    isNull = false;
    if (j.is_null()) { isNull = true; return nullptr; }
    std::string id;
    // Both {"ref": "door"} and "#door" give the id "door"; a plain "door" is refused. The contains
    // test comes first because operator[] on a const value must not be given a missing key.
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) id = j["ref"].get<std::string>();
    else if (j.is_string() && !j.get<std::string>().empty() && j.get<std::string>()[0] == '#')
        id = j.get<std::string>().substr(1);
    else {
        error = "expected a reference {\"ref\": \"id\"}, got " + JsonKind(j);
        return nullptr;
    }
    Object* o = ctx.Resolve(id);
    if (!o) error = "dangling reference \"" + id + "\"";
    return o;
}

namespace {

bool ReadArgument(const Json& j, const LinkContext& ctx, Argument& a, std::string& e) {
    if (j.is_boolean()) { a.kind = ArgKind::Bool; a.b = j.get<bool>(); return true; }
    if (j.is_number_integer()) {
        if (!JsonToInt(j, a.i)) { e = "an integer argument out of range"; return false; }
        a.kind = ArgKind::Int;
        // The float copy keeps the value at hand for an operation that takes a float.
        a.f = static_cast<float>(a.i);
        return true;
    }
    if (j.is_number_float()) {
        if (!JsonToFloat(j, a.f)) { e = kFloatRange; return false; }
        a.kind = ArgKind::Float;
        return true;
    }
    if (j.is_string()) { a.kind = ArgKind::String; a.s = j.get<std::string>(); return true; }
    if (j.is_object() && j.contains("ref")) {
        bool isNull = false;
        Object* o = ResolveRef(j, ctx, e, isNull);
        if (!o) return false;
        if (auto* n = dynamic_cast<Node*>(o)) { a.kind = ArgKind::Node; a.node = n; return true; }
        // LinkContext::Resolve yields a node or a component, so whatever is not a Node can be cast
        // without a check.
        auto* c = static_cast<Component*>(o);
        a.kind = ArgKind::Component;
        a.component = c;
        // Storing the owning node as well lets FromArgument fall back to another component on that
        // node when this one is not of the parameter's type.
        a.node = c->nodePtr();
        return true;
    }
    e = "unsupported argument " + JsonKind(j);
    return false;
}

// How well an operation's parameter accepts an argument: 0 = not at all.
int Fit(const OperationInfo& op, ArgKind given) {
    if (op.arg == given) return 3;
    // An integer may widen to a float, but not the reverse. With overloads taking int and float,
    // the argument 5 scores 3 and 2, so the int one wins; 5.5 can match only the float one.
    if (op.arg == ArgKind::Float && given == ArgKind::Int) return 2;
    // Nodes and components stand in for each other, and FromArgument does the conversion. The
    // concrete component type is not compared here.
    if ((op.arg == ArgKind::Node || op.arg == ArgKind::Component) &&
        (given == ArgKind::Node || given == ArgKind::Component))
        return 1;
    return 0;
}

const OperationInfo* Choose(const std::vector<const OperationInfo*>& ops, ArgKind given) {
    const OperationInfo* best = nullptr;
    int bestFit = 0;
    for (const auto* op : ops) {
        int f = Fit(*op, given);
        // The strict comparison keeps the first of equal fits and rejects a score of 0, so null
        // means that nothing accepts the argument.
        if (f > bestFit) { best = op; bestFit = f; }
    }
    return best;
}

std::vector<const OperationInfo*> NodeOps(std::string_view name) {
    std::vector<const OperationInfo*> out;
    for (const auto& op : TypeRegistry::Instance().nodeOperations())
        if (op.name == name) out.push_back(&op);
    return out;
}

}  // namespace

bool BindFromJson(const Json& j, const LinkContext& ctx, std::shared_ptr<Binding>& out, std::string& e,
                  int dynamicArgs, ArgKind dynamicKind) {
    if (!j.is_object() || !j.contains("target") || !j.contains("op") || !j["op"].is_string()) {
        e = "a binding needs \"target\" and \"op\"";
        return false;
    }
    bool isNull = false;
    // A string target is the id itself. It is wrapped as a reference because ResolveRef takes bare
    // strings only with a leading #.
    Json targetRef = j["target"].is_string() ? Json{{"ref", j["target"]}} : j["target"];
    Object* target = ResolveRef(targetRef, ctx, e, isNull);
    if (!target) {
        if (isNull) e = "binding without a target";
        return false;
    }
    std::string opName = j["op"].get<std::string>();
    Argument arg;
    bool dynamic = false;
    if (j.contains("arg")) {
        if (!ReadArgument(j["arg"], ctx, arg, e)) return false;
    } else if (dynamicArgs == 1 && dynamicKind != ArgKind::None && !(j.contains("dynamic") && j["dynamic"] == false)) {
        // No fixed argument and a list raising one bindable value: only the kind is known now, and
        // it serves to pick the overload. The value arrives at each raise. Writing "dynamic":
        // false opts out and leaves the kind at None.
        arg.kind = dynamicKind;
        dynamic = true;
    }

    auto b = std::make_shared<Binding>();
    b->argument = arg;
    b->dynamic = dynamic;

    // Fills in target and operation only when a fit is found, so a failed try leaves the binding
    // ready for the next component.
    auto tryComponent = [&](Component* c) -> bool {
        const TypeInfo* t = c->type();
        if (!t) return false;
        auto ops = t->FindOperations(opName);
        const OperationInfo* op = Choose(ops, arg.kind);
        if (!op && dynamic) {
            op = Choose(ops, ArgKind::None);  // a no-argument operation ignores what the raise passes
            if (op) b->dynamic = false, b->argument = {};
        }
        if (!op) return false;
        b->target.Reset(c);
        b->operation = op;
        return true;
    };

    if (auto* c = dynamic_cast<Component*>(target)) {
        if (!tryComponent(c)) {
            e = "\"" + std::string(c->typeName()) + "\" has no operation \"" + opName + "\" taking this argument";
            return false;
        }
    } else {
        auto* n = static_cast<Node*>(target);
        if (j.contains("component") && !j["component"].is_string()) {
            e = "\"component\" must be a type name";
            return false;
        }
        std::string typeName = j.contains("component") ? j["component"].get<std::string>() : std::string();
        bool found = false;
        // Without a component name the node's own operations are tried first, then its components
        // in order, and the first fit wins. The name "Node" limits the search to the node; another
        // name skips the node's operations.
        if (typeName.empty() || typeName == "Node") {
            auto ops = NodeOps(opName);
            if (const OperationInfo* op = Choose(ops, arg.kind)) {
                b->target.Reset(n);
                b->operation = op;
                found = true;
            }
        }
        if (!found && typeName != "Node") {
            const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::Instance().Find(typeName);
            if (!typeName.empty() && !wanted) {
                e = "unknown component type \"" + typeName + "\"";
                return false;
            }
            for (const auto& comp : n->components()) {
                // IsA lets a base type's name select a component of a derived type. Components
                // without type information are passed over when a type is asked for.
                if (wanted && (!comp->type() || !comp->type()->IsA(wanted))) continue;
                if (tryComponent(comp.get())) { found = true; break; }
            }
        }
        if (!found) {
            e = "node \"" + n->name() + "\" has no operation \"" + opName + "\" taking this argument";
            return false;
        }
    }
    out = std::move(b);
    return true;
}

std::shared_ptr<Binding> RemapBinding(const Binding& b, const RemapTable& table) {
    // Works on a fresh copy because copied list entries share their Binding with the original;
    // changing it in place would redirect the original's callbacks too.
    auto copy = std::make_shared<Binding>(b);
    RemapHandle(copy->target, table);
    RemapHandle(copy->argument.node, table);
    RemapHandle(copy->argument.component, table);
    return copy;
}

}  // namespace detail

// ---------------------------------------------------------------- TypeRegistry

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so registration code can run without caring about the initialisation
    // order of other globals.
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    OperationInfo setActive;
    setActive.name = "SetActive";
    setActive.arg = ArgKind::Bool;
    // The unchecked cast to Node holds because BindFromJson draws on these operations only when
    // the target is a node.
    setActive.call = [](Object& o, const Argument& a) { static_cast<Node&>(o).SetActive(a.b); };
    _nodeOperations.push_back(setActive);
    OperationInfo destroy;
    destroy.name = "Destroy";
    destroy.call = [](Object& o, const Argument&) { static_cast<Node&>(o).Destroy(); };
    _nodeOperations.push_back(destroy);
}

// Reuses the existing record in place, so base pointers held by derived types stay valid. Clearing
// it first keeps fields and operations from piling up, and dropping the old type key stops a stale
// C++ type from leading to this name.
TypeInfo* TypeRegistry::Add(const std::string& name, std::type_index type, const TypeInfo*) {
    auto it = _byName.find(name);
    if (it != _byName.end()) {
        // Registering again (tests call the registration functions repeatedly) starts afresh.
        _byType.erase(it->second->cppType);
        *it->second = TypeInfo{};
    } else {
        it = _byName.emplace(name, std::make_unique<TypeInfo>()).first;
    }
    TypeInfo* info = it->second.get();
    info->name = name;
    info->cppType = type;
    _byType[type] = info;
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = _enums.find(type);
    return it == _enums.end() ? nullptr : &it->second;
}

std::vector<const TypeInfo*> TypeRegistry::AllTypes() const {
    std::vector<const TypeInfo*> out;
    // Comes out sorted by name, since _byName is an ordered map.
    for (const auto& [name, info] : _byName) out.push_back(info.get());
    return out;
}

}  // namespace platform

// The reflection registry: each component type registers its name, base, factory, the
// fields a layout may set and the operations a layout may bind, in one place:
//
//   void TapGame::Register(TypeRegistry& r) {
//       r.Type<TapGame, LevelParent>("TapGame")
//        .Field("tapCounterLimit", &TapGame::tapCounterLimit)
//        .Operation("OnButtonClick", &TapGame::OnButtonClick);
//   }
//
// Layouts read fields and bind callback lists only through this registry; node copies
// copy exactly the registered fields.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/node.h"

namespace platform {

using Json = nlohmann::json;

// Used as a template tag: each kind makes a separate path type, so a clip path cannot be assigned
// to a sprite field even though both hold a plain string.
enum class ResourceKind { Sprite, Clip, Layout, Font, Animation, Any };

// A path to a resource below the assets folder ("Sprites/coin", "Sounds/salah").
template <ResourceKind K>
struct ResourcePath {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const ResourcePath&) const = default;
};
using SpritePath = ResourcePath<ResourceKind::Sprite>;
using ClipPath = ResourcePath<ResourceKind::Clip>;
using LayoutPath = ResourcePath<ResourceKind::Layout>;
using AnimationPath = ResourcePath<ResourceKind::Animation>;

// None describes an operation without a parameter. It is also KindOf's answer for types that
// cannot be bound.
enum class ArgKind { None, Int, Float, Bool, String, Node, Component };

// The argument of a bound operation.
struct Argument {
    // Tells which member carries the value. Some readers fill a second one too, such as f beside i
    // for integers.
    ArgKind kind = ArgKind::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Handle<Node> node;
    Handle<Component> component;
};

struct TypeInfo;

// The call casts its target without a check, so it may be given only an object of the type the
// operation was registered for, or one derived from it.
struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    const TypeInfo* argType = nullptr;  // for ArgKind::Component
    std::function<void(Object& target, const Argument& arg)> call;
};

// A layout binding: an operation of a node or component, with a fixed argument or the
// argument the raise passes (dynamic).
struct Binding {
    Handle<Object> target;
    // Borrowed from a TypeInfo or from the registry's node operations, not owned. The vector it
    // points into must not change while the binding is in use.
    const OperationInfo* operation = nullptr;
    Argument argument;
    bool dynamic = false;
    void Invoke() const;
    void Invoke(const Argument& dynamicArgument) const;
};

// Resolves references while a layout is read; maps originals to copies while a node is copied.
class LinkContext {
public:
    virtual ~LinkContext() = default;
    // The node or component the id names, or null.
    virtual Object* Resolve(std::string_view id) const = 0;
};

using RemapTable = std::unordered_map<const Object*, Object*>;

// Three closures hide the field's C++ type, so layouts and copies can treat all fields alike.
// Copying a subtree takes two steps: copy first, which leaves references at the originals, then
// remap once the copies they should point at exist.
struct FieldInfo {
    std::string name;
    // Reads a JSON value into the field; false with an error text on a bad value.
    std::function<bool(Component&, const Json&, const LinkContext&, std::string& error)> read;
    // Both components must be of the type that registered the field or derived from it; the casts
    // inside are unchecked.
    std::function<void(const Component& src, Component& dst)> copy;
    // Points references that name objects of a copied subtree at their copies.
    std::function<void(Component&, const RemapTable&)> remap;
};

struct TypeInfo {
    std::string name;
    // Null for a type registered directly on Component, which ends the walks up the chain.
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    // Empty for abstract types and those without a default constructor, so test it before calling.
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    bool IsA(const TypeInfo* other) const;
    // Own or inherited.
    const FieldInfo* FindField(std::string_view field) const;
    std::vector<const OperationInfo*> FindOperations(std::string_view op) const;
    // Every field, base type first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class TypeRegistry;

// ---------------------------------------------------------------- field traits

struct EnumInfo {
    std::string name;
    // Searched in order by ReadEnum, with exact, case-sensitive names. Two names may share a
    // value.
    std::vector<std::pair<std::string, int>> members;
};

template <typename M, typename = void>
struct FieldTraits;  // specialised below; an unsupported field type fails to compile

namespace detail {
const EnumInfo* FindEnum(std::type_index type);
bool ReadEnum(const EnumInfo* info, const Json& j, int& out, std::string& error);
Object* ResolveRef(const Json& j, const LinkContext& ctx, std::string& error, bool& isNull);
std::string JsonKind(const Json& j);
bool BindFromJson(const Json& j, const LinkContext& ctx, std::shared_ptr<Binding>& out, std::string& error,
                  int dynamicArgs, ArgKind dynamicKind);
std::shared_ptr<Binding> RemapBinding(const Binding& b, const RemapTable& table);
template <typename T>
void RemapHandle(Handle<T>& h, const RemapTable& table) {
    // A reference to an object outside the copied subtree is not in the table and keeps pointing
    // at the original. The table is keyed by Object address, hence the cast before the lookup.
    if (T* t = h.get()) {
        auto it = table.find(static_cast<const Object*>(t));
        if (it != table.end()) h.Reset(dynamic_cast<T*>(it->second));
    }
}
template <typename T>
ArgKind KindOf() {
    using D = std::remove_cvref_t<T>;
    // bool has to be tested before the integral types, because it is one of them and would
    // otherwise be reported as Int.
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_convertible_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, Node*>) return ArgKind::Node;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
        return ArgKind::Component;
    else return ArgKind::None;
}
// Accepts the same types to which KindOf gives a kind other than None. Operation asserts it, and
// callback lists use it to decide whether a raised value can be passed on.
template <typename T>
constexpr bool kBindableArg = !std::is_same_v<std::remove_cvref_t<T>, void> &&
    (std::is_arithmetic_v<std::remove_cvref_t<T>> || std::is_enum_v<std::remove_cvref_t<T>> ||
     std::is_convertible_v<std::remove_cvref_t<T>, std::string_view> ||
     std::is_same_v<std::remove_cvref_t<T>, Node*> ||
     (std::is_pointer_v<std::remove_cvref_t<T>> &&
      std::is_base_of_v<Component, std::remove_pointer_t<std::remove_cvref_t<T>>>));
template <typename T>
Argument ToArgument(const T& v) {
    Argument a;
    using D = std::remove_cvref_t<T>;
    // The kind and the filled member follow the same order of tests, so they agree. An int 7 gives
    // kind Int with i = 7 and f = 7.0.
    a.kind = KindOf<D>();
    if constexpr (std::is_same_v<D, bool>) a.b = v;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) a.i = static_cast<int>(v), a.f = static_cast<float>(a.i);
    else if constexpr (std::is_floating_point_v<D>) a.f = static_cast<float>(v);
    else if constexpr (std::is_convertible_v<D, std::string_view>) a.s = std::string(std::string_view(v));
    else if constexpr (std::is_same_v<D, Node*>) a.node = v;
    else if constexpr (std::is_pointer_v<D>) a.component = v;
    return a;
}
template <typename T>
std::remove_cvref_t<T> FromArgument(const Argument& a) {
    using D = std::remove_cvref_t<T>;
    // Undoes the conversions that Fit allows: an Int argument of 5 reaches a float parameter as
    // 5.0, and a component reaches a Node* parameter as its node. A string_view parameter looks
    // into the argument itself, so the method must not keep it after the call.
    if constexpr (std::is_same_v<D, bool>) return a.b;
    else if constexpr (std::is_enum_v<D>) return static_cast<D>(a.i);
    else if constexpr (std::is_integral_v<D>) return static_cast<D>(a.kind == ArgKind::Float ? static_cast<int>(a.f) : a.i);
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(a.kind == ArgKind::Int ? static_cast<float>(a.i) : a.f);
    else if constexpr (std::is_convertible_v<D, std::string_view>) return D(a.s);
    else if constexpr (std::is_same_v<D, Node*>) return a.node.get() ? a.node.get() : (a.component ? a.component->nodePtr() : nullptr);
    else if constexpr (std::is_pointer_v<D>) {
        using C = std::remove_pointer_t<D>;
        // The referenced component is used if it has the wanted type; otherwise its node is
        // searched. Neither may succeed, so a bound method taking a component pointer has to
        // expect null.
        if (auto* c = dynamic_cast<C*>(a.component.get())) return c;
        if (Node* n = a.node.get()) return n->template GetComponent<C>();
        return nullptr;
    }
}
}  // namespace detail

template <typename M>
struct FieldTraits<M, std::enable_if_t<std::is_same_v<M, bool>>> {
    static bool Read(const Json& j, M& out, const LinkContext&, std::string& e) {
        if (j.is_boolean()) { out = j.get<bool>(); return true; }
        // Whole numbers count as flags: 0 is false, anything else true. Fractions such as 1.0 and
        // strings are refused.
        if (j.is_number_integer()) { out = j.get<long long>() != 0; return true; }
        e = "expected true or false, got " + detail::JsonKind(j);
        return false;
    }
    static void Remap(M&, const RemapTable&) {}
};

template <typename M>
struct FieldTraits<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static bool Read(const Json& j, M& out, const LinkContext&, std::string& e) {
        // Whole numbers only, and only those the field's type holds.
        using L = std::numeric_limits<M>;
        // The unsigned case comes first because is_number_integer is true for it as well, and a
        // value above the int64 range would change when read as signed.
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            // The std::cmp functions compare by value whatever the signedness. A 300 meant for an
            // 8-bit unsigned field is above 255 and is refused instead of wrapping to 44.
            if (std::cmp_greater(u, L::max())) { e = "an integer out of range for the field"; return false; }
            out = static_cast<M>(u);
            return true;
        }
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            // For an unsigned field the lowest value is 0, so -1 is refused here; an ordinary
            // comparison could turn it into a huge positive number.
            if (std::cmp_less(v, L::lowest()) || std::cmp_greater(v, L::max())) {
                e = "an integer out of range for the field";
                return false;
            }
            out = static_cast<M>(v);
            return true;
        }
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // Accepts 3.0 as 3 and lets 2.5 fall through to the error below. NaN fails this test,
            // while an infinity passes it and is stopped by the range check.
            if (d == std::trunc(d)) {
                // max + 1 is a power of two, so it is exact as a double even where max is not.
                if (d < static_cast<double>(L::lowest()) || d >= static_cast<double>(L::max()) + 1.0) {
                    e = "an integer out of range for the field";
                    return false;
                }
                out = static_cast<M>(d);
                return true;
            }
        }
        e = "expected an integer, got " + detail::JsonKind(j);
        return false;
    }
    static void Remap(M&, const RemapTable&) {}
};

template <typename M>
struct FieldTraits<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static bool Read(const Json& j, M& out, const LinkContext&, std::string& e) {
        if (j.is_number()) {
            const double d = j.get<double>();
            // The range is tested as a double before narrowing, so 1e39 in a float field gives an
            // error and not an infinity.
            if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<M>::max())) {
                out = static_cast<M>(d);
                return true;
            }
            e = "a number out of range for the field";
            return false;
        }
        e = "expected a number, got " + detail::JsonKind(j);
        return false;
    }
    static void Remap(M&, const RemapTable&) {}
};

template <typename M>
struct FieldTraits<M, std::enable_if_t<std::is_enum_v<M>>> {
    static bool Read(const Json& j, M& out, const LinkContext&, std::string& e) {
        // Looked up at each read, so an enum may be registered after the field that uses it, as
        // long as both come before the layout is read. Without registration, numbers still work
        // but names do not.
        const EnumInfo* info = detail::FindEnum(typeid(M));
        int v = 0;
        if (!detail::ReadEnum(info, j, v, e)) return false;
        out = static_cast<M>(v);
        return true;
    }
    static void Remap(M&, const RemapTable&) {}
};

template <>
struct FieldTraits<std::string> {
    static bool Read(const Json& j, std::string& out, const LinkContext&, std::string& e) {
        if (j.is_string()) { out = j.get<std::string>(); return true; }
        // Null clears the string, which lets a layout reset a default set in code.
        if (j.is_null()) { out.clear(); return true; }
        e = "expected a string, got " + detail::JsonKind(j);
        return false;
    }
    static void Remap(std::string&, const RemapTable&) {}
};

template <ResourceKind K>
struct FieldTraits<ResourcePath<K>> {
    static bool Read(const Json& j, ResourcePath<K>& out, const LinkContext& c, std::string& e) {
        // Only the text is stored. Whether a resource exists at that path is not checked while
        // reading.
        return FieldTraits<std::string>::Read(j, out.path, c, e);
    }
    static void Remap(ResourcePath<K>&, const RemapTable&) {}
};

bool ReadVec2(const Json& j, Vec2& out, std::string& e);
bool ReadVec3(const Json& j, Vec3& out, std::string& e);
bool ReadColor(const Json& j, Color& out, std::string& e);

template <>
struct FieldTraits<Vec2> {
    static bool Read(const Json& j, Vec2& out, const LinkContext&, std::string& e) { return ReadVec2(j, out, e); }
    static void Remap(Vec2&, const RemapTable&) {}
};
template <>
struct FieldTraits<Vec3> {
    static bool Read(const Json& j, Vec3& out, const LinkContext&, std::string& e) { return ReadVec3(j, out, e); }
    static void Remap(Vec3&, const RemapTable&) {}
};
template <>
struct FieldTraits<Color> {
    static bool Read(const Json& j, Color& out, const LinkContext&, std::string& e) { return ReadColor(j, out, e); }
    static void Remap(Color&, const RemapTable&) {}
};

template <>
struct FieldTraits<Handle<Node>> {
    static bool Read(const Json& j, Handle<Node>& out, const LinkContext& ctx, std::string& e) {
        bool isNull = false;
        Object* o = detail::ResolveRef(j, ctx, e, isNull);
        // Has to come before the test of the pointer: a JSON null also yields no object, but it
        // clears the field and is no error.
        if (isNull) { out.Reset(); return true; }
        if (!o) return false;
        if (auto* n = dynamic_cast<Node*>(o)) { out.Reset(n); return true; }
        // A reference to a component is taken to mean the node that owns it.
        if (auto* c = dynamic_cast<Component*>(o)) { out.Reset(c->nodePtr()); return true; }
        e = "reference is not a node";
        return false;
    }
    static void Remap(Handle<Node>& h, const RemapTable& t) { detail::RemapHandle(h, t); }
};

template <typename T>
struct FieldTraits<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Read(const Json& j, Handle<T>& out, const LinkContext& ctx, std::string& e) {
        bool isNull = false;
        Object* o = detail::ResolveRef(j, ctx, e, isNull);
        if (isNull) { out.Reset(); return true; }
        if (!o) return false;
        // Tried in order: the referenced object itself, then a component of the wanted type on the
        // referenced node, then one on the node of the referenced component. A reference to a node
        // is therefore enough for a component field.
        if (auto* t = dynamic_cast<T*>(o)) { out.Reset(t); return true; }
        Node* n = dynamic_cast<Node*>(o);
        if (!n) if (auto* c = dynamic_cast<Component*>(o)) n = c->nodePtr();
        if (n) {
            if (T* t = n->GetComponent<T>()) { out.Reset(t); return true; }
        }
        e = "reference has no component of the field's type";
        return false;
    }
    static void Remap(Handle<T>& h, const RemapTable& t) { detail::RemapHandle(h, t); }
};

template <typename... Args>
struct FieldTraits<CallbackList<Args...>> {
    using List = CallbackList<Args...>;
    // The binding goes into both the closure and the entry. The closure runs it; the entry's copy
    // lets CopyBound and Remap recognise layout entries and rebuild them.
    static typename List::Entry MakeEntry(std::shared_ptr<const Binding> b) {
        auto fn = [b](Args... args) {
            if constexpr (sizeof...(Args) == 1) {
                // Only one-argument lists can pass a value on. Lists with no argument or several
                // run the binding with its fixed argument and ignore what was raised.
                if (b->dynamic) {
                    if constexpr ((detail::kBindableArg<Args> && ...)) b->Invoke(detail::ToArgument(args)...);
                    return;
                }
            }
            ((void)args, ...);
            b->Invoke();
        };
        return List::Entry::Bound(fn, b);
    }
    static bool Read(const Json& j, List& out, const LinkContext& ctx, std::string& e) {
        if (j.is_null()) { out.Clear(); return true; }
        if (!j.is_array()) { e = "expected a list of bindings, got " + detail::JsonKind(j); return false; }
        // A layout's list replaces the entries already present; it does not add to them.
        out.Clear();
        // Stays None for lists with no or several arguments and for types that cannot be bound.
        // BindFromJson then never makes a dynamic binding, so MakeEntry has no value it cannot
        // convert.
        ArgKind dynamicKind = ArgKind::None;
        if constexpr (sizeof...(Args) == 1) {
            if constexpr ((detail::kBindableArg<Args> && ...)) dynamicKind = (detail::KindOf<Args>(), ...);
        }
        for (const auto& item : j) {
            std::shared_ptr<Binding> b;
            if (!detail::BindFromJson(item, ctx, b, e, static_cast<int>(sizeof...(Args)), dynamicKind)) return false;
            out.Add(MakeEntry(b));
        }
        return true;
    }
    // Copies carry only layout bindings; code-added entries are re-added by the copy itself.
    static void CopyBound(const List& src, List& dst) {
        // Cleared first, so entries that dst already had are not doubled by the ones copied over.
        dst.Clear();
        for (const auto& entry : src.entries())
            if (entry.binding()) dst.Add(entry);
    }
    static void Remap(List& list, const RemapTable& t) {
        // Builds a new entry because the old closure holds the old binding; swapping the binding
        // alone would still call the original target. Entries added by code have no binding and
        // are left alone.
        for (auto& entry : list.mutableEntries())
            if (entry.binding()) entry = MakeEntry(detail::RemapBinding(*entry.binding(), t));
    }
};

template <typename V>
struct FieldTraits<std::vector<V>> {
    static bool Read(const Json& j, std::vector<V>& out, const LinkContext& ctx, std::string& e) {
        if (j.is_null()) { out.clear(); return true; }
        if (!j.is_array()) { e = "expected a list, got " + detail::JsonKind(j); return false; }
        // Collected aside and moved over at the end, so a bad item leaves the field's previous
        // list as it was.
        std::vector<V> values;
        values.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            V v{};
            if (!FieldTraits<V>::Read(j[i], v, ctx, e)) {
                // The position is put in front at every level, so a nested list reports a path
                // such as "item 2: item 0: expected an integer, got a string".
                e = "item " + std::to_string(i) + ": " + e;
                return false;
            }
            values.push_back(std::move(v));
        }
        out = std::move(values);
        return true;
    }
    static void Remap(std::vector<V>& v, const RemapTable& t) {
        for (auto& item : v) FieldTraits<V>::Remap(item, t);
    }
};

template <typename M>
void CopyFieldValue(const M& src, M& dst) {
    // Detects at compile time whether the traits define their own copy, as callback lists do to
    // drop entries added by code. Other types are simply assigned.
    if constexpr (requires { FieldTraits<M>::CopyBound(src, dst); }) FieldTraits<M>::CopyBound(src, dst);
    else dst = src;
}

// ---------------------------------------------------------------- builder

template <typename T>
class TypeBuilder {
public:
    // The builder only appends to a record owned by the registry. Finish the chain before using
    // the type, since each added field or operation can move the earlier ones in memory.
    explicit TypeBuilder(TypeInfo* info) : _info(info) {}

    template <typename C, typename M>
    TypeBuilder& Field(std::string name, M C::*member) {
        // The member may come from a base class, so a type can expose an inherited field under a
        // name of its own.
        static_assert(std::is_base_of_v<C, T>, "field must belong to the type or its base");
        FieldInfo f;
        f.name = std::move(name);
        // The cast to T is unchecked, so the component has to be a T or derived from it. Looking
        // the field up through the component's own type ensures that.
        f.read = [member](Component& c, const Json& j, const LinkContext& ctx, std::string& e) {
            return FieldTraits<M>::Read(j, static_cast<T&>(c).*member, ctx, e);
        };
        f.copy = [member](const Component& s, Component& d) {
            CopyFieldValue(static_cast<const T&>(s).*member, static_cast<T&>(d).*member);
        };
        f.remap = [member](Component& c, const RemapTable& t) { FieldTraits<M>::Remap(static_cast<T&>(c).*member, t); };
        _info->fields.push_back(std::move(f));
        return *this;
    }

    // A field read and written through accessors (so a setter can react to the change).
    template <typename G, typename S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using V = std::remove_cvref_t<decltype((std::declval<const T&>().*getter)())>;
        FieldInfo f;
        f.name = std::move(name);
        // Starts from the current value and calls the setter only after a successful read, so a
        // bad value in the layout triggers no reaction.
        f.read = [getter, setter](Component& c, const Json& j, const LinkContext& ctx, std::string& e) {
            V v = (static_cast<const T&>(c).*getter)();
            if (!FieldTraits<V>::Read(j, v, ctx, e)) return false;
            (static_cast<T&>(c).*setter)(v);
            return true;
        };
        f.copy = [getter, setter](const Component& s, Component& d) {
            (static_cast<T&>(d).*setter)((static_cast<const T&>(s).*getter)());
        };
        // The setter runs even if no reference was changed, so it has to cope with being given the
        // value it already holds.
        f.remap = [getter, setter](Component& c, const RemapTable& t) {
            V v = (static_cast<const T&>(c).*getter)();
            FieldTraits<V>::Remap(v, t);
            (static_cast<T&>(c).*setter)(v);
        };
        _info->fields.push_back(std::move(f));
        return *this;
    }

    template <typename C>
    TypeBuilder& Operation(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        OperationInfo op;
        op.name = std::move(name);
        // Goes from Object to Component and then to T, without a check at either step. The
        // argument is ignored, which lets a dynamic binding fall back to such an operation.
        op.call = [method](Object& o, const Argument&) { (static_cast<T&>(static_cast<Component&>(o)).*method)(); };
        _info->operations.push_back(std::move(op));
        return *this;
    }

    // One name may be registered several times with different parameter types; Choose then picks
    // by the kind of the argument. An overloaded method needs a cast at the call to say which one
    // is meant.
    template <typename C, typename A>
    TypeBuilder& Operation(std::string name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(detail::kBindableArg<A>, "bound operations take an int, float, bool, string or reference");
        OperationInfo op;
        op.name = std::move(name);
        op.arg = detail::KindOf<A>();
        op.call = [method](Object& o, const Argument& a) {
            (static_cast<T&>(static_cast<Component&>(o)).*method)(detail::FromArgument<A>(a));
        };
        _info->operations.push_back(std::move(op));
        return *this;
    }

private:
    TypeInfo* _info;
};

// Owns the type and enum records that fields and bindings point to. The tables have no locking of
// their own, so registration must not run at the same time as lookups from another thread.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <typename T, typename Base = Component>
    TypeBuilder<T> Type(std::string name) {
        TypeInfo* info = Add(name, typeid(T), nullptr);
        // The base is looked up right away, so it has to be registered before the derived type.
        // Otherwise the link stays null and the inherited fields and operations are not found.
        info->base = (std::is_same_v<Base, Component>) ? nullptr : Find(typeid(Base));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->factory = [] { return std::unique_ptr<Component>(new T()); };
        else
            info->factory = nullptr;
        return TypeBuilder<T>(info);
    }

    template <typename E>
    void Enum(std::string name, std::vector<std::pair<std::string, int>> members) {
        // Registering the same enum again replaces its name and whole member list.
        _enums[typeid(E)] = EnumInfo{std::move(name), std::move(members)};
    }

    // Null for an unknown name, which BindFromJson reports as an unknown component type.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T>
    const TypeInfo* Of() const { return Find(typeid(T)); }
    const EnumInfo* FindEnum(std::type_index type) const;
    std::vector<const TypeInfo*> AllTypes() const;

    // Operations every node offers to bindings ("SetActive").
    const std::vector<OperationInfo>& nodeOperations() const { return _nodeOperations; }

private:
    // Private, so Instance() is the way to get a registry and all registrations end up in the same
    // tables.
    TypeRegistry();
    TypeInfo* Add(const std::string& name, std::type_index type, const TypeInfo*);
    // The unique_ptr keeps each TypeInfo at a fixed address as the map grows, which _byType and
    // the base links rely on. std::less<> allows lookup by string_view without building a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _byName;
    // Points at records owned by _byName, so the two maps have to be updated together, as Add
    // does.
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::type_index, EnumInfo> _enums;
    // Filled only by the constructor, so pointers that bindings hold into it stay valid as long as
    // the registry lives.
    std::vector<OperationInfo> _nodeOperations;
};

}  // namespace platform

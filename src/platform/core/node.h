// Node: one object of the scene tree — name, tag, active flag, ordered children, a screen
// rectangle and the components it carries. Nodes own their children and components;
// destruction is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {

class Component;
class Engine;
struct TypeInfo;

// The screen rectangle of a node, in canvas units (origin bottom-left, y up). Anchors are
// fractions of the parent's rectangle; the pivot is a fraction of the node's own.
struct ScreenRect {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    float positionZ = 0;
    float rotation = 0;  // degrees about z, counter-clockwise
    Vec3 scale{1, 1, 1};
};

// Rectangle in the node's own space, relative to its pivot.
struct LocalRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Bumped by every change that can alter which components run (structure, active flags,
// components added or removed); the engine reuses its list of components while it holds.
std::uint64_t& TreeVersion();

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // ---- identity
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // ---- active state
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    // Switching a node on runs the creation step of components seeing the tree for the first time.
    void SetActive(bool active);

    // ---- paused game time
    // A paused node stops game time for its subtree: its components get no frame or physics
    // steps, and their routines, delayed calls, tweens and animations wait, then go on with
    // the time they had left once it is unpaused. Creation and first-frame steps, pointer
    // events and application events still arrive; everything outside the subtree runs on.
    void SetPaused(bool paused);
    bool pausedSelf() const { return _pausedSelf; }
    bool pausedInHierarchy() const;
    // Whether any node is paused at all (the engine skips its checks when none is).
    static bool anyPaused();

    // ---- tree
    Node* parent() const { return _parent; }
    std::size_t childCount() const { return _children.size(); }
    Node* child(std::size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    // Finds a descendant by a "/"-separated path of names ("Panel/Button"); empty path = this.
    Node* Find(std::string_view path) const;
    // Slash-separated names from the root of the tree (excluding the engine's invisible roots).
    std::string Path() const;
    Node* Root();
    // The layout file the node was loaded from: its own (set on a layout's roots) or its
    // nearest ancestor's; empty for nodes made in code.
    const std::string& sourceFile() const;
    void SetSourceFile(std::string file) { _source = std::move(file); }
    bool IsDescendantOf(const Node* ancestor) const;

    Node* AddChild(std::unique_ptr<Node> child);
    Node* CreateChild(std::string name);
    // Moves this node under newParent at the end (or index); keeps its local rectangle values.
    // Keeping the world position instead is SetParentKeepWorld.
    void SetParent(Node* newParent, int index = -1);
    void SetParentKeepWorld(Node* newParent);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // ---- components
    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // By registered type name (with base types).
    Component* GetComponent(const TypeInfo* type) const;

    // ---- destruction (deferred to the end of the frame)
    void Destroy();
    bool isDestroying() const { return _destroying; }
    // Survives scene loads (moves the node's root under the engine's persistent root).
    void KeepAcrossScenes();

    // ---- screen rectangle
    ScreenRect& rectData() { return _rect; }
    const ScreenRect& rectData() const { return _rect; }
    void SetRectData(const ScreenRect& r) { _rect = r; }
    Vec2 anchoredPosition() const { return _rect.anchoredPosition; }
    void SetAnchoredPosition(Vec2 p) { _rect.anchoredPosition = p; }
    Vec2 sizeDelta() const { return _rect.sizeDelta; }
    void SetSizeDelta(Vec2 s) { _rect.sizeDelta = s; }
    void SetAnchors(Vec2 min, Vec2 max) { _rect.anchorMin = min; _rect.anchorMax = max; }
    void SetPivot(Vec2 p) { _rect.pivot = p; }
    float rotation() const { return _rect.rotation; }
    void SetRotation(float degrees) { _rect.rotation = degrees; }
    Vec3 localScale() const { return _rect.scale; }
    void SetLocalScale(Vec3 s) { _rect.scale = s; }

    // The node's rectangle relative to its pivot (width and height resolved from anchors).
    LocalRect rect() const;
    Vec2 size() const { return rect().size(); }
    // Pivot position in the parent's space (relative to the parent's pivot).
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    // Pivot position in canvas units.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // Own space -> canvas.
    Affine localToWorld() const;
    // Own space -> parent space.
    Affine localToParent() const;
    Vec2 WorldToLocal(Vec2 world) const { return localToWorld().Inverse().Apply(world); }
    // Centre of the rectangle in canvas units.
    Vec2 worldCenter() const { return localToWorld().Apply(rect().center()); }
    float lossyRotation() const;

    Engine* engine() const { return _engine; }

    // Internal: used by the engine and layouts.
    void SetEngineRecursive(Engine* engine);
    bool created() const { return _created; }
    void MarkInvisibleRoot() { _invisibleRoot = true; }
    bool isInvisibleRoot() const { return _invisibleRoot; }
    // Runs creation steps of components in this subtree that are active and not yet created.
    void RunCreation();
    std::unique_ptr<Node> DetachFromParent();
    void DestroyNow();

private:
    friend class Engine;
    void CollectActiveComponents(std::vector<Component*>& out);

    std::string _name;
    std::string _source;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _created = false;
    bool _destroying = false;
    bool _invisibleRoot = false;
    bool _pausedSelf = false;
    Node* _parent = nullptr;
    Engine* _engine = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    ScreenRect _rect;
};

}  // namespace platform

#include "platform/core/component.h"

namespace platform {

template <typename T>
T* Node::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
    return out;
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : _children) {
        if (!includeInactive && !ch->activeSelf()) continue;
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf()) return out;
    auto mine = GetComponents<T>();
    out.insert(out.end(), mine.begin(), mine.end());
    for (auto& ch : _children) {
        auto sub = ch->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n && !n->_invisibleRoot; n = n->_parent)
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

// Component T on child index of node (null when either is missing): layouts that name a
// panel's parts by their place.
template <typename T>
T* OnChild(const Node* node, std::size_t index) {
    Node* child = node ? node->child(index) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace platform

/*
 * Implements the scene tree: parents own their children and components through unique_ptr, and
 * active state, pausing, rectangles and world transforms are worked out by walking up the parent
 * chain on demand. A subtree counts as live only when that chain reaches an invisible root, so it
 * can be built detached and its creation steps run once it is attached. Structural changes and
 * switches of active or paused state bump one shared version counter. Destruction goes through the
 * engine's queue, and the engine pointer is pushed down the subtree on attachment.
 */
#include "platform/core/node.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

std::uint64_t& TreeVersion() {
    static std::uint64_t version = 0;
    return version;
}

namespace {
int g_pausedNodes = 0;
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // A paused node that dies must leave the count, or pausedInHierarchy would lose its shortcut
    // for good and anyPaused would stay true.
    if (_pausedSelf) --g_pausedNodes;
    // Children and components go first, while this node is still whole.
    _children.clear();
    _components.clear();
}

// The flag of each node on the way up must be set, the invisible root's own included, because it
// is tested before the root check.
bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_activeSelf) return false;
        if (n->_invisibleRoot) return true;
    }
    return false;  // detached subtrees are not part of any scene yet
}

void Node::SetPaused(bool paused) {
    // Repeated calls with the same value must not reach the counter, which has to equal the number
    // of nodes whose own flag is set.
    if (_pausedSelf == paused) return;
    _pausedSelf = paused;
    g_pausedNodes += paused ? 1 : -1;
    ++TreeVersion();  // the engine's list of what runs this frame changes with it
}

bool Node::pausedInHierarchy() const {
    // With no paused node anywhere, the walk up the parents is skipped.
    if (g_pausedNodes == 0) return false;
    for (const Node* n = this; n; n = n->_parent)
        if (n->_pausedSelf) return true;
    return false;
}

bool Node::anyPaused() { return g_pausedNodes > 0; }

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ++TreeVersion();
    if (active) {
        // Under an inactive ancestor nothing runs yet; RunCreation gets here later, when that
        // ancestor is switched on.
        if (activeInHierarchy()) RunCreation();
    } else if (_engine) {
        // Routines stop when their node is switched off.
        std::vector<Component*> comps;
        CollectActiveComponents(comps);  // collects ignoring the flag just cleared for this node
        for (Component* c : comps) _engine->StopRoutines(*c);
    }
}

void Node::CollectActiveComponents(std::vector<Component*>& out) {
    for (auto& c : _components) out.push_back(c.get());
    for (auto& ch : _children)
        if (ch->_activeSelf) ch->CollectActiveComponents(out);
}

// Can be run again over the same subtree: the _created flag on each component lets OnCreate
// through once, so reactivation only creates what was added or skipped before. A node's components
// come before its children.
void Node::RunCreation() {
    if (!_activeSelf) return;
    _created = true;
    // Indexes with a fresh size() check, not iterators, because OnCreate may add components or
    // children and reallocate the vector.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (!c->_created && !c->_destroying) {
            // Set before the call, so that a nested RunCreation started from OnCreate does not
            // create this component twice.
            c->_created = true;
            c->OnCreate();
        }
        if (!_activeSelf) return;  // a creation step may switch its own node off
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Node* ch = _children[i].get();
        if (ch->_activeSelf && !ch->_destroying) ch->RunCreation();
        if (!_activeSelf) return;
    }
}

// Walks one name per step from this node, taking the first child with that name that is not being
// destroyed. Empty parts are skipped, so "A//B/" finds the same node as "A/B", and an empty path
// returns this node itself.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& ch : n->_children)
            if (ch->_name == part && !ch->_destroying) { next = ch.get(); break; }
        if (!next) return nullptr;
        n = next;
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n && !n->_invisibleRoot; n = n->_parent) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->_name;
    }
    return out;
}

Node* Node::Root() {
    Node* n = this;
    while (n->_parent && !n->_parent->_invisibleRoot) n = n->_parent;
    return n;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

void Node::SetEngineRecursive(Engine* engine) {
    _engine = engine;
    for (auto& ch : _children) ch->SetEngineRecursive(engine);
}

// The nearest source up the chain wins, so nodes without their own report that of the ancestor
// they came with.
const std::string& Node::sourceFile() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_source.empty()) return n->_source;
    static const std::string none;
    return none;
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->_parent = this;
    // The engine must be in place throughout the subtree before RunCreation below, since creation
    // steps may use it.
    raw->SetEngineRecursive(_engine);
    ++TreeVersion();
    _children.push_back(std::move(child));
    if (raw->activeInHierarchy()) raw->RunCreation();
    return raw;
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

// Hands ownership to the caller; dropping the result deletes the subtree. The engine pointer stays
// set until AddChild replaces it.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (!_parent) return nullptr;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    ++TreeVersion();
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* newParent, int index) {
    if (!newParent || newParent == _parent) {
        if (newParent == _parent && index >= 0) SetSiblingIndex(index);
        return;
    }
    // IsDescendantOf also counts the node itself, so this refuses a node as its own parent too.
    if (newParent->IsDescendantOf(this)) {
        Log::Warning("Cannot move node \"" + _name + "\" under its own descendant");
        return;
    }
    auto self = DetachFromParent();
    // A node without a parent is owned elsewhere, so there is no pointer to hand over; such a node
    // has to be attached with AddChild.
    if (!self) return;
    Node* raw = newParent->AddChild(std::move(self));
    // AddChild appends and may run creation steps first, so these still see the node as the last
    // sibling.
    if (index >= 0) raw->SetSiblingIndex(index);
}

void Node::SetParentKeepWorld(Node* newParent) {
    if (!newParent) return;
    // World values are read before the move, because both depend on the old parent chain. Scale is
    // not adjusted.
    Vec3 world = position();
    float worldRotation = lossyRotation();
    SetParent(newParent);
    SetRotation(worldRotation - newParent->lossyRotation());
    SetPosition(world);
}

int Node::siblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    int from = siblingIndex();
    // The target is the final position: moving A to 2 in [A, B, C] leaves [B, C] after the erase,
    // and inserting at 2 gives [B, C, A].
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    ++TreeVersion();
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_node = this;
    _components.push_back(std::move(component));
    ++TreeVersion();
    // If the node's creation has not started, the component waits for RunCreation. If it has, even
    // when this is called from a sibling's OnCreate, it is created here and the running loop then
    // skips it.
    if (activeInHierarchy() && _created) {
        raw->_created = true;
        raw->OnCreate();
    }
    return raw;
}

Component* Node::GetComponent(const TypeInfo* type) const {
    if (!type) return nullptr;
    for (auto& c : _components)
        if (const TypeInfo* t = c->type(); t && t->IsA(type) && !c->isDestroying()) return c.get();
    return nullptr;
}

void Node::Destroy() {
    if (_destroying || _invisibleRoot) return;
    if (_engine) _engine->QueueDestroy(*this);
    else Log::Warning("Destroy of node \"" + _name + "\" outside an engine");
}

void Node::DestroyNow() {
    if (_engine) {
        _engine->QueueDestroy(*this);
        _engine->FlushDestroyed();
    }
}

void Node::KeepAcrossScenes() {
    if (!_engine) return;
    Node* root = Root();
    if (root != this) Log::Warning("Only a root node survives scene loads; keeping \"" + root->_name + "\"");
    if (root->_parent != &_engine->persistentRoot()) root->SetParent(&_engine->persistentRoot());
}

// ---------------------------------------------------------------- rectangles

namespace {

Vec2 ParentSize(const Node& n) {
    const Node* p = n.parent();
    if (!p) return n.engine() ? n.engine()->canvasSize() : Vec2{1080, 1920};
    return p->rect().size();
}

}  // namespace

// Size is the anchor span of the parent plus sizeDelta, with the origin at the pivot. Under a
// parent 1080 wide, anchors 0 to 1 and a sizeDelta.x of -80 give w = 1000, and a pivot of 0.5 puts
// the left edge at -500.
LocalRect Node::rect() const {
    if (_invisibleRoot) {
        Vec2 c = _engine ? _engine->canvasSize() : Vec2{1080, 1920};
        return {0, 0, c.x, c.y};
    }
    Vec2 ps = ParentSize(*this);
    float w = (_rect.anchorMax.x - _rect.anchorMin.x) * ps.x + _rect.sizeDelta.x;
    float h = (_rect.anchorMax.y - _rect.anchorMin.y) * ps.y + _rect.sizeDelta.y;
    return {-_rect.pivot.x * w, -_rect.pivot.y * h, w, h};
}

Vec3 Node::localPosition() const {
    if (_invisibleRoot || !_parent) return {_rect.anchoredPosition.x, _rect.anchoredPosition.y, _rect.positionZ};
    LocalRect pr = _parent->rect();
    // Reference point: the anchor box, interpolated at this node's pivot.
    Vec2 amin{pr.x + _rect.anchorMin.x * pr.width, pr.y + _rect.anchorMin.y * pr.height};
    Vec2 amax{pr.x + _rect.anchorMax.x * pr.width, pr.y + _rect.anchorMax.y * pr.height};
    // With a parent rectangle from -540 to 540, anchors 0 to 1 and pivot 0.5, the reference is 0,
    // so an anchoredPosition.x of 20 gives a local x of 20.
    Vec2 ref{Lerp(amin.x, amax.x, _rect.pivot.x), Lerp(amin.y, amax.y, _rect.pivot.y)};
    Vec2 p = ref + _rect.anchoredPosition;
    return {p.x, p.y, _rect.positionZ};
}

void Node::SetLocalPosition(Vec3 p) {
    Vec3 current = localPosition();
    // The reference point does not depend on anchoredPosition, so shifting by the difference lands
    // exactly on p without solving for the anchors.
    _rect.anchoredPosition += Vec2{p.x - current.x, p.y - current.y};
    _rect.positionZ = p.z;
}

Affine Node::localToParent() const {
    Vec3 lp = localPosition();
    return Affine::Translate(lp.x, lp.y) * Affine::Rotate(_rect.rotation) * Affine::Scale(_rect.scale.x, _rect.scale.y);
}

Affine Node::localToWorld() const {
    if (_invisibleRoot || !_parent) return _invisibleRoot ? Affine{} : localToParent();
    return _parent->localToWorld() * localToParent();
}

Vec3 Node::position() const {
    Vec2 p = localToWorld().Apply({0, 0});
    float z = 0;
    // Depth is summed separately, since the 2D transform does not carry it; parent scale and
    // rotation leave it unchanged.
    for (const Node* n = this; n && !n->_invisibleRoot; n = n->_parent) z += n->_rect.positionZ;
    return {p.x, p.y, z};
}

void Node::SetPosition(Vec3 p) {
    if (!_parent || _parent->_invisibleRoot) {
        SetLocalPosition(p);
        return;
    }
    // Takes the world point back into the parent's space; the parent's summed depth is subtracted
    // to mirror how position() adds it.
    Vec2 inParent = _parent->localToWorld().Inverse().Apply(p.xy());
    float parentZ = _parent->position().z;
    SetLocalPosition({inParent.x, inParent.y, p.z - parentZ});
}

// Plain sum of the angles up the chain; scale, including a mirrored one, is not considered.
float Node::lossyRotation() const {
    float r = 0;
    for (const Node* n = this; n && !n->_invisibleRoot; n = n->_parent) r += n->_rect.rotation;
    return r;
}

}  // namespace platform

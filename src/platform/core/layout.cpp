/*
 * Turns JSON layouts into trees of nodes and components. Load parses a resource once and keeps the
 * outcome; BuildInto hands the document to a Builder, which creates nodes depth first and runs a
 * nested Builder for each instance. Component fields and overrides are set aside until the
 * document's nodes exist, so a field may refer to an id that comes later in the file. Nested
 * builders share the instance stack and the node budget. A problem is logged and added to the
 * result's errors, and building goes on with what remains.
 */
#include "platform/core/layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/bounded_read.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"

namespace platform {

namespace {

// Has three states: not found; found with doc set; found with doc null and the reason in
// syntaxError. Users test found first, then doc.
struct ParsedFile {
    bool found = false;
    std::string label;
    std::shared_ptr<const Json> doc;
    std::string syntaxError;
};

// A std::map keeps references to its entries valid when others are added. Load returns such
// references, and an outer layout is still being read while its instances load more files. The
// transparent comparison allows lookup by string_view.
std::map<std::string, ParsedFile, std::less<>>& Cache() {
    static std::map<std::string, ParsedFile, std::less<>> cache;
    return cache;
}

// Limits of one layout: its file, its JSON nesting and its nodes (instances included) and
// how deep they nest. Shipped scenes stay far below them; a file past them is refused.
constexpr ReadLimits kLayoutLimits{std::size_t{4} << 20, 256};
constexpr int kMaxNodes = 20000;
constexpr int kMaxNodeDepth = 100;

ParsedFile ParsePath(const std::filesystem::path& file, std::string label) {
    ParsedFile p;
    p.label = std::move(label);
    std::error_code ec;
    // With the error_code form, a failing file system query counts as a missing file instead of
    // throwing.
    if (!std::filesystem::exists(file, ec)) return p;
    p.found = true;
    std::string error;
    auto text = ReadRegularFile(file, kLayoutLimits.maxBytes, error);
    if (!text) {
        p.syntaxError = "cannot read the file: " + error;
        return p;
    }
    if (auto doc = ParseJson(*text, "JSON syntax error", error, kLayoutLimits)) {
        p.doc = std::make_shared<const Json>(std::move(*doc));
    } else {
        p.syntaxError = error;
    }
    return p;
}

const ParsedFile& Load(std::string_view resourcePath) {
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end()) return it->second;
    auto file = Resources::Find(resourcePath, {".json"});
    ParsedFile p;
    p.label = std::string(resourcePath);
    if (!file.empty()) p = ParsePath(file, std::string(resourcePath));
    // A miss is stored as well, so a file created after the first lookup stays unseen until
    // ClearCache.
    return cache.emplace(std::string(resourcePath), std::move(p)).first->second;
}

// Ids of one file; an instance's ids are visible to the file that holds it as "instanceId/innerId".
class IdTable : public LinkContext {
public:
    Object* Resolve(std::string_view id) const override {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }
    std::map<std::string, Object*, std::less<>> ids;
};

// Points into the parsed document, which has to stay alive until ApplyFields has run. The path is
// kept as text for error messages.
struct PendingFields {
    Component* component;
    const Json* fields;
    std::string nodePath;
};

// What a whole layout may still build, shared by the builders of its instances.
struct Budget {
    int nodes = 0;
    // Set with the first refusal, so a layout past a limit logs one line and not one for each node
    // it drops.
    bool reported = false;
};

class Builder {
public:
    // The errors, stack and budget belong to the caller and must outlive the builder. The depth is
    // the level at which an instance sits in the outer tree, so nesting is counted across files.
    Builder(std::string label, std::vector<std::string>& errors, std::vector<std::string>& stack, Budget& budget,
            int depth = 0)
        : _label(std::move(label)), _errors(errors), _stack(stack), _budget(budget), _baseDepth(depth) {}

    std::vector<std::unique_ptr<Node>> BuildDocument(const Json& doc) {
        std::vector<std::unique_ptr<Node>> roots;
        if (!doc.is_object()) {
            Error("", "", "the file must hold an object with \"root\" or \"nodes\"");
            return roots;
        }
        // When a file has both keys, "root" is used and "nodes" is ignored.
        if (doc.contains("root")) {
            if (auto n = BuildNode(doc["root"], "", _baseDepth)) roots.push_back(std::move(n));
        } else if (doc.contains("nodes") && doc["nodes"].is_array()) {
            for (const auto& j : doc["nodes"])
                if (auto n = BuildNode(j, "", _baseDepth)) roots.push_back(std::move(n));
        } else {
            Error("", "", "the file must hold \"root\" or a list \"nodes\"");
        }
        // Fields come before overrides, so an override wins over the value it replaces. A nested
        // builder has finished both before the outer one starts on its own, which gives the
        // outermost file the last word.
        ApplyFields();
        ApplyOverrides();
        return roots;
    }

    IdTable& ids() { return _ids; }

private:
    // The parts left empty are dropped. A full line reads: Layout Scenes/Main: node "Menu/Title":
    // field "size": message.
    void Error(const std::string& nodePath, const std::string& field, const std::string& message) {
        std::string line = "Layout " + _label;
        if (!nodePath.empty()) line += ": node \"" + nodePath + "\"";
        if (!field.empty()) line += ": field \"" + field + "\"";
        line += ": " + message;
        Log::Error(line);
        _errors.push_back(line);
    }

    void AddId(const Json& j, Object* o, const std::string& nodePath) {
        if (!j.contains("id")) return;
        if (!j["id"].is_string()) { Error(nodePath, "id", "an id must be a string"); return; }
        std::string id = j["id"].get<std::string>();
        // emplace does not replace, so the first holder of an id keeps it and references go there.
        if (!_ids.ids.emplace(id, o).second) Error(nodePath, "id", "duplicate id \"" + id + "\"");
    }

    void ReadRect(const Json& r, Node& n, const std::string& path) {
        if (!r.is_object()) { Error(path, "rect", "expected an object"); return; }
        // Starts from the node's present rectangle, so an override changes just the keys it names.
        // Order matters below: the preset is read first, explicit anchors can then replace it, and
        // offsets are worked out last from the position, size and pivot read before them.
        ScreenRect rect = n.rectData();
        std::string e;
        if (r.contains("anchors")) {
            static const std::map<std::string, std::pair<Vec2, Vec2>> presets = {
                {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"stretch", {{0, 0}, {1, 1}}},
                {"top", {{0.5f, 1}, {0.5f, 1}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},
                {"left", {{0, 0.5f}, {0, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
                {"top-left", {{0, 1}, {0, 1}}}, {"top-right", {{1, 1}, {1, 1}}},
                {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
                {"top-stretch", {{0, 1}, {1, 1}}}, {"bottom-stretch", {{0, 0}, {1, 0}}},
                {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}}, {"left-stretch", {{0, 0}, {0, 1}}},
                {"right-stretch", {{1, 0}, {1, 1}}}, {"center-stretch", {{0.5f, 0}, {0.5f, 1}}}};
            const Json& a = r["anchors"];
            auto it = a.is_string() ? presets.find(a.get<std::string>()) : presets.end();
            if (it == presets.end()) Error(path, "rect.anchors", "unknown anchor preset");
            else {
                rect.anchorMin = it->second.first;
                rect.anchorMax = it->second.second;
                // A stretched axis without an explicit size gets a sizeDelta of 0, so the node
                // spans its anchors exactly. For "top-stretch" the x anchors are 0 and 1, so x is
                // cleared, while y has both at 1 and keeps its size.
                if (it->first.find("stretch") != std::string::npos && !r.contains("size")) {
                    if (rect.anchorMin.x != rect.anchorMax.x) rect.sizeDelta.x = 0;
                    if (rect.anchorMin.y != rect.anchorMax.y) rect.sizeDelta.y = 0;
                }
            }
        }
        auto vec = [&](const char* key, Vec2& out) {
            if (r.contains(key) && !ReadVec2(r[key], out, e)) Error(path, std::string("rect.") + key, e);
        };
        vec("anchorMin", rect.anchorMin);
        vec("anchorMax", rect.anchorMax);
        vec("pivot", rect.pivot);
        vec("pos", rect.anchoredPosition);
        vec("size", rect.sizeDelta);
        if (r.contains("offsetMin") || r.contains("offsetMax")) {
            // Turns position and size into corner offsets, so that a file giving one corner keeps
            // the other. With position (0, 0), size (100, 40) and a centred pivot the corners are
            // (-50, -20) and (50, 20). An offsetMin of (10, 10) then gives size (40, 10) and
            // position (30, 15).
            Vec2 omin = rect.anchoredPosition - Vec2{rect.sizeDelta.x * rect.pivot.x, rect.sizeDelta.y * rect.pivot.y};
            Vec2 omax = rect.anchoredPosition + Vec2{rect.sizeDelta.x * (1 - rect.pivot.x), rect.sizeDelta.y * (1 - rect.pivot.y)};
            vec("offsetMin", omin);
            vec("offsetMax", omax);
            rect.sizeDelta = omax - omin;
            rect.anchoredPosition = omin + Vec2{rect.sizeDelta.x * rect.pivot.x, rect.sizeDelta.y * rect.pivot.y};
        }
        auto number = [&](const char* key, float& out) {
            if (!r.contains(key)) return;
            if (!r[key].is_number()) Error(path, std::string("rect.") + key, "expected a number");
            else if (!JsonToFloat(r[key], out)) Error(path, std::string("rect.") + key, "a number out of range");
        };
        number("z", rect.positionZ);
        number("rotation", rect.rotation);
        // A single number scales x and y and sets z to 1. A list of two numbers also gets z 1.
        if (r.contains("scale")) {
            if (r["scale"].is_number()) {
                float s = 1;
                if (JsonToFloat(r["scale"], s)) rect.scale = {s, s, 1};
                else Error(path, "rect.scale", "a number out of range");
            } else if (!ReadVec3(r["scale"], rect.scale, e)) Error(path, "rect.scale", e);
            else if (r["scale"].is_array() && r["scale"].size() == 2) rect.scale.z = 1;
        }
        static const std::set<std::string> known = {"anchors", "anchorMin", "anchorMax", "pivot", "pos", "size",
                                                    "offsetMin", "offsetMax", "z", "rotation", "scale"};
        // An unknown key is reported, but the known ones still take effect.
        for (auto& [k, v] : r.items())
            if (!known.count(k)) Error(path, "rect." + k, "unknown rectangle field");
        n.SetRectData(rect);
    }

    // Serves both a node's own entry and the items of an override list, so a missing key leaves
    // the present value alone.
    void ApplyNodeProperties(const Json& j, Node& n, const std::string& path) {
        if (j.contains("name")) {
            if (j["name"].is_string()) n.SetName(j["name"].get<std::string>());
            else Error(path, "name", "expected a string");
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string()) n.SetTag(j["tag"].get<std::string>());
            else Error(path, "tag", "expected a string");
        }
        if (j.contains("active")) {
            if (j["active"].is_boolean()) n.SetActive(j["active"].get<bool>());
            else Error(path, "active", "expected true or false");
        }
        if (j.contains("rect")) ReadRect(j["rect"], n, path);
    }

    std::unique_ptr<Node> BuildNode(const Json& j, const std::string& parentPath, int depth) {
        if (!j.is_object()) {
            Error(parentPath, "", "a node must be an object");
            return nullptr;
        }
        // Checked before counting, so the 20000th node still passes and levels 0 to 99 are
        // allowed. A refused node returns null, and the callers then leave it out with its whole
        // subtree.
        if (_budget.nodes >= kMaxNodes || depth >= kMaxNodeDepth) {
            if (!_budget.reported) {
                Error(parentPath, "", _budget.nodes >= kMaxNodes
                                          ? "more than " + std::to_string(kMaxNodes) + " nodes (instances included)"
                                          : "nodes nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
            }
            _budget.reported = true;
            return nullptr;
        }
        // An entry with "instance" counts here and its inner root counts again in the nested
        // builder, so an instance costs one more than the nodes it adds.
        ++_budget.nodes;
        const auto nameIt = j.find("name");
        // The fallback name serves the error paths as well. An instance without a "name" is
        // reported as "Node" although it keeps the name of its inner root.
        std::string name = nameIt != j.end() && nameIt->is_string() ? nameIt->get<std::string>() : "Node";
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        std::unique_ptr<Node> node;
        if (j.contains("instance")) {
            // Gives the inner file's root itself, without a wrapper node. The properties,
            // components and children of this entry are then added on top of what the inner file
            // built.
            node = BuildInstance(j, path, depth);
            if (!node) return nullptr;
        } else {
            node = std::make_unique<Node>(name);
        }
        ApplyNodeProperties(j, *node, path);
        AddId(j, node.get(), path);

        static const std::set<std::string> known = {"name", "id", "tag", "active", "rect", "components",
                                                    "children", "instance", "overrides", "comment"};
        for (auto& [k, v] : j.items())
            if (!known.count(k)) Error(path, k, "unknown node field");

        if (j.contains("components")) {
            if (!j["components"].is_array()) Error(path, "components", "expected a list");
            else
                for (const auto& cj : j["components"]) BuildComponent(cj, *node, path);
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) Error(path, "children", "expected a list");
            else
                for (const auto& ch : j["children"])
                    if (auto c = BuildNode(ch, path, depth + 1)) node->AddChild(std::move(c));
        }
        // The raw pointer stays good when the unique_ptr is moved into its parent, as the node
        // itself does not move.
        if (j.contains("overrides")) _overrides.push_back({node.get(), &j["overrides"], path});
        return node;
    }

    std::unique_ptr<Node> BuildInstance(const Json& j, const std::string& path, int depth) {
        if (!j["instance"].is_string()) {
            Error(path, "instance", "expected a resource path");
            return nullptr;
        }
        std::string target = j["instance"].get<std::string>();
        // The stack holds the layouts now being built, so a target already on it would recurse
        // without end, as when A holds B and B holds A. The size test also ends chains without a
        // repeat, after 16 nested instances.
        if (std::find(_stack.begin(), _stack.end(), target) != _stack.end() || _stack.size() > 16) {
            Error(path, "instance", "\"" + target + "\" includes itself");
            return nullptr;
        }
        const ParsedFile& file = Load(target);
        if (!file.found) {
            Error(path, "instance", "no layout \"" + target + "\"");
            return nullptr;
        }
        if (!file.doc) {
            Error(path, "instance", "\"" + target + "\": " + file.syntaxError);
            return nullptr;
        }
        if (!file.doc->is_object() || !file.doc->contains("root")) {
            Error(path, "instance", "\"" + target + "\" has no single \"root\"");
            return nullptr;
        }
        // On the stack just while its own content is built, so the same layout may be used several
        // times side by side.
        _stack.push_back(target);
        std::vector<std::string> innerErrors;
        // The inner builder has its own id table, so two instances of one layout do not clash over
        // ids.
        Builder inner(target, innerErrors, _stack, _budget, depth);
        auto roots = inner.BuildDocument(*file.doc);
        _stack.pop_back();
        // The inner builder has logged these already; here they just join the outer list.
        for (auto& e : innerErrors) _errors.push_back(e);
        if (roots.empty()) return nullptr;
        if (j.contains("id") && j["id"].is_string()) {
            // An instance with id "hud" whose file has an id "score" makes it known here as
            // "hud/score", and one level further out as "menu/hud/score". Without an id on the
            // instance, its inner ids stay out of reach of this file.
            std::string prefix = j["id"].get<std::string>() + "/";
            for (auto& [id, o] : inner.ids().ids) _ids.ids.emplace(prefix + id, o);
        }
        return std::move(roots.front());
    }

    void BuildComponent(const Json& cj, Node& node, const std::string& path) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            Error(path, "components", "a component needs a \"type\"");
            return;
        }
        std::string typeName = cj["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) {
            Error(path, "", "unknown component type \"" + typeName + "\"");
            return;
        }
        if (!type->factory) {
            Error(path, "", "component type \"" + typeName + "\" cannot be created (abstract)");
            return;
        }
        // Attached now and filled later: the component must exist for its id to be registered
        // before any field refers to it.
        Component* c = node.AttachComponent(type->factory());
        if (cj.contains("enabled")) {
            if (cj["enabled"].is_boolean()) c->SetEnabled(cj["enabled"].get<bool>());
            else Error(path, typeName + ".enabled", "expected true or false");
        }
        AddId(cj, c, path);
        static const std::set<std::string> known = {"type", "id", "enabled", "fields", "comment"};
        for (auto& [k, v] : cj.items())
            if (!known.count(k)) Error(path, typeName + "." + k, "unknown component entry (fields go in \"fields\")");
        if (cj.contains("fields")) {
            if (!cj["fields"].is_object()) Error(path, typeName, "\"fields\" must be an object");
            else _pending.push_back({c, &cj["fields"], path});
        }
    }

    void ApplyFieldsOf(Component& c, const Json& fields, const std::string& path) {
        const TypeInfo* type = c.type();
        for (auto& [name, value] : fields.items()) {
            // A bad field is reported and skipped, and the others are still applied. References
            // resolve through this builder's ids, so an override uses the ids of the file it is
            // written in, not those of the instance's file.
            const FieldInfo* f = type->FindField(name);
            if (!f) {
                Error(path, name, "\"" + type->name + "\" has no field \"" + name + "\"");
                continue;
            }
            std::string e;
            if (!f->read(c, value, _ids, e)) Error(path, name, e);
        }
    }

    void ApplyFields() {
        for (auto& p : _pending) ApplyFieldsOf(*p.component, *p.fields, p.nodePath);
        _pending.clear();
    }

    void ApplyOverrides() {
        for (auto& o : _overrides) {
            if (!o.list->is_array()) {
                Error(o.path, "overrides", "expected a list");
                continue;
            }
            for (const auto& item : *o.list) {
                if (!item.is_object()) { Error(o.path, "overrides", "an override must be an object"); continue; }
                if (item.contains("node") && !item["node"].is_string()) {
                    Error(o.path, "overrides", "\"node\" must be a path in the instance");
                    continue;
                }
                std::string sub = item.contains("node") ? item["node"].get<std::string>() : std::string();
                Node* target = o.node->Find(sub);
                std::string tpath = sub.empty() ? o.path : o.path + "/" + sub;
                if (!target) {
                    Error(o.path, "overrides", "no node \"" + sub + "\" in the instance");
                    continue;
                }
                // Items run in order, so one that renames a node changes the path by which later
                // items find it.
                ApplyNodeProperties(item, *target, tpath);
                if (item.contains("component")) {
                    // A value that is not a string becomes an empty type name and ends in the
                    // error below.
                    std::string typeName = item["component"].is_string() ? item["component"].get<std::string>() : "";
                    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
                    Component* c = type ? target->GetComponent(type) : nullptr;
                    if (!c) {
                        Error(tpath, "overrides", "no component \"" + typeName + "\" on the node");
                        continue;
                    }
                    if (item.contains("fields") && item["fields"].is_object()) ApplyFieldsOf(*c, item["fields"], tpath);
                }
            }
        }
        _overrides.clear();
    }

    struct Override {
        Node* node;
        const Json* list;
        std::string path;
    };

    std::string _label;
    std::vector<std::string>& _errors;
    std::vector<std::string>& _stack;
    Budget& _budget;
    int _baseDepth;
    IdTable _ids;
    std::vector<PendingFields> _pending;
    std::vector<Override> _overrides;
};

// What the components of a built tree need that the layout left out (a check only: at run time
// each component logs its own problem and takes its fallback).
void CheckComponents(const Node& n, const std::string& label, std::vector<std::string>& errors) {
    for (const auto& c : n.components()) {
        const std::string problem = c->LayoutProblem();
        if (problem.empty()) continue;
        std::string line = "Layout " + label + ": node \"" + n.Path() + "\": " + std::string(c->typeName()) + ": " + problem;
        Log::Error(line);
        errors.push_back(std::move(line));
    }
    for (const auto& child : n.children()) CheckComponents(*child, label, errors);
}

// A null parent means a check: the tree is built, its components are asked for problems, and it is
// dropped on return. With a parent the roots are handed over, and result.roots holds plain
// pointers to nodes the parent owns.
LayoutResult BuildInto(const ParsedFile& file, Node* parent) {
    LayoutResult result;
    result.found = file.found;
    if (!file.found) return result;
    if (!file.doc) {
        std::string line = "Layout " + file.label + ": " + file.syntaxError;
        Log::Error(line);
        result.errors.push_back(line);
        return result;
    }
    // Starts with the layout's own label, so a resource that names itself as an instance is
    // refused at the first level.
    std::vector<std::string> stack{file.label};
    Budget budget;
    Builder b(file.label, result.errors, stack, budget);
    auto roots = b.BuildDocument(*file.doc);
    if (!parent)
        for (const auto& r : roots) CheckComponents(*r, file.label, result.errors);
    if (parent) {
        // Roots join the parent after the fields and overrides are in, so components do not enter
        // its tree half filled.
        for (auto& r : roots) {
            r->SetSourceFile(file.label);
            result.roots.push_back(parent->AddChild(std::move(r)));
        }
    }
    return result;
}

}  // namespace

// Parses and caches the file on the way, so an Instantiate that follows does not read it again. A
// file that is there but does not parse counts as existing.
bool Layouts::Exists(std::string_view resourcePath) { return Load(resourcePath).found; }

LayoutResult Layouts::Instantiate(std::string_view resourcePath, Node& parent) {
    return BuildInto(Load(resourcePath), &parent);
}

LayoutResult Layouts::InstantiateJson(const Json& document, std::string_view label, Node& parent) {
    ParsedFile p;
    p.found = true;
    p.label = std::string(label);
    // Builds from a private copy, which lives until BuildInto returns and so outlasts the
    // builder's pointers into it. The cache is not involved, except for instances the document
    // names.
    p.doc = std::make_shared<const Json>(document);
    return BuildInto(p, &parent);
}

LayoutResult Layouts::Check(std::string_view resourcePath) { return BuildInto(Load(resourcePath), nullptr); }

LayoutResult Layouts::CheckFile(const std::string& filePath) {
    // Reads the given file anew on each call, so edits show up at once; instances inside it still
    // come from the cache.
    return BuildInto(ParsePath(filePath, filePath), nullptr);
}

// Ends the references handed out by Load, so it must not be called while a layout is being built.
void Layouts::ClearCache() { Cache().clear(); }

}  // namespace platform

// Layouts: the JSON format of scenes, level layouts and templates (docs/layout-format.md).
// Loading builds the tree detached, sets every field through the registry, binds callback
// lists, then attaches the roots to the parent, which runs the creation steps in file order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/node.h"

namespace platform {

struct LayoutResult {
    bool found = false;                 // the file exists
    std::vector<Node*> roots;           // attached roots, in file order
    std::vector<std::string> errors;    // every problem, each also written to the log
    Node* root() const { return roots.empty() ? nullptr : roots.front(); }
    bool ok() const { return found && errors.empty(); }
};

class Layouts {
public:
    // Resource path without extension ("Levels/Paket 1/Hitung Apel"); ".json" is added.
    static bool Exists(std::string_view resourcePath);
    // Builds the layout and attaches its roots under parent. A bad field, type or reference
    // is logged (file, node path, field) and skipped; the rest of the layout still loads.
    static LayoutResult Instantiate(std::string_view resourcePath, Node& parent);
    // The same from a parsed document; label names it in messages.
    static LayoutResult InstantiateJson(const nlohmann::json& document, std::string_view label, Node& parent);
    // Builds the layout detached, without running any creation step, and reports its problems.
    static LayoutResult Check(std::string_view resourcePath);
    static LayoutResult CheckFile(const std::string& filePath);
    // Forgets parsed files (tests that rewrite them).
    static void ClearCache();
};

}  // namespace platform

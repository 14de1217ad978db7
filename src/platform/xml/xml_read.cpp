/*
 * Turns XML text into a pugixml document within size, depth and node limits. ParseXml checks the
 * byte count before parsing, then walks the parsed tree to check the other two; ReadXmlFile puts a
 * bounded file read in front of it. Each failure returns false with one message in error and an
 * empty doc.
 */
#include "platform/xml/xml_read.h"

#include <utility>
#include <vector>

namespace platform {

bool ParseXml(pugi::xml_document& doc, std::string_view text, std::string_view where, std::string& error,
              const ReadLimits& limits, std::size_t maxNodes) {
    // Emptied first, so the size check below cannot return with an earlier document's content.
    doc.reset();
    if (text.size() > limits.maxBytes) {
        error = std::string(where) + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        error = std::string(where) + ": " + TextPosition(text, static_cast<std::size_t>(result.offset)) + ": " +
                result.description();
        doc.reset();
        return false;
    }
    // Walk without recursion: the reader's own limits decide what a caller may later recurse over.
    std::vector<std::pair<pugi::xml_node, int>> stack{{doc, 0}};
    std::size_t count = 0;
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        // The document node itself counts as one, so maxNodes 100 leaves room for 99 below it.
        if (++count > maxNodes) {
            error = std::string(where) + ": more than " + std::to_string(maxNodes) + " nodes";
            doc.reset();
            return false;
        }
        // The document is at depth 0 and the root element at 1: with maxDepth 64 the 65th nested
        // level fails.
        if (depth > limits.maxDepth) {
            error = std::string(where) + ": " + TextPosition(text, static_cast<std::size_t>(node.offset_debug())) +
                    ": nested deeper than " + std::to_string(limits.maxDepth) + " levels";
            doc.reset();
            return false;
        }
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            stack.emplace_back(child, depth + 1);
    }
    return true;
}

bool ReadXmlFile(pugi::xml_document& doc, const std::filesystem::path& file, std::string& error,
                 const ReadLimits& limits, std::size_t maxNodes) {
    auto text = ReadRegularFile(file, limits.maxBytes, error);
    if (!text) {
        doc.reset();
        return false;
    }
    return ParseXml(doc, *text, file.string(), error, limits, maxNodes);
}

}  // namespace platform

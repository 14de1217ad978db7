// XML from outside (the version file, server answers) read with limits, never trusted.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/bounded_read.h"

namespace platform {

// Parses text into doc. False, with "<where>: line L, column C: <reason>" in error, for
// text that is not well-formed XML, longer than limits.maxBytes, with elements nested
// deeper than limits.maxDepth or more than maxNodes nodes. No DTD or entity is expanded
// beyond XML's five predefined ones (pugixml reads no external file).
bool ParseXml(pugi::xml_document& doc, std::string_view text, std::string_view where, std::string& error,
              const ReadLimits& limits = {}, std::size_t maxNodes = 100000);

// ReadRegularFile then ParseXml, with the file's path as the place.
bool ReadXmlFile(pugi::xml_document& doc, const std::filesystem::path& file, std::string& error,
                 const ReadLimits& limits = {}, std::size_t maxNodes = 100000);

}  // namespace platform

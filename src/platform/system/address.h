// The addresses the game may hand to the system: web pages and store pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The address to open for address, or nullopt with the reason in reason. Accepted:
//   http://host... and https://host... (printable ASCII without blanks or the characters
//   URLs never hold unescaped, at most 2048 characters), passed on as written;
//   market://details?id=<package>[&...] and market://search?q=..., mapped to the store's
//   web pages (https), so a desktop without a store application still shows them.
// Every other scheme (file:, javascript:, intent:, a bare path, an option-like "-x") is refused.
std::optional<std::string> ResolveAddress(std::string_view address, std::string& reason);

}  // namespace platform

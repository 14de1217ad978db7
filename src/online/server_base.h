// One root address for every server of the game: points the build settings' version file,
// probe, news, more-games, form and user-data addresses at base (scripts/play runs the
// development server on a free port and hands its address to the game this way).
#pragma once

#include <string>
#include <string_view>

namespace Orvex::Lumiray {

// False (and nothing changed) when base is not an http(s) address with a host; a trailing
// "/" is dropped.
bool UseServerBase(std::string_view base, std::string* error = nullptr);

// The environment variable a start may carry instead of --server-base.
inline constexpr const char* kServerBaseVariable = "LUMIRAY_SERVER_BASE";

}  // namespace Orvex::Lumiray

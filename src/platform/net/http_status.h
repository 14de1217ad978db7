// The standard HTTP status codes: their CamelCase names ("NotFound") and reason phrases.
#pragma once

#include <string_view>

namespace platform {

// "OK", "NotFound", "InternalServerError"; empty for a code without a standard name.
std::string_view HttpStatusName(int code);
// "OK", "Not Found", "Internal Server Error"; empty for a code without a standard name.
std::string_view HttpReasonPhrase(int code);

}  // namespace platform

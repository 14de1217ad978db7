/*
 * Formats through std::to_chars, so the locale cannot change the decimal point.
 */
#include "platform/store/value_text.h"

#include <charconv>

namespace platform {

std::string FloatText(float f) {
    char text[64];
    const auto printed = std::to_chars(text, text + sizeof text, f);
    // to_chars adds no terminating NUL; the returned pointer marks the end.
    return std::string(text, printed.ptr);
}

}  // namespace platform

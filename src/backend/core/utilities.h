// Utilities: the keyed checksum of a message and hex text of bytes.
#pragma once

#include <string>
#include <string_view>

namespace OrvexStudio::Vexa::Core::Utils {

class Utilities {
public:
    // HMAC-MD5 of the UTF-8 bytes of data under Config::SecretKey(): 32 lower-case hex digits.
    static std::string GetChecksum(std::string_view data);
    // Upper-case hex, two digits a byte, no separators.
    static std::string ByteToString(std::string_view buff);
};

}  // namespace OrvexStudio::Vexa::Core::Utils

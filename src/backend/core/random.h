// Random: the backend library's shared pseudo-random generator (seeded once from the clock)
// for request ids and random strings. Not for secrets: see platform/crypto for those.
#pragma once

#include <string>
#include <string_view>

namespace OrvexStudio::Vexa::Core::Utils {

class Random {
public:
    static constexpr int StringTypeNumeric = 1;
    static constexpr int StringTypeLowerCase = 2;
    static constexpr int StringTypeUpperCase = 4;
    static constexpr int StringTypeSymbolic = 8;

    static constexpr std::string_view NumericChars = "1234567890";
    static constexpr std::string_view LowerCaseChars = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view UpperCaseChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view SymbolicChars = "!#$%^&*_+=/,.<>;:";

    // min <= result < max; min when max <= min.
    static int Range(int min, int max);
    // min + (max - min) * u with u uniform in [0, 1).
    static float Range(float min, float max);
    static double Range(double min, double max);

    // The alphabets whose flags are set, in the order numeric, lower, upper, symbolic.
    static std::string AllowedChars(int stringType);
    // length characters drawn uniformly and independently from the alphabet; empty for a
    // length below 1 or an empty alphabet.
    static std::string GeRandomString(int stringType, int length);
    static std::string GeRandomString(std::string_view allowedChar, int length);
};

}  // namespace OrvexStudio::Vexa::Core::Utils

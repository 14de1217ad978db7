/*
 * Draws numbers and random strings from one generator shared by the whole process and seeded from
 * the clock. Every draw takes the generator's mutex, either in Unit or in the integer Range, and
 * the string functions pick their characters through that Range.
 */
#include "backend/core/random.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

namespace OrvexStudio::Vexa::Core::Utils {

namespace {

struct Generator {
    std::mutex mutex;  // worker threads may stamp messages too
    std::mt19937_64 engine{static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};

Generator& Shared() {
    // Built on the first call, which the language runs once even when threads race for it; the
    // seed is taken then.
    static Generator generator;
    return generator;
}

double Unit() {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    return std::uniform_real_distribution<double>(0.0, 1.0)(g.engine);
}

}  // namespace

int Random::Range(int min, int max) {
    // An empty or reversed range gives min, as the distribution below requires its lower bound not
    // to exceed the upper.
    if (max <= min) return min;
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    // The distribution includes both ends, so max - 1 keeps max out: Range(1, 99999) gives 1 to
    // 99998.
    return std::uniform_int_distribution<int>(min, max - 1)(g.engine);
}

float Random::Range(float min, float max) {
    float r = min + (max - min) * static_cast<float>(Unit());
    if (max > min && r >= max) r = std::nextafter(max, min);  // rounding to float must not reach max
    return r;
}

double Random::Range(double min, double max) { return min + (max - min) * Unit(); }

std::string Random::AllowedChars(int stringType) {
    std::string chars;
    if (stringType & StringTypeNumeric) chars += NumericChars;
    if (stringType & StringTypeLowerCase) chars += LowerCaseChars;
    if (stringType & StringTypeUpperCase) chars += UpperCaseChars;
    if (stringType & StringTypeSymbolic) chars += SymbolicChars;
    return chars;
}

std::string Random::GeRandomString(int stringType, int length) { return GeRandomString(AllowedChars(stringType), length); }

std::string Random::GeRandomString(std::string_view allowedChar, int length) {
    std::string out;
    // Without the empty check, Range(0, 0) would return 0 and index into an empty view.
    if (allowedChar.empty() || length < 1) return out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) out += allowedChar[static_cast<std::size_t>(Range(0, static_cast<int>(allowedChar.size())))];
    return out;
}

}  // namespace OrvexStudio::Vexa::Core::Utils

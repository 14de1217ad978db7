/*
 * Samples keyed scalar curves over time and turns ease names from data into Ease values. Evaluate
 * finds its segment by binary search, so Sort must run once keys were added out of order and
 * before the first sample.
 */
#include "platform/anim/curve.h"

#include <algorithm>
#include <cctype>

namespace platform {

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    // The negated comparison also catches a NaN time, which gets the first value and never reaches
    // the search.
    if (!(t > keys.front().t)) return keys.front().v;
    // Past both guards t lies between the first and last key times, so next is neither begin nor
    // end.
    if (t >= keys.back().t) return keys.back().v;
    // First key after t; the segment starts one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const CurveKey& k) { return time < k.t; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    if (a.step || b.t <= a.t) return a.v;
    // Keys at 1 and 3 with t = 1.5 give u = 0.25.
    float u = (t - a.t) / (b.t - a.t);
    return a.v + (b.v - a.v) * EaseValue(a.ease, u);
}

void Curve::Sort() {
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.t < b.t; });
}

std::optional<platform::Ease> ParseEaseName(std::string_view name, bool& isStep) {
    isStep = false;
    std::string lower;
    // "In-Out_Quad" becomes "inoutquad".
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, platform::Ease> kNames[] = {
        {"linear", Ease::Linear},       {"smooth", Ease::Smooth},       {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},     {"inoutquad", Ease::InOutQuad}, {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},   {"inoutcubic", Ease::InOutCubic}, {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},     {"inoutsine", Ease::InOutSine}, {"incirc", Ease::InCirc},
        {"outcirc", Ease::OutCirc},     {"inoutcirc", Ease::InOutCirc}, {"incircular", Ease::InCirc},
        {"outcircular", Ease::OutCirc}, {"inoutcircular", Ease::InOutCirc}, {"outback", Ease::OutBack},
        {"in", Ease::InQuad},           {"out", Ease::OutQuad},         {"inout", Ease::InOutQuad},
    };
    if (lower == "step" || lower == "constant") {
        isStep = true;
        return Ease::Linear;
    }
    for (const auto& [n, e] : kNames)
        if (lower == n) return e;
    return std::nullopt;
}

}  // namespace platform

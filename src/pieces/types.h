// Enumerations shared by pieces, views and level types, and the phone-attitude rule of the
// tilt pieces.
#pragma once

#include "platform/core/math.h"

namespace Orvex::Lumiray {

// What a dropped piece does on a correct drop.
enum class RespondType { None = 0, Deactivate = 1, MoveTo = 2 };

// Axes a piece or a view moves along.
enum class TranslateType { None = 0, Free = 1, Horizontal = 2, Vertical = 3 };

// A direction; the three minus members make a distance negative.
enum class MoveToType { None = 0, X_Minus = 1, X_Plus = 2, Y_Minus = 3, Y_Plus = 4, Z_Minus = 5, Z_Plus = 6 };

inline bool IsMinusDirection(MoveToType t) {
    return t == MoveToType::X_Minus || t == MoveToType::Y_Minus || t == MoveToType::Z_Minus;
}

// The phone's attitude.
enum class TiltType { None = 0, Berdiri = 1, BerdiriTerbalik = 2, MiringKanan = 3, MiringKiri = 4, Telentang = 5, Tengkurap = 6 };

// Classifies a gravity reading in g (device axes); the first matching test wins, and a
// reading that matches none keeps the previous classification.
inline TiltType ClassifyTilt(platform::Vec3 g, TiltType previous) {
    if (g.x > 0.5f) return TiltType::MiringKanan;
    if (g.x < -0.5f) return TiltType::MiringKiri;
    if (g.y > 0.5f) return TiltType::BerdiriTerbalik;
    if (g.y < -0.5f) return TiltType::Berdiri;
    if (g.z > 0.5f) return TiltType::Tengkurap;
    if (g.z < -0.5f) return TiltType::Telentang;
    return previous;
}

// The axis RotateThing turns about.
enum class RotateType { None = 0, X = 1, Y = 2, Z = 3 };

namespace Components {
// A letter tile's state; None is never a live state.
enum class ButtonState { None = 0, Clicked = 1, Idle = 2 };
}  // namespace Components

}  // namespace Orvex::Lumiray

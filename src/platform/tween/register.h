// Registers what layouts can name from the tweening facility: the Ease enumeration.
#pragma once

namespace platform {

// Safe to call more than once; later calls do nothing.
void RegisterTweenTypes();

}  // namespace platform

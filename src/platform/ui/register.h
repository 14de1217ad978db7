// Registers every widget type and enumeration of platform/ui with the type registry.
// Safe to call more than once.
#pragma once

namespace platform {

void RegisterUiTypes();

}  // namespace platform

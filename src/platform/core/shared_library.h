// Looking up a function of a library opened at run time (dlopen), typed as the slot that
// receives it; the audio and HTTP modules open theirs on first use.
#pragma once

#include <dlfcn.h>

namespace platform {

// Stores the symbol name of library in slot; false, and slot left as it was, when it is missing.
template <typename Function>
bool LoadSymbol(void* library, Function& slot, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) return false;
    slot = reinterpret_cast<Function>(symbol);
    return true;
}

}  // namespace platform

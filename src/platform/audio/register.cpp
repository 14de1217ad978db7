/*
 * Enters AudioSource in the shared TypeRegistry; std::call_once makes concurrent callers wait
 * until that is done.
 */
#include "platform/audio/register.h"

#include <mutex>

#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

namespace platform {

void RegisterAudioTypes() {
    static std::once_flag once;
    std::call_once(once, [] { AudioSource::Register(TypeRegistry::Instance()); });
}

}  // namespace platform

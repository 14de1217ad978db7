#include "audio/register.h"

#include "audio/fanfare_manager.h"
#include "audio/sound_manager.h"
#include "platform/core/registry.h"

namespace Orvex::Lumiray {

void RegisterAudioComponents() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    if (r.Find("SoundManager")) return;
    SoundManager::Register(r);
    FanfareManager::Register(r);
}

}  // namespace Orvex::Lumiray

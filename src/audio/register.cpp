/*
 * Adds the audio and effect component types to the shared registry. Finding "SoundManager", the
 * first type added, makes a repeated call return at once, so each test's setup can call it again.
 */
#include "audio/register.h"

#include "audio/fanfare_manager.h"
#include "audio/particles_behaviour.h"
#include "audio/wrong_answer_cue.h"
#if LUMIRAY_AUDIO_HAS_ANIM
#include "audio/avatar_handler.h"
#endif
#include "audio/sound_manager.h"
#include "platform/core/registry.h"

namespace Orvex::Lumiray {

void RegisterAudioComponents() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    if (r.Find("SoundManager")) return;
    SoundManager::Register(r);
    FanfareManager::Register(r);
    ParticlesBehaviour::Register(r);
    WrongAnswerCue::Register(r);
#if LUMIRAY_AUDIO_HAS_ANIM
    AvatarHandler::Register(r);
#endif
}

}  // namespace Orvex::Lumiray

/*
 * Enters the audio component types in the shared type registry and hooks the sound manager's reset
 * into the app.
 */
#include "audio/register.h"

#include "audio/avatar_handler.h"
#include "audio/fanfare_manager.h"
#include "audio/particles_behaviour.h"
#include "audio/wrong_answer_cue.h"
#include "audio/sound_manager.h"
#include "platform/core/registry.h"

namespace Orvex::Lumiray {

void RegisterAudioComponents() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    // One type stands for the whole set, so a repeated call in the same process registers nothing
    // twice.
    if (r.Find("SoundManager")) return;
    SoundManager::Register(r);
    FanfareManager::Register(r);
    ParticlesBehaviour::Register(r);
    WrongAnswerCue::Register(r);
    AvatarHandler::Register(r);
}

void RegisterAudioLibrary(platform::AppSetup& app) {
    RegisterAudioComponents();
    app.OnReset(&SoundManager::ResetProcessState);
}

}  // namespace Orvex::Lumiray

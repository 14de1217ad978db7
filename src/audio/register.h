// Registers the audio and effect components: SoundManager (with MusicType), FanfareManager,
// AvatarHandler (with AvatarAnimationType) and ParticlesBehaviour.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {
void RegisterAudioComponents();
// The audio library's part of the app's set-up: its components, and the sound manager
// forgotten between games in one process.
void RegisterAudioLibrary(platform::AppSetup& app);
}

// Registers the audio and effect components: SoundManager (with MusicType), FanfareManager,
// AvatarHandler (with AvatarAnimationType) and ParticlesBehaviour.
#pragma once

namespace Orvex::Lumiray {
void RegisterAudioComponents();
}

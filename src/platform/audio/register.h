// Registers what layouts can name from the audio library: the AudioSource component.
#pragma once

namespace platform {

// Safe to call more than once; later calls do nothing.
void RegisterAudioTypes();

}  // namespace platform

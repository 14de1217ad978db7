// SDL_mixer, reached through a table of its functions. The desktop build maps the library on
// the first mixer backend's opening, so a run that plays silently (headless runs, tests) or
// has not opened its sound yet never loads it and the three dozen libraries it brings.
// A static build (LUMIRAY_STATIC_MIXER: the browser) fills the table with the functions it
// links.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
    int (*Init)(int flags);
    void (*Quit)();
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*CloseAudio)();
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
    int (*AllocateChannels)(int count);
    void (*SetPostMix)(void (*mix)(void* user, Uint8* stream, int length), void* user);
    Mix_Chunk* (*LoadWAV)(const char* file);
    Mix_Music* (*LoadMUS)(const char* file);
    void (*FreeChunk)(Mix_Chunk* chunk);
    void (*FreeMusic)(Mix_Music* music);
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*HaltChannel)(int channel);
    int (*HaltMusic)();
    int (*ExpireChannel)(int channel, int ticks);
    int (*Playing)(int channel);
    int (*PlayingMusic)();
    void (*Pause)(int channel);
    void (*Resume)(int channel);
    void (*PauseMusic)();
    void (*ResumeMusic)();
    int (*Volume)(int channel, int volume);
    int (*VolumeMusic)(int volume);
};

// The library, loaded on the first call; null with the reason in error when it cannot be
// (the game then plays silently).
const MixerLibrary* LoadMixerLibrary(std::string& error);

// Starts mapping the library on a thread of its own, so that a window opening meanwhile does
// not wait for it; the first LoadMixerLibrary waits until it is done. Nothing in a static build.
void PreloadMixerLibrary();

}  // namespace platform

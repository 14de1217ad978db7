/*
 * Fills one process-wide table of SDL_mixer functions and hands out a pointer to it. A static
 * build copies the addresses of the linked functions; otherwise the shared library is opened at
 * run time and its functions are looked up by name. The work runs once, inside a function-local
 * static, and its outcome is kept whether good or bad, so a failed load is not tried again. The
 * preload thread goes through the same call, so whichever caller comes first does the loading and
 * a later one waits for it.
 */
#include "platform/audio/mixer_library.h"

#if !LUMIRAY_STATIC_MIXER
#include <dlfcn.h>

#include <thread>

#include "platform/core/shared_library.h"
#endif

namespace platform {

namespace {

#if LUMIRAY_STATIC_MIXER
MixerLibrary Linked() {
    MixerLibrary m{};
    m.Init = Mix_Init;
    m.Quit = Mix_Quit;
    m.OpenAudio = Mix_OpenAudio;
    m.CloseAudio = Mix_CloseAudio;
    m.QuerySpec = Mix_QuerySpec;
    m.AllocateChannels = Mix_AllocateChannels;
    m.SetPostMix = Mix_SetPostMix;
    m.LoadWAV = Mix_LoadWAV;
    m.LoadMUS = Mix_LoadMUS;
    m.FreeChunk = Mix_FreeChunk;
    m.FreeMusic = Mix_FreeMusic;
    m.PlayChannel = Mix_PlayChannel;
    m.PlayMusic = Mix_PlayMusic;
    m.HaltChannel = Mix_HaltChannel;
    m.HaltMusic = Mix_HaltMusic;
    m.ExpireChannel = Mix_ExpireChannel;
    m.Playing = Mix_Playing;
    m.PlayingMusic = Mix_PlayingMusic;
    m.Pause = Mix_Pause;
    m.Resume = Mix_Resume;
    m.PauseMusic = Mix_PauseMusic;
    m.ResumeMusic = Mix_ResumeMusic;
    m.Volume = Mix_Volume;
    m.VolumeMusic = Mix_VolumeMusic;
    return m;
}
#else
// Each entry by its name; false (naming the first missing one) when the library lacks one.
bool Bind(void* lib, MixerLibrary& m, std::string& error) {
    bool ok = true;
    // The slot is a generic reference because the entries have different function pointer types.
    // Once a name is missing, ok stays false and later calls do nothing, which keeps the first
    // name in error.
    auto take = [&](auto& slot, const char* name) {
        if (ok && !LoadSymbol(lib, slot, name)) {
            ok = false;
            error = std::string("SDL_mixer has no ") + name;
        }
    };
    take(m.Init, "Mix_Init");
    take(m.Quit, "Mix_Quit");
    take(m.OpenAudio, "Mix_OpenAudio");
    take(m.CloseAudio, "Mix_CloseAudio");
    take(m.QuerySpec, "Mix_QuerySpec");
    take(m.AllocateChannels, "Mix_AllocateChannels");
    take(m.SetPostMix, "Mix_SetPostMix");
    take(m.LoadWAV, "Mix_LoadWAV");
    take(m.LoadMUS, "Mix_LoadMUS");
    take(m.FreeChunk, "Mix_FreeChunk");
    take(m.FreeMusic, "Mix_FreeMusic");
    take(m.PlayChannel, "Mix_PlayChannel");
    take(m.PlayMusic, "Mix_PlayMusic");
    take(m.HaltChannel, "Mix_HaltChannel");
    take(m.HaltMusic, "Mix_HaltMusic");
    take(m.ExpireChannel, "Mix_ExpireChannel");
    take(m.Playing, "Mix_Playing");
    take(m.PlayingMusic, "Mix_PlayingMusic");
    take(m.Pause, "Mix_Pause");
    take(m.Resume, "Mix_Resume");
    take(m.PauseMusic, "Mix_PauseMusic");
    take(m.ResumeMusic, "Mix_ResumeMusic");
    take(m.Volume, "Mix_Volume");
    take(m.VolumeMusic, "Mix_VolumeMusic");
    return ok;
}
#endif

// Outcome of the one load attempt. The table may be partly filled when ok is false, so it is
// handed out only after ok has been checked.
struct Loaded {
    MixerLibrary table{};
    bool ok = false;
    std::string error;
};

Loaded LoadOnce() {
    Loaded l;
#if LUMIRAY_STATIC_MIXER
    l.table = Linked();
    l.ok = true;
#else
    // The library stays mapped for the rest of the process (the audio thread may still run
    // its callbacks while a backend closes).
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        // dlerror can return null, and a std::string must not be built from a null pointer, hence
        // the fallback text.
        const char* why = dlerror();
        l.error = std::string("SDL_mixer could not be loaded: ") + (why ? why : "unknown error");
        return l;
    }
    l.ok = Bind(lib, l.table, l.error);
#endif
    return l;
}

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& error) {
    // C++ runs this initialiser once even when two threads arrive together; the second blocks
    // until LoadOnce returns.
    static const Loaded loaded = LoadOnce();
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.table;
}

void PreloadMixerLibrary() {
#if !LUMIRAY_STATIC_MIXER
    // Joined when the process ends, so the loading never outlives what it writes to.
    struct Preloader {
        std::thread thread;
        // Destroying a std::thread that is still joinable terminates the process, so the join is
        // needed even if loading ended long ago.
        ~Preloader() {
            if (thread.joinable()) thread.join();
        }
    };
    static Preloader preloader;
    // A thread stays joinable after its function returns, until it is joined, so a call made after
    // the loading is turned away too.
    if (preloader.thread.joinable()) return;
    preloader.thread = std::thread([] {
        std::string error;  // reported by the backend that asks for the library
        LoadMixerLibrary(error);
    });
#endif
}

}  // namespace platform

/*
 * Plays clips through SDL_mixer, as decoded chunks on channels or as the single music stream. Open
 * prepares the library, the device and the limiter; Start then picks stream or channel and records
 * a voice with its own timing. The mixer reports no ends here, so Check compares each voice with
 * the mixer whenever it is asked about, updated or its channel is wanted. A finished voice gives
 * up its channel or the stream at once, but its record stays until Forget. Callers pass the time
 * in, so positions and end times follow their clock.
 */
#include "platform/audio/mixer_backend.h"


#include <algorithm>
#include <cmath>

#include "platform/audio/clip_length.h"
#include "platform/audio/mixer_library.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace platform {

namespace {

// The mixer's channels, music stream and post-mix hook are global, so two backends would disturb
// each other; Open refuses a second one until the first is destroyed.
bool g_deviceOpen = false;
// SDL_mixer's functions, loaded by the first Open; every other call comes from a backend
// that opened.
const MixerLibrary* g_mixer = nullptr;
const MixerLibrary& Mix() { return *g_mixer; }
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;
// Clips longer than this are decoded only when an effect needs them: music streams.
constexpr double kDecodeWhenLoadedBelow = 8;

// SDL gives the length in bytes and the limiter wants samples: 4096 bytes are 2048 samples, or
// 1024 stereo frames. The mixer calls this on its audio thread.
void LimitMix(void* limiter, Uint8* stream, int len) {
    static_cast<MixLimiter*>(limiter)->Process(reinterpret_cast<std::int16_t*>(stream),
                                               static_cast<std::size_t>(len) / sizeof(std::int16_t));
}

}  // namespace

// The clip cache entry: the decoded chunk and the opened music stream, each made on
// first need and kept while the clip is cached.
class MixerClip final : public AudioClip {
public:
    explicit MixerClip(std::filesystem::path f) : file(std::move(f)) {}
    ~MixerClip() override {
        if (_music) Mix().FreeMusic(_music);
        if (_chunk) Mix().FreeChunk(_chunk);
    }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;

    // A failure is remembered, so a broken file is tried and logged once, and later calls return
    // null straight away.
    Mix_Chunk* Chunk() {
        if (!_chunk && !_chunkFailed) {
            // SDL_mixer would wait forever on a FIFO: only a regular file is opened.
            if (!IsRegular()) return nullptr;
            _chunk = Mix().LoadWAV(file.string().c_str());
            _chunkFailed = _chunk == nullptr;
            if (_chunkFailed) Log::Warning("Audio clip \"" + path + "\" could not be decoded: " + Mix_GetError());
        }
        return _chunk;
    }
    // Null is not the end for the clip: Start then tries it as a decoded effect.
    Mix_Music* Music() {
        if (!_music && !_musicFailed) {
            if (!IsRegular()) return nullptr;
            _music = Mix().LoadMUS(file.string().c_str());
            _musicFailed = _music == nullptr;
            if (_musicFailed)
                Log::Warning("Audio clip \"" + path + "\" cannot stream as music (" + Mix_GetError() +
                             "); it plays decoded");
        }
        return _music;
    }

    const std::filesystem::path file;

    bool IsRegular() {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return true;
        if (!_chunkFailed) Log::Warning("Audio clip \"" + path + "\" is not a regular file; it stays silent");
        // Both flags are set, so neither Chunk nor Music looks at the file again, even if a
        // regular file appears there later.
        _chunkFailed = _musicFailed = true;
        return false;
    }

private:
    Mix_Chunk* _chunk = nullptr;
    Mix_Music* _music = nullptr;
    bool _chunkFailed = false;
    bool _musicFailed = false;
};

// On failure returns null with the reason in error. Each step after SDL's audio starts must be
// undone in reverse when a later one fails, as the OpenAudio branch does.
std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (g_deviceOpen) {
        error = "the audio device is already in use";
        return nullptr;
    }
    if (!g_mixer) g_mixer = LoadMixerLibrary(error);
    if (!g_mixer) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Init returns the decoders that are ready. Missing Ogg support is only a warning, since WAV
    // clips still play.
    if ((Mix().Init(MIX_INIT_OGG | MIX_INIT_OPUS) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Audio: Ogg decoding is unavailable (") + Mix_GetError() + "); only WAV clips play");
    if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> b(new MixerBackend());
    Uint16 format = 0;
    int channels = 0;
    // The limiter and the length computed in Load need the format actually opened, so it is asked
    // for and not assumed. 16-bit stereo makes 4 bytes per frame.
    Mix().QuerySpec(&b->_frequency, &format, &channels);
    b->_bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    // One entry per mixer channel holding the id of the voice on it; 0 marks a free channel.
    b->_owner.assign(static_cast<std::size_t>(Mix().AllocateChannels(kFirstChannels)), 0);
    if (format == AUDIO_S16SYS) {
        b->_limiter = std::make_unique<MixLimiter>(b->_frequency, channels);
        Mix().SetPostMix(LimitMix, b->_limiter.get());
    } else {
        Log::Warning("Audio: the device is not 16-bit; the mix plays without its limiter");
    }
    g_deviceOpen = true;
    return b;
}

MixerBackend::~MixerBackend() {
    Mix().HaltChannel(-1);
    Mix().HaltMusic();
    // The hook must go before the limiter is read and destroyed, or the audio thread would call
    // LimitMix with a dangling pointer.
    Mix().SetPostMix(nullptr, nullptr);
    if (_limiter) {
        const MixStats s = _limiter->stats();
        // The peak is shown in tenths of a decibel: 0.891 gives -1. The floor of 1e-5 keeps a
        // silent session from taking the logarithm of 0 and shows it as -100.
        Log::Info(Format("Audio: {0} samples mixed, {1} clipped, {2} limited, peak {3} dBFS", s.samples,
                         s.clippedInMix + s.clippedOut, s.limited,
                         std::lround(20 * std::log10(std::max(s.peak, 1e-5f)) * 10) / 10.0));
    }
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

// With the limiter, full volume is level 64 of 128, and the limiter doubles the sum again. Without
// it nothing would restore the loss, so full volume is 128.
int MixerBackend::MixerLevel(float volume) const {
    const float headroom = _limiter ? MixLimiter::kHeadroom : 1.f;
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * headroom * MIX_MAX_VOLUME));
}

// Returns null when a clip that must be decoded now cannot be. A long clip with a readable header
// is not decoded here, so trouble with its sound data shows only at Start.
std::unique_ptr<AudioClip> MixerBackend::Load(const std::string& path, const std::filesystem::path& file) {
    auto clip = std::make_unique<MixerClip>(file);
    clip->path = path;
    const auto headerLength = ReadClipLength(file);
    if (headerLength) clip->length = *headerLength;
    // Effects are decoded now so their first play does not wait; a file whose header we
    // cannot read (another format SDL_mixer knows) is decoded to learn its length.
    if (!headerLength || *headerLength < kDecodeWhenLoadedBelow) {
        Mix_Chunk* chunk = clip->Chunk();
        if (!chunk) return nullptr;
        // The chunk is already converted to the device's format, so the device's frame size
        // applies: 176400 bytes at 4 per frame and 44100 Hz last 1 second.
        if (!headerLength && _frequency > 0 && _bytesPerFrame > 0)
            clip->length = static_cast<double>(chunk->alen / static_cast<Uint32>(_bytesPerFrame)) / _frequency;
    }
    return clip;
}

MixerBackend::Voice* MixerBackend::Find(VoiceId id) {
    auto it = _voices.find(id);
    return it == _voices.end() ? nullptr : &it->second;
}

// PlayingMusic speaks for the one stream, whichever voice started it, so the answer is right only
// while a single unfinished voice has music set.
bool MixerBackend::Sounding(const Voice& v) const {
    return v.music ? Mix().PlayingMusic() != 0 : Mix().Playing(v.channel) != 0;
}

void MixerBackend::Halt(const Voice& v) {
    if (v.music) {
        Mix().HaltMusic();
    } else {
        Mix().HaltChannel(v.channel);
    }
}

// Marks the end and frees the channel or stream for others, but does not silence the mixer;
// callers halt first when it still sounds. The first end time stays, as repeated calls return
// early.
void MixerBackend::Finish(Voice& v, double at) {
    if (v.finished) return;
    v.finished = true;
    v.finishedAt = at;
    if (v.music) {
        if (_music == v.id) _music = 0;
    } else if (v.channel >= 0 && v.channel < mixerChannels()) {
        _owner[static_cast<std::size_t>(v.channel)] = 0;
    }
}

void MixerBackend::Check(Voice& v, double now) {
    // A paused voice cannot run out, so it is left alone until Resume.
    if (v.finished || v.timing.pausedAt >= 0) return;
    if (Sounding(v)) {
        // Repeating music whose looping was switched off ends with its current pass.
        if (v.music && v.mixerLooping && !v.loop && v.timing.Ended(now)) {
            // The mixer was told to repeat forever and would not stop by itself.
            Mix().HaltMusic();
            Finish(v, v.timing.EndTime());
        }
        return;
    }
    // Looping was switched on after a single play began, so the mixer stopped after that pass. It
    // is started again, now repeating, while the timing runs on untouched. If the restart fails,
    // the voice ends below.
    if (v.loop && !v.mixerLooping && v.timing.length > 0) {
        const bool restarted = v.music ? Mix().PlayMusic(v.clip->Music(), -1) == 0
                                       : Mix().PlayChannel(v.channel, v.clip->Chunk(), -1) == v.channel;
        if (restarted) {
            v.mixerLooping = true;
            return;
        }
    }
    // The mixer noticed the end a little after it happened; keep the real moment.
    Finish(v, std::min(now, v.timing.EndTime()));
}

// Takes the lowest free channel. A channel marked busy is checked first, since its sound may have
// ended without anyone noticing yet.
int MixerBackend::FreeChannel(double now) {
    for (std::size_t ch = 0; ch < _owner.size(); ++ch) {
        if (_owner[ch] == 0) return static_cast<int>(ch);
        if (Voice* v = Find(_owner[ch])) Check(*v, now);
        if (_owner[ch] == 0) return static_cast<int>(ch);
    }
    // Doubles the channels up to the limit: 16 become 32 and the first new one, 16, is returned.
    // Gives -1 at the limit or when the mixer adds none.
    if (mixerChannels() >= kMaxChannels) return -1;
    const int before = mixerChannels();
    const int allocated = Mix().AllocateChannels(std::min(before * 2, kMaxChannels));
    _owner.resize(static_cast<std::size_t>(allocated), 0);
    return allocated > before ? before : -1;
}

VoiceId MixerBackend::Start(const AudioClip& clip, VoiceKind kind, bool loop, float volume, double now) {
    // Every clip this backend hands out is a MixerClip it may fill in later.
    auto* mc = dynamic_cast<MixerClip*>(const_cast<AudioClip*>(&clip));
    if (!mc) return 0;
    // A clip without a known length plays once even if looping was asked for.
    loop = loop && clip.length > 0;
    if (kind == VoiceKind::Music) {
        // Checking the current music first releases a stream that has ended. If it still sounds,
        // the new music is decoded and plays on a channel instead of cutting the old one off.
        if (Voice* current = Find(_music)) Check(*current, now);
        if (_music == 0)
            if (VoiceId id = StartMusic(*mc, loop, volume, now)) return id;
    }
    return StartEffect(*mc, loop, volume, now);
}

// Called only after the mixer accepted the sound, so a failed start leaves no voice behind. The
// voice keeps a pointer to the clip, which Check may use to restart it, so the clip must outlive
// the voice.
MixerBackend::Voice& MixerBackend::AddVoice(MixerClip& clip, bool loop, double now) {
    const VoiceId id = _next++;
    Voice& v = _voices[id];
    v.id = id;
    v.clip = &clip;
    v.loop = v.mixerLooping = loop;
    v.timing.Begin(clip.length, loop, now);
    return v;
}

VoiceId MixerBackend::StartMusic(MixerClip& clip, bool loop, float volume, double now) {
    Mix_Music* music = clip.Music();
    if (!music) return 0;
    // Set before playing, so the first samples do not come out at the previous music's level.
    Mix().VolumeMusic(MixerLevel(volume));
    if (Mix().PlayMusic(music, loop ? -1 : 0) != 0) {
        Log::Warning("Audio clip \"" + clip.path + "\" could not start as music: " + Mix_GetError());
        return 0;
    }
    Voice& v = AddVoice(clip, loop, now);
    v.music = true;
    _music = v.id;
    return v.id;
}

VoiceId MixerBackend::StartEffect(MixerClip& clip, bool loop, float volume, double now) {
    Mix_Chunk* chunk = clip.Chunk();
    if (!chunk) return 0;
    const int ch = FreeChannel(now);
    if (ch < 0) {
        // Warned once per backend, as a full mixer would otherwise log for every skipped sound.
        if (!_warnedFull) Log::Warning("Audio: every mixer channel is busy; a sound was skipped");
        _warnedFull = true;
        return 0;
    }
    // A channel keeps the level of the sound before it, so it is set anew before the start.
    Mix().Volume(ch, MixerLevel(volume));
    if (Mix().PlayChannel(ch, chunk, loop ? -1 : 0) != ch) {
        Log::Warning("Audio clip \"" + clip.path + "\" could not start: " + Mix_GetError());
        return 0;
    }
    Voice& v = AddVoice(clip, loop, now);
    v.channel = ch;
    _owner[static_cast<std::size_t>(ch)] = v.id;
    return v.id;
}

void MixerBackend::Stop(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v || v->finished) return;
    Halt(*v);
    // The clip may have run out before this call without a Check. A 2-second clip started at 10
    // and stopped at 12.5 is recorded as ending at 12.
    const bool ranOut = v->timing.pausedAt < 0 && v->timing.Ended(now);
    Finish(*v, ranOut ? v->timing.EndTime() : now);
}

void MixerBackend::Pause(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v) return;
    // Must come before pausing: Check skips paused voices, so one that had already ended would
    // stay paused and never finish.
    Check(*v, now);
    if (v->finished || v->timing.pausedAt >= 0) return;
    if (v->music) {
        Mix().PauseMusic();
    } else {
        Mix().Pause(v->channel);
    }
    v->timing.Pause(now);
}

void MixerBackend::Resume(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v || v->finished || v->timing.pausedAt < 0) return;
    if (v->music) {
        Mix().ResumeMusic();
    } else {
        Mix().Resume(v->channel);
    }
    v->timing.Resume(now);
}

void MixerBackend::SetVolume(VoiceId id, float volume) {
    Voice* v = Find(id);
    // A finished voice's channel may belong to another sound by now, whose volume must not change.
    if (!v || v->finished) return;
    if (v->music) {
        Mix().VolumeMusic(MixerLevel(volume));
    } else {
        Mix().Volume(v->channel, MixerLevel(volume));
    }
}

float MixerBackend::Volume(VoiceId id) {
    Voice* v = Find(id);
    if (!v || v->finished) return 0;
    // Passing -1 reads the level without changing it. Levels are whole steps, so a volume of 0.3
    // is stored as 19 and comes back as about 0.297.
    const int level = v->music ? Mix().VolumeMusic(-1) : Mix().Volume(v->channel, -1);
    const float headroom = _limiter ? MixLimiter::kHeadroom : 1.f;
    return std::min(1.f, static_cast<float>(level) / MIX_MAX_VOLUME / headroom);
}

void MixerBackend::SetLoop(VoiceId id, bool loop, double now) {
    Voice* v = Find(id);
    if (!v) return;
    Check(*v, now);
    // Without a length there is no end of pass to compute, so looping cannot be switched.
    if (v->finished || v->loop == loop || v->timing.length <= 0) return;
    v->loop = loop;
    v->timing.SetLoop(loop, now);
    // A late loop restarts in Check when the pass ends; repeating music is ended there too.
    if (!v->mixerLooping || v->music) return;
    if (loop) {
        // Takes away the timer that an earlier switch-off may have set, so the effect goes on
        // repeating.
        Mix().ExpireChannel(v->channel, -1);
    } else {
        // The mixer keeps repeating the effect, so a timer cuts it at the end of this pass: 0.25
        // seconds left become 250 ms. At least 1 is passed, because 0 would mean no timer and the
        // effect would never stop.
        const double left = v->timing.endsAfter - v->timing.Played(now);
        Mix().ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
    }
}

// An unknown or forgotten id counts as finished. Asking is not passive: Check may end or restart
// the voice first.
VoiceState MixerBackend::State(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v) return VoiceState::Finished;
    Check(*v, now);
    if (v->finished) return VoiceState::Finished;
    return v->timing.pausedAt >= 0 ? VoiceState::Paused : VoiceState::Playing;
}

double MixerBackend::Position(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v) return 0;
    // After the end the position stays where the voice finished and no longer follows the clock.
    return v->timing.Position(v->finished ? v->finishedAt : now);
}

double MixerBackend::FinishedAt(VoiceId id) {
    Voice* v = Find(id);
    return v ? v->finishedAt : 0;
}

void MixerBackend::Forget(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    if (!v->finished) {
        Halt(*v);
        // The time given does not matter, since the record is erased next; the call is there to
        // free the channel or stream.
        Finish(*v, v->timing.start);
    }
    _voices.erase(id);
}

void MixerBackend::Update(double now) {
    // Check never adds or erases voices, so the loop stays valid, and finished ones keep their end
    // time until Forget.
    for (auto& [id, v] : _voices) Check(v, now);
}

}  // namespace platform

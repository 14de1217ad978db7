#include "platform/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

namespace {

bool g_deviceOpen = false;
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

class MixerClip final : public AudioClip {
public:
    explicit MixerClip(Mix_Chunk* c) : chunk(c) {}
    ~MixerClip() override { Mix_FreeChunk(chunk); }  // safe even after the device closed
    Mix_Chunk* chunk;
};

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (g_deviceOpen) {
        error = "the audio device is already in use";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Audio: Ogg decoding is unavailable (") + Mix_GetError() + "); only WAV clips play");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> b(new MixerBackend());
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&b->_frequency, &format, &channels);
    b->_bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    b->_owner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    g_deviceOpen = true;
    return b;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

std::unique_ptr<AudioClip> MixerBackend::Load(const std::string& path, const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Warning("Audio clip \"" + path + "\" could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_unique<MixerClip>(chunk);
    clip->path = path;
    if (_frequency > 0 && _bytesPerFrame > 0)
        clip->length = static_cast<double>(chunk->alen / static_cast<Uint32>(_bytesPerFrame)) / _frequency;
    return clip;
}

MixerBackend::Voice* MixerBackend::Find(VoiceId id) {
    auto it = _voices.find(id);
    return it == _voices.end() ? nullptr : &it->second;
}

void MixerBackend::Finish(Voice& v, double at) {
    if (v.finished) return;
    v.finished = true;
    v.finishedAt = at;
    if (v.channel >= 0 && v.channel < mixerChannels()) _owner[static_cast<std::size_t>(v.channel)] = 0;
}

void MixerBackend::Check(Voice& v, double now) {
    if (v.finished || v.timing.pausedAt >= 0) return;
    if (Mix_Playing(v.channel)) return;
    if (v.loop && !v.mixerLooping && v.timing.length > 0 &&
        Mix_PlayChannel(v.channel, v.chunk, -1) == v.channel) {
        v.mixerLooping = true;
        return;
    }
    // The mixer noticed the end a little after it happened; keep the real moment.
    Finish(v, std::min(now, v.timing.EndTime()));
}

int MixerBackend::FreeChannel(double now) {
    for (std::size_t ch = 0; ch < _owner.size(); ++ch) {
        if (_owner[ch] == 0) return static_cast<int>(ch);
        if (Voice* v = Find(_owner[ch])) Check(*v, now);
        if (_owner[ch] == 0) return static_cast<int>(ch);
    }
    if (mixerChannels() >= kMaxChannels) return -1;
    int before = mixerChannels();
    int now_allocated = Mix_AllocateChannels(std::min(before * 2, kMaxChannels));
    _owner.resize(static_cast<std::size_t>(now_allocated), 0);
    return now_allocated > before ? before : -1;
}

VoiceId MixerBackend::Start(const AudioClip& clip, bool loop, float volume, double now) {
    const auto* mc = dynamic_cast<const MixerClip*>(&clip);
    if (!mc) return 0;
    int ch = FreeChannel(now);
    if (ch < 0) {
        if (!_warnedFull) Log::Warning("Audio: every mixer channel is busy; a sound was skipped");
        _warnedFull = true;
        return 0;
    }
    loop = loop && clip.length > 0;
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, mc->chunk, loop ? -1 : 0) != ch) {
        Log::Warning("Audio clip \"" + clip.path + "\" could not start: " + Mix_GetError());
        return 0;
    }
    VoiceId id = _next++;
    Voice& v = _voices[id];
    v.channel = ch;
    v.chunk = mc->chunk;
    v.loop = loop;
    v.mixerLooping = loop;
    v.timing.Begin(clip.length, loop, now);
    _owner[static_cast<std::size_t>(ch)] = id;
    return id;
}

void MixerBackend::Stop(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v || v->finished) return;
    Mix_HaltChannel(v->channel);
    bool ranOut = v->timing.pausedAt < 0 && v->timing.Ended(now);
    Finish(*v, ranOut ? v->timing.EndTime() : now);
}

void MixerBackend::Pause(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v) return;
    Check(*v, now);
    if (v->finished || v->timing.pausedAt >= 0) return;
    Mix_Pause(v->channel);
    v->timing.Pause(now);
}

void MixerBackend::Resume(VoiceId id, double now) {
    Voice* v = Find(id);
    if (!v || v->finished || v->timing.pausedAt < 0) return;
    Mix_Resume(v->channel);
    v->timing.Resume(now);
}

void MixerBackend::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id); v && !v->finished) Mix_Volume(v->channel, MixerVolume(volume));
}

void MixerBackend::SetLoop(VoiceId id, bool loop, double now) {
    Voice* v = Find(id);
    if (!v) return;
    Check(*v, now);
    if (v->finished || v->loop == loop || v->timing.length <= 0) return;
    v->loop = loop;
    v->timing.SetLoop(loop, now);
    if (!v->mixerLooping) return;  // a late loop restarts in Check when the pass ends
    if (loop) {
        Mix_ExpireChannel(v->channel, -1);
    } else {
        double left = v->timing.endsAfter - v->timing.Played(now);
        Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
    }
}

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
        Mix_HaltChannel(v->channel);
        Finish(*v, v->timing.start);
    }
    _voices.erase(id);
}

void MixerBackend::Update(double now) {
    for (auto& [id, v] : _voices) Check(v, now);
}

}  // namespace platform

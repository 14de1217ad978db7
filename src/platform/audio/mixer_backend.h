// MixerBackend: sound through SDL_mixer. Clips are decoded once into chunks; each voice
// takes a mixer channel of its own (the pool grows when all are busy). Only one mixer
// backend can hold the process's audio device at a time.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace platform {

class MixerBackend final : public AudioBackend {
public:
    // Opens the audio device; null with the reason in error when it cannot.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool silent() const override { return false; }
    std::unique_ptr<AudioClip> Load(const std::string& path, const std::filesystem::path& file) override;
    VoiceId Start(const AudioClip& clip, bool loop, float volume, double now) override;
    void Stop(VoiceId voice, double now) override;
    void Pause(VoiceId voice, double now) override;
    void Resume(VoiceId voice, double now) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop, double now) override;
    VoiceState State(VoiceId voice, double now) override;
    double Position(VoiceId voice, double now) override;
    double FinishedAt(VoiceId voice) override;
    void Forget(VoiceId voice) override;
    void Update(double now) override;

    int mixerChannels() const { return static_cast<int>(_owner.size()); }

private:
    MixerBackend() = default;
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        VoiceTiming timing;
        bool loop = false;
        bool mixerLooping = false;  // the mixer repeats the chunk by itself
        bool finished = false;
        double finishedAt = 0;
    };
    Voice* Find(VoiceId id);
    // Brings a voice up to date with its mixer channel (restarts a loop switched on late).
    void Check(Voice& v, double now);
    void Finish(Voice& v, double at);
    int FreeChannel(double now);

    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<VoiceId> _owner;  // voice on each mixer channel, 0 = free
    VoiceId _next = 1;
    int _frequency = 0;
    int _bytesPerFrame = 0;
    bool _warnedFull = false;
};

}  // namespace platform

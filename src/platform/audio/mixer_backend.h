// MixerBackend: sound through SDL_mixer.
//   Effects: the clip is decoded once into a chunk (short clips when loaded, long ones on
//   first use) and each voice takes a mixer channel of its own; the pool grows when all
//   are busy.
//   Music: a looping clip streams from its file through SDL_mixer's music stream instead
//   of being decoded whole. There is one music stream; a second music voice while it is
//   busy plays as an effect.
//   The final mix goes through a MixLimiter (16-bit devices): voices reach the mixer with
//   its headroom and the limiter restores the level, so stacked sounds never clip. Closing
//   the device logs what the limiter saw in the session.
// Only one mixer backend can hold the process's audio device at a time.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/mix_limiter.h"

namespace platform {

class MixerClip;

class MixerBackend final : public AudioBackend {
public:
    // Opens the audio device; null with the reason in error when it cannot.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool silent() const override { return false; }
    std::unique_ptr<AudioClip> Load(const std::string& path, const std::filesystem::path& file) override;
    VoiceId Start(const AudioClip& clip, VoiceKind kind, bool loop, float volume, double now) override;
    void Stop(VoiceId voice, double now) override;
    void Pause(VoiceId voice, double now) override;
    void Resume(VoiceId voice, double now) override;
    void SetVolume(VoiceId voice, float volume) override;
    float Volume(VoiceId voice) override;
    void SetLoop(VoiceId voice, bool loop, double now) override;
    VoiceState State(VoiceId voice, double now) override;
    double Position(VoiceId voice, double now) override;
    double FinishedAt(VoiceId voice) override;
    void Forget(VoiceId voice) override;
    void Update(double now) override;

    int mixerChannels() const { return static_cast<int>(_owner.size()); }
    // The voice on the music stream, 0 when it is free.
    VoiceId musicVoice() const { return _music; }
    // What the final mix held so far; all zero when no limiter runs (a device that is not
    // 16-bit plays without headroom and without it).
    MixStats mixStats() const { return _limiter ? _limiter->stats() : MixStats{}; }
    bool limiting() const { return _limiter != nullptr; }

private:
    MixerBackend() = default;
    struct Voice {
        VoiceId id = 0;
        bool music = false;
        int channel = -1;  // effects only
        MixerClip* clip = nullptr;
        VoiceTiming timing;
        bool loop = false;
        bool mixerLooping = false;  // the mixer repeats the sound by itself
        bool finished = false;
        double finishedAt = 0;
    };
    Voice* Find(VoiceId id);
    // A new voice of clip that has just started on the mixer, timed from now.
    Voice& AddVoice(MixerClip& clip, bool loop, double now);
    VoiceId StartEffect(MixerClip& clip, bool loop, float volume, double now);
    VoiceId StartMusic(MixerClip& clip, bool loop, float volume, double now);
    bool Sounding(const Voice& v) const;
    void Halt(const Voice& v);
    // Brings a voice up to date with the mixer (restarts a loop switched on late, ends a
    // repeating music whose looping was switched off).
    void Check(Voice& v, double now);
    void Finish(Voice& v, double at);
    int FreeChannel(double now);
    // The mixer's volume for a voice volume: with the limiter's headroom when it runs.
    int MixerLevel(float volume) const;

    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<VoiceId> _owner;  // voice on each mixer channel, 0 = free
    VoiceId _music = 0;
    VoiceId _next = 1;
    int _frequency = 0;
    int _bytesPerFrame = 0;
    bool _warnedFull = false;
    std::unique_ptr<MixLimiter> _limiter;
};

}  // namespace platform

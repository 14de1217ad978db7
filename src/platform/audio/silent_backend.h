// SilentBackend: an output without a device. Every voice keeps time as if it sounded, so
// "is it playing" and "where is it" answer exactly as on a device; clip lengths come from
// the files' headers.
#pragma once

#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace platform {

class SilentBackend final : public AudioBackend {
public:
    bool silent() const override { return true; }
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
    void Forget(VoiceId voice) override { _voices.erase(voice); }
    void Update(double) override {}

private:
    struct Voice {
        VoiceTiming timing;
        double stoppedAt = -1;
        float volume = 1;
    };
    Voice* Find(VoiceId id);
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
};

}  // namespace platform

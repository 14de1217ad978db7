// AudioModule: the engine's audio output. It loads clips (cached by path), runs the voices
// of every AudioSource, applies the master volume, and keeps a log of what played, from
// when and for how long, so tests and tools can ask "is X playing" and "what played".
//
// The output is picked at construction: the audio device through SDL_mixer, or a silent
// output that keeps exact time without a device (headless host, tests). When the device
// cannot open, one warning is logged and the module runs silent.
//
// Music ducking: while a source marked ducksMusic sounds, every other source's looping clip
// fades to kDuckGain of its volume (quickly) and back (slowly) once it is quiet.
//
// Times are the engine's unscaled time in seconds: on the headless host's virtual clock a
// sound "plays" for exactly its length in frame time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {

class AudioSource;

enum class AudioOutput { Device, Silent };

// One sound that played (or plays).
struct PlayRecord {
    std::string clip;     // resource path ("Sounds/salah")
    std::string source;   // path of the source's node
    bool oneShot = false;
    bool loop = false;
    double start = 0;     // when it started
    double length = 0;    // the clip's length
    double end = -1;      // when it stopped or ran out; -1 while it plays (or is paused)
    bool ended() const { return end >= 0; }
};

class AudioModule final : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Sound; }
    explicit AudioModule(AudioOutput output = AudioOutput::Device);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // The engine's audio module. An engine without one gets a silent module kept aside
    // for it (outside the frame), so sources play, silently and tracked, in any engine.
    static AudioModule& Of(Engine& engine);

    // True when no device sounds (silent output or fallback).
    bool silent() const { return _backend->silent(); }
    AudioBackend& backend() { return *_backend; }

    float masterVolume() const { return _master; }
    void SetMasterVolume(float volume);  // clamped to 0..1
    // Pauses every sound while the application is in the background; sources that were
    // paused by the game stay paused after it comes back. Sources call it from their
    // OnAppPause, so a host's Engine::SendAppPause is all it takes.
    void SetApplicationPaused(bool paused);
    void StopAll();

    // ---- clips (loaded on first use, kept for the run; a missing clip is logged once)
    bool ClipExists(std::string_view clipPath);
    // Seconds; -1 when the clip is missing or unreadable.
    double ClipLength(std::string_view clipPath);

    // ---- what plays
    bool IsPlaying(std::string_view clipPath);
    // The volume the output gives the latest sounding voice of the clip; -1 when none sounds.
    float PlayingVolume(std::string_view clipPath);
    // Clips sounding now, in the order they started.
    std::vector<std::string> PlayingClips();
    // The last sounds played, oldest first (the log keeps the latest kLogLimit).
    const std::deque<PlayRecord>& playLog();
    // Clip paths of the log, in order.
    std::vector<std::string> PlayedClips();
    void ClearLog();
    static constexpr std::size_t kLogLimit = 1024;
    // Voices alive now (clips and one-shots, paused ones included).
    std::size_t voiceCount();

    // The gain looping clips get now from ducking: 1, or down to kDuckGain under a jingle.
    float duckLevel() const { return _duck; }
    static constexpr float kDuckGain = 0.4f;
    static constexpr double kDuckDownSeconds = 0.08;
    static constexpr double kDuckUpSeconds = 0.6;

    void EndFrame(Engine& engine) override;

private:
    friend class AudioSource;
    struct Voice {
        VoiceId id = 0;
        Handle<AudioSource> source;
        const AudioSource* owner = nullptr;  // identity only: never dereferenced
        const AudioClip* clip = nullptr;
        bool oneShot = false;
        float scale = 1;
        bool appPaused = false;
        std::uint64_t record = 0;
    };

    double Now() const;
    const AudioClip* Clip(std::string_view clipPath);
    // Drops voices that ended, whose source is gone or switched off.
    void Refresh();
    void DropVoice(std::size_t index, bool stop);
    PlayRecord* Record(std::uint64_t seq);
    void CloseRecord(const Voice& v, double end);
    float EffectiveVolume(const AudioSource& source, float scale) const;
    // EffectiveVolume with the ducking of a voice that is a looping clip.
    float VoiceVolume(const AudioSource& source, const Voice& v) const;
    // Moves the duck level towards where the sounding jingles want it.
    void UpdateDuck();
    void StartVoice(AudioSource& source, const AudioClip& clip, bool oneShot, float scale);
    void StopVoices(const AudioSource& source, bool mainOnly);

    // Source operations.
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, std::string_view clipPath, float scale);
    void Stop(const AudioSource& source) { StopVoices(source, false); }
    void StopClip(const AudioSource& source) { StopVoices(source, true); }
    void Pause(const AudioSource& source, bool paused);
    void ApplyVolume(const AudioSource& source);
    void ApplyLoop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source);
    double Position(const AudioSource& source);

    Engine* _engine = nullptr;
    // Declared before the clips: clips free their samples through the open output.
    std::unique_ptr<AudioBackend> _backend;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> _clips;  // null = missing
    std::vector<Voice> _voices;
    std::deque<PlayRecord> _log;
    std::uint64_t _logBase = 0;  // sequence number of _log.front()
    float _master = 1;
    bool _appPaused = false;
    float _duck = 1;
    double _lastDuckUpdate = -1;
};

}  // namespace platform

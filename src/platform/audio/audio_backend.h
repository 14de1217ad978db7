// The output behind the audio module: SDL_mixer on a real (or dummy) device, or a silent
// output that only keeps time. Both play "voices": one sound started from one clip.
// Times are the module's clock (the engine's unscaled time) in seconds.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace platform {

// A loaded clip. The output that loaded it owns its samples.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    std::string path;   // resource path ("Sounds/salah")
    double length = 0;  // seconds
};

// How a voice is meant: a channel's looping clip is music (an output may stream it rather
// than decode it whole); everything else is an effect.
enum class VoiceKind { Effect, Music };

using VoiceId = std::uint64_t;  // 0 = no voice

enum class VoiceState { Playing, Paused, Finished };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool silent() const = 0;

    // Null (after a log line) when the file cannot be read.
    virtual std::unique_ptr<AudioClip> Load(const std::string& path, const std::filesystem::path& file) = 0;
    // Starts clip from its beginning; 0 (after a log line) when it cannot.
    virtual VoiceId Start(const AudioClip& clip, VoiceKind kind, bool loop, float volume, double now) = 0;
    virtual void Stop(VoiceId voice, double now) = 0;
    virtual void Pause(VoiceId voice, double now) = 0;
    virtual void Resume(VoiceId voice, double now) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // The volume the voice sounds at (0..1), as the output holds it.
    virtual float Volume(VoiceId voice) = 0;
    // Turning looping off lets the current pass finish.
    virtual void SetLoop(VoiceId voice, bool loop, double now) = 0;

    virtual VoiceState State(VoiceId voice, double now) = 0;
    // Playback position within the clip.
    virtual double Position(VoiceId voice, double now) = 0;
    // When a finished voice stopped sounding.
    virtual double FinishedAt(VoiceId voice) = 0;
    // Drops a finished or stopped voice's bookkeeping.
    virtual void Forget(VoiceId voice) = 0;
    // Once a frame: notices voices that ended.
    virtual void Update(double now) = 0;
};

// Where a voice is in its clip: when it started, how long it was paused, and at what
// played time it ends (never for a loop; the end of the current pass once looping stops).
struct VoiceTiming {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    double length = 0;
    double start = 0;
    double pausedAt = -1;  // >= 0 while paused
    double pausedTotal = 0;
    double endsAfter = 0;  // played seconds at which the voice ends

    void Begin(double clipLength, bool loop, double now) {
        length = clipLength;
        start = now;
        pausedAt = -1;
        pausedTotal = 0;
        endsAfter = (loop && clipLength > 0) ? kNever : clipLength;
    }
    double Played(double now) const { return (pausedAt >= 0 ? pausedAt : now) - start - pausedTotal; }
    bool Ended(double now) const { return Played(now) >= endsAfter; }
    // The moment it ends (or ended) if it is not paused again.
    double EndTime() const { return start + pausedTotal + endsAfter; }
    double Position(double now) const {
        double played = Played(now);
        if (length <= 0 || played <= 0) return 0;
        if (played >= endsAfter) return length;
        return std::fmod(played, length);
    }
    void Pause(double now) {
        if (pausedAt < 0) pausedAt = now;
    }
    void Resume(double now) {
        if (pausedAt < 0) return;
        pausedTotal += now - pausedAt;
        pausedAt = -1;
    }
    void SetLoop(bool loop, double now) {
        if (Ended(now) || length <= 0) return;
        endsAfter = loop ? kNever : (std::floor(Played(now) / length) + 1) * length;
    }
};

}  // namespace platform

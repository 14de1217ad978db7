/*
 * Imitates playback with arithmetic on the caller's clock. Load takes a length from the file
 * header, Start begins a VoiceTiming with it, and the queries work out state and position from the
 * time passed in, so no periodic update is needed. A negative stoppedAt means that Stop has not
 * ended the voice. Voices stay in the map after their end until they are forgotten.
 */
#include "platform/audio/silent_backend.h"

#include "platform/audio/clip_length.h"
#include "platform/core/log.h"

namespace platform {

std::unique_ptr<AudioClip> SilentBackend::Load(const std::string& path, const std::filesystem::path& file) {
    auto length = ReadClipLength(file);
    if (!length) {
        Log::Warning("Audio clip \"" + path + "\" is not a readable WAV or Ogg file: " + file.string());
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->path = path;
    clip->length = *length;
    return clip;
}

SilentBackend::Voice* SilentBackend::Find(VoiceId id) {
    auto it = _voices.find(id);
    return it == _voices.end() ? nullptr : &it->second;
}

VoiceId SilentBackend::Start(const AudioClip& clip, VoiceKind, bool loop, float volume, double now) {
    VoiceId id = _next++;
    Voice& v = _voices[id];
    v.timing.Begin(clip.length, loop, now);
    v.volume = volume;
    return id;
}

void SilentBackend::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = volume;
}

float SilentBackend::Volume(VoiceId id) {
    Voice* v = Find(id);
    return v ? v->volume : 0;
}

void SilentBackend::Stop(VoiceId id, double now) {
    Voice* v = Find(id);
    // The first Stop counts; a second one must not move the recorded end.
    if (!v || v->stoppedAt >= 0) return;
    // A voice that already ran out keeps the moment it really ended.
    v->stoppedAt = (v->timing.pausedAt < 0 && v->timing.Ended(now)) ? v->timing.EndTime() : now;
}

void SilentBackend::Pause(VoiceId id, double now) {
    // A voice that has run out is not paused, since State would then report it as Paused and not
    // Finished.
    if (Voice* v = Find(id); v && v->stoppedAt < 0 && !v->timing.Ended(now)) v->timing.Pause(now);
}

void SilentBackend::Resume(VoiceId id, double now) {
    if (Voice* v = Find(id)) v->timing.Resume(now);
}

void SilentBackend::SetLoop(VoiceId id, bool loop, double now) {
    if (Voice* v = Find(id); v && v->stoppedAt < 0) v->timing.SetLoop(loop, now);
}

VoiceState SilentBackend::State(VoiceId id, double now) {
    Voice* v = Find(id);
    // stoppedAt is tested before pausedAt because a voice stopped during a pause still carries its
    // pause mark.
    if (!v || v->stoppedAt >= 0) return VoiceState::Finished;
    if (v->timing.pausedAt >= 0) return VoiceState::Paused;
    return v->timing.Ended(now) ? VoiceState::Finished : VoiceState::Playing;
}

double SilentBackend::Position(VoiceId id, double now) {
    Voice* v = Find(id);
    return v ? v->timing.Position(v->stoppedAt >= 0 ? v->stoppedAt : now) : 0;
}

double SilentBackend::FinishedAt(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return 0;
    // Without a Stop the end is computed from the timing, so a voice that ran out reports its
    // exact end, not the moment of asking.
    return v->stoppedAt >= 0 ? v->stoppedAt : v->timing.EndTime();
}

}  // namespace platform

/*
 * Holds what one source should play and how, and hands the sounding itself to the engine's
 * AudioModule. Setters ignore an unchanged value, store a new one, and pass it on only when
 * module() finds an engine, so settings made earlier wait in the fields. Play and PlayOneShot also
 * need an active, enabled source and otherwise log a warning. Questions about playback go to the
 * module, because the source itself remembers only its settings and whether it is paused.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace platform {

namespace {

// NaN becomes 0 here because std::clamp would let it through, and a stored NaN never compares
// equal to a new volume.
float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

}  // namespace

AudioModule* AudioSource::module() const {
    Engine* e = engine();
    return e ? &AudioModule::Of(*e) : nullptr;
}

void AudioSource::SetClip(ClipPath clip) {
    if (clip == _clip) return;
    // Only the clip's voice stops. _paused keeps its value, so a source that was paused still
    // reports so with its new clip.
    if (AudioModule* m = module()) m->StopClip(*this);
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    _loop = loop;
    // ApplyLoop receives nothing but the source, so _loop must already hold the new value.
    if (AudioModule* m = module()) m->ApplyLoop(*this);
}

void AudioSource::SetVolume(float volume) {
    volume = Clamp01(volume);
    if (volume == _volume) return;
    _volume = volume;
    if (AudioModule* m = module()) m->ApplyVolume(*this);
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    // Mute takes the volume path and leaves _volume alone, so unmuting brings back the volume set
    // before or meanwhile.
    if (AudioModule* m = module()) m->ApplyVolume(*this);
}

void AudioSource::Play() {
    AudioModule* m = module();
    if (!m || !isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + (nodePtr() ? node().Path() : std::string("(no node)")) +
                     " is not active; \"" + _clip.path + "\" does not play");
        return;
    }
    // A fresh start ends an earlier pause; otherwise isPaused() would stay true for a clip that
    // was just started.
    _paused = false;
    m->Play(*this);
}

void AudioSource::Stop() {
    _paused = false;
    if (AudioModule* m = module()) m->Stop(*this);
}

void AudioSource::Pause() {
    if (_paused) return;
    _paused = true;
    if (AudioModule* m = module()) m->Pause(*this, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (AudioModule* m = module()) m->Pause(*this, false);
}

void AudioSource::PlayOneShot(const ClipPath& clip, float volumeScale) {
    if (clip.empty()) return;
    AudioModule* m = module();
    if (!m || !isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + (nodePtr() ? node().Path() : std::string("(no node)")) +
                     " is not active; \"" + clip.path + "\" does not play");
        return;
    }
    // Unlike Play, this leaves _paused as it is.
    m->PlayOneShot(*this, clip.path, volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioModule* m = module();
    return m && m->IsPlaying(*this);
}

double AudioSource::time() const {
    AudioModule* m = module();
    return m ? m->Position(*this) : 0;
}

double AudioSource::clipLength() const {
    AudioModule* m = module();
    if (!m || _clip.empty()) return 0;
    // ClipLength answers -1 for a missing clip; the maximum turns that into the 0 promised to
    // callers.
    return std::max(0.0, m->ClipLength(_clip.path));
}

void AudioSource::OnCreate() {
    if (playOnAwake && !_clip.empty()) Play();
}

void AudioSource::OnAppPause(bool paused) {
    // Every source hears it; the module acts on the first and ignores the repeats.
    if (AudioModule* m = module()) m->SetApplicationPaused(paused);
}

void AudioSource::OnDestroy() {
    if (AudioModule* m = module()) m->Stop(*this);
}

void AudioSource::Register(TypeRegistry& r) {
    // SetClip has two overloads, so the cast picks the one taking a ClipPath.
    r.Type<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::clip, static_cast<void (AudioSource::*)(ClipPath)>(&AudioSource::SetClip))
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ducksMusic", &AudioSource::ducksMusic)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause)
        .Operation("PlayOneShot", &AudioSource::PlayOneShotPath)
        .Operation("SetVolume", &AudioSource::SetVolume)
        .Operation("SetMute", &AudioSource::SetMute)
        .Operation("SetLoop", &AudioSource::SetLoop);
}

}  // namespace platform

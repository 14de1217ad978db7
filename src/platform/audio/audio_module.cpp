/*
 * Plays clips for audio sources through a backend and keeps a bounded log of what was started. A
 * play request looks its clip up in a cache, starts it on the backend, and leaves a voice in the
 * live list and a record in the log. Refresh drops voices that have finished or lost their source;
 * it runs once a frame and before the questions about what is playing. A voice's volume combines
 * source, scale and master volume, and looping music is also turned down while a jingle sounds.
 */
#include "platform/audio/audio_module.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace platform {

namespace {

// Silent modules for engines that have none. Each remembers its engine's persistent root,
// so an engine that is gone (or a new one at the same address) is recognised.
struct Fallback {
    Handle<Node> root;
    std::unique_ptr<AudioModule> module;
};

// Lives for the whole process, so a module in it can outlive its engine until Of next clears the
// list.
std::vector<Fallback>& Fallbacks() {
    static std::vector<Fallback> list;
    return list;
}

}  // namespace

AudioModule::AudioModule(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string error;
        _backend = MixerBackend::Open(error);
        if (!_backend) Log::Warning("Audio: no sound device (" + error + "); sounds are tracked silently");
    }
    // Reached when silence was asked for and when no device opened. From here on _backend is set,
    // and the other methods use it unchecked.
    if (!_backend) _backend = std::make_unique<SilentBackend>();
}

AudioModule::~AudioModule() {
    // No clock here: a kept-aside module may outlive its engine.
    for (const Voice& v : _voices) _backend->Forget(v.id);
    // Voices hold plain pointers to clips, so they go first; the clips go while the backend that
    // loaded them still exists.
    _voices.clear();
    _clips.clear();
}

AudioModule& AudioModule::Of(Engine& engine) {
    if (auto* m = engine.GetModule<AudioModule>()) {
        // Gives Now() a clock even before the first EndFrame.
        m->_engine = &engine;
        return *m;
    }
    auto& list = Fallbacks();
    std::erase_if(list, [](const Fallback& f) { return f.root.get() == nullptr; });
    for (auto& f : list)
        if (f.root.get() == &engine.persistentRoot()) return *f.module;
    Log::Info("Audio: this engine has no audio module; sounds are tracked silently");
    auto module = std::make_unique<AudioModule>(AudioOutput::Silent);
    module->_engine = &engine;
    list.push_back(Fallback{Handle<Node>(&engine.persistentRoot()), std::move(module)});
    // The module sits on the heap, so this reference stays good when the list grows and its
    // entries move.
    return *list.back().module;
}

// Unscaled time, so slowing or stopping game time does not disturb the sounds. Without an engine
// the clock reads 0.
double AudioModule::Now() const { return _engine ? _engine->unscaledTime() : 0; }

// The order matters: the backend notices ended voices, Refresh drops them, and only then is the
// ducking decided, so a jingle that has just ended no longer holds the music down.
void AudioModule::EndFrame(Engine& engine) {
    _engine = &engine;
    _backend->Update(Now());
    Refresh();
    UpdateDuck();
}

// Only a looping main voice is ducked, and not if its own source ducks music. With volume 0.8,
// scale 1, master 0.5 and a duck of 0.5 it sounds at 0.2.
float AudioModule::VoiceVolume(const AudioSource& source, const Voice& v) const {
    const float volume = EffectiveVolume(source, v.scale);
    const bool ducked = !v.oneShot && source.loop() && !source.ducksMusic;
    return ducked ? volume * _duck : volume;
}

void AudioModule::UpdateDuck() {
    const double now = Now();
    // A negative last time means there was no update yet, so no time has passed; max() guards
    // against a clock that runs backwards.
    const double dt = _lastDuckUpdate < 0 ? 0 : std::max(0.0, now - _lastDuckUpdate);
    _lastDuckUpdate = now;
    const bool jingle = std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) {
        const AudioSource* s = v.source.get();
        // A paused jingle does not count, so the music comes back up meanwhile.
        return s && s->ducksMusic && _backend->State(v.id, now) == VoiceState::Playing;
    });
    float duck = _duck;
    // The gain moves in a straight line across this span: after half of kDuckDownSeconds it is
    // halfway from 1 to kDuckGain.
    const float span = 1 - kDuckGain;
    if (jingle) {
        duck = std::max(kDuckGain, duck - static_cast<float>(span * dt / kDuckDownSeconds));
    } else {
        duck = std::min(1.f, duck + static_cast<float>(span * dt / kDuckUpSeconds));
    }
    // The exact comparison works because the limits above land on the same value each time; once
    // the ramp is over, no volumes are sent.
    if (duck == _duck) return;
    _duck = duck;
    for (const Voice& v : _voices)
        if (const AudioSource* s = v.source.get()) _backend->SetVolume(v.id, VoiceVolume(*s, v));
}

// ---------------------------------------------------------------- clips

const AudioClip* AudioModule::Clip(std::string_view clipPath) {
    std::string key(clipPath);
    // A null entry counts as found, so a missing or unreadable clip is searched for and logged
    // only once.
    if (auto it = _clips.find(key); it != _clips.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    const std::filesystem::path file = Resources::Find(clipPath, {".ogg", ".wav"});
    if (file.empty()) {
        Log::Warning(Format("Audio clip \"{0}\" not found: no {0}.ogg or {0}.wav in {1}", clipPath,
                            Resources::Root().string()));
    } else {
        clip = _backend->Load(key, file);
    }
    // Taken before the move below. The clip itself stays where it is when the map grows, which the
    // pointers kept in voices rely on.
    const AudioClip* raw = clip.get();
    _clips.emplace(std::move(key), std::move(clip));
    return raw;
}

// Loads the clip as a side effect, so a later play finds it in the cache.
bool AudioModule::ClipExists(std::string_view clipPath) { return Clip(clipPath) != nullptr; }

double AudioModule::ClipLength(std::string_view clipPath) {
    const AudioClip* clip = Clip(clipPath);
    // -1 tells a missing clip from one of zero length.
    return clip ? clip->length : -1;
}

// ---------------------------------------------------------------- voices

void AudioModule::Refresh() {
    const double now = Now();
    // DropVoice erases the entry, which brings the next voice to the same index, so i moves on
    // only when nothing was dropped.
    for (std::size_t i = 0; i < _voices.size();) {
        const AudioSource* source = _voices[i].source.get();
        if (!source || source->isDestroying() || !source->isActiveAndEnabled()) {
            DropVoice(i, true);
        } else if (_backend->State(_voices[i].id, now) == VoiceState::Finished) {
            // It ended by itself, so it is not stopped again and the record gets its real end
            // time.
            DropVoice(i, false);
        } else {
            ++i;
        }
    }
}

// Stop comes before FinishedAt so that there is an end time to read, and Forget comes after it
// because it discards that time. The erase is last since v refers into the list.
void AudioModule::DropVoice(std::size_t index, bool stop) {
    const Voice& v = _voices[index];
    if (stop) _backend->Stop(v.id, Now());
    CloseRecord(v, _backend->FinishedAt(v.id));
    _backend->Forget(v.id);
    _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
}

// Records are numbered through from the first one; _logBase is the number of the oldest still
// held. With a base of 3 and five records, 7 gives index 4, while 2 and 8 give null.
PlayRecord* AudioModule::Record(std::uint64_t seq) {
    if (seq < _logBase || seq - _logBase >= _log.size()) return nullptr;
    return &_log[static_cast<std::size_t>(seq - _logBase)];
}

void AudioModule::CloseRecord(const Voice& v, double end) {
    // The record may have left the log long before its voice ends, and one already closed keeps
    // its first end time.
    if (PlayRecord* r = Record(v.record); r && !r->ended()) r->end = end;
}

float AudioModule::EffectiveVolume(const AudioSource& source, float scale) const {
    if (source.mute()) return 0;
    const float v = source.volume() * scale;
    // clamp() would let NaN through, so it becomes 0 first. Master is applied after the clamp: 0.8
    // * 2 is cut to 1, and a master of 0.5 then gives 0.5.
    return std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f) * _master;
}

void AudioModule::StartVoice(AudioSource& source, const AudioClip& clip, bool oneShot, float scale) {
    const double now = Now();
    const bool loop = !oneShot && source.loop();
    float volume = EffectiveVolume(source, scale);
    // The same rule as in VoiceVolume, repeated because there is no Voice yet.
    if (loop && !source.ducksMusic) volume *= _duck;
    const VoiceId id = _backend->Start(clip, loop ? VoiceKind::Music : VoiceKind::Effect, loop, volume, now);
    // A failed start leaves neither a record nor a voice.
    if (id == 0) return;

    PlayRecord record;
    record.clip = clip.path;
    record.source = source.node().Path();
    record.oneShot = oneShot;
    record.loop = loop;
    record.start = now;
    record.length = clip.length;
    _log.push_back(std::move(record));
    if (_log.size() > kLogLimit) {
        _log.pop_front();
        // Moves on with the dropped record, so the numbers held by voices still match.
        ++_logBase;
    }

    Voice v;
    v.id = id;
    v.source = Handle<AudioSource>(&source);
    // Used for comparing only; anything that needs the source itself goes through the handle,
    // which can tell that it is gone.
    v.owner = &source;
    v.clip = &clip;
    v.oneShot = oneShot;
    v.scale = scale;
    v.record = _logBase + _log.size() - 1;
    // A sound started while the application is paused waits, marked so that
    // SetApplicationPaused(false) lets it go.
    if (_appPaused) {
        _backend->Pause(id, now);
        v.appPaused = true;
    }
    _voices.push_back(std::move(v));
}

// With mainOnly the source's one-shots play on.
void AudioModule::StopVoices(const AudioSource& source, bool mainOnly) {
    for (std::size_t i = 0; i < _voices.size();) {
        if (_voices[i].owner == &source && (!mainOnly || !_voices[i].oneShot)) {
            DropVoice(i, true);
        } else {
            ++i;
        }
    }
}

// ---------------------------------------------------------------- source operations

void AudioModule::Play(AudioSource& source) {
    StopClip(source);
    Pause(source, false);  // the one-shots of a paused source go on too
    // The steps above have already run, so a source without a clip still resumes its one-shots.
    if (source.clip().empty()) return;
    if (const AudioClip* clip = Clip(source.clip().path)) StartVoice(source, *clip, false, 1);
}

// Adds a voice beside those already sounding. The scale is kept with the voice, so later volume
// changes still respect it.
void AudioModule::PlayOneShot(AudioSource& source, std::string_view clipPath, float scale) {
    if (const AudioClip* clip = Clip(clipPath)) StartVoice(source, *clip, true, scale);
}

void AudioModule::Pause(const AudioSource& source, bool paused) {
    const double now = Now();
    for (Voice& v : _voices) {
        if (v.owner != &source) continue;
        if (paused) {
            _backend->Pause(v.id, now);
        } else if (!v.appPaused) {
            // A voice held by the application pause stays held; it is resumed when that pause
            // ends, if its source is not paused then.
            _backend->Resume(v.id, now);
        }
    }
}

void AudioModule::ApplyVolume(const AudioSource& source) {
    for (const Voice& v : _voices)
        if (v.owner == &source) _backend->SetVolume(v.id, VoiceVolume(source, v));
}

// One-shots are left out, as they do not loop whatever the source says.
void AudioModule::ApplyLoop(const AudioSource& source) {
    for (const Voice& v : _voices)
        if (v.owner == &source && !v.oneShot) _backend->SetLoop(v.id, source.loop(), Now());
}

bool AudioModule::IsPlaying(const AudioSource& source) {
    Refresh();
    const double now = Now();
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) {
        return v.owner == &source && _backend->State(v.id, now) == VoiceState::Playing;
    });
}

double AudioModule::Position(const AudioSource& source) {
    Refresh();
    for (const Voice& v : _voices)
        if (v.owner == &source && !v.oneShot) return _backend->Position(v.id, Now());
    return 0;
}

// ---------------------------------------------------------------- the whole output

void AudioModule::SetMasterVolume(float volume) {
    // NaN becomes 0 here too; otherwise it would get past the comparison below and into every
    // voice.
    volume = std::clamp(std::isnan(volume) ? 0.f : volume, 0.f, 1.f);
    if (volume == _master) return;
    _master = volume;
    for (const Voice& v : _voices)
        if (const AudioSource* s = v.source.get()) _backend->SetVolume(v.id, VoiceVolume(*s, v));
}

void AudioModule::SetApplicationPaused(bool paused) {
    if (paused == _appPaused) return;
    _appPaused = paused;
    const double now = Now();
    for (Voice& v : _voices) {
        if (paused) {
            // Voices already paused by their source are not marked, so the end of the application
            // pause does not wake them.
            if (_backend->State(v.id, now) != VoiceState::Playing) continue;
            _backend->Pause(v.id, now);
            v.appPaused = true;
        } else if (v.appPaused) {
            // The mark is cleared even if the source is paused, so that Pause(source, false) can
            // resume the voice later.
            v.appPaused = false;
            const AudioSource* s = v.source.get();
            if (s && !s->isPaused()) _backend->Resume(v.id, now);
        }
    }
}

// Takes the last voice each time, so no others have to move up.
void AudioModule::StopAll() {
    while (!_voices.empty()) DropVoice(_voices.size() - 1, true);
}

// ---------------------------------------------------------------- what plays

bool AudioModule::IsPlaying(std::string_view clipPath) {
    Refresh();
    const double now = Now();
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) {
        return v.clip->path == clipPath && _backend->State(v.id, now) == VoiceState::Playing;
    });
}

float AudioModule::PlayingVolume(std::string_view clipPath) {
    Refresh();
    const double now = Now();
    // Newest first, as voices are added at the end: of several playing the same clip, the latest
    // one answers. -1 means none is playing.
    for (auto it = _voices.rbegin(); it != _voices.rend(); ++it)
        if (it->clip->path == clipPath && _backend->State(it->id, now) == VoiceState::Playing)
            return _backend->Volume(it->id);
    return -1;
}

// In the order they were started; a clip sounding in two voices appears twice.
std::vector<std::string> AudioModule::PlayingClips() {
    Refresh();
    const double now = Now();
    std::vector<std::string> clips;
    for (const Voice& v : _voices)
        if (_backend->State(v.id, now) == VoiceState::Playing) clips.push_back(v.clip->path);
    return clips;
}

// Refreshing first closes the records of voices that have ended. The result is the live log, which
// later plays will change.
const std::deque<PlayRecord>& AudioModule::playLog() {
    Refresh();
    return _log;
}

std::vector<std::string> AudioModule::PlayedClips() {
    std::vector<std::string> clips;
    for (const PlayRecord& r : playLog()) clips.push_back(r.clip);
    return clips;
}

void AudioModule::ClearLog() {
    // Moves the base past the cleared records, so voices still sounding find no record instead of
    // a newer one: with base 2 and four records it becomes 6, and number 5 gives null.
    _logBase += _log.size();
    _log.clear();
}

// Paused voices count as well.
std::size_t AudioModule::voiceCount() {
    Refresh();
    return _voices.size();
}

}  // namespace platform

// AudioSource: a node's sound player — one clip at a time (optionally looping) plus any
// number of one-shot overlays on top of it. Volume and mute apply to everything the
// source plays, at once, also to sounds already playing (so a volume fade works).
// The source stops its sounds when it is destroyed or its node is switched off.
//
// Layout fields: clip ("Sounds/salah" -> assets/Sounds/salah.ogg or .wav), loop,
// playOnAwake, volume (0..1), mute, ducksMusic.
// Operations: Play, Stop, Pause, UnPause, PlayOneShot(clip path), SetVolume(float),
// SetMute(bool), SetLoop(bool).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace platform {

class AudioModule;

class AudioSource : public Component {
public:
    // Starts the clip when the source is created.
    bool playOnAwake = false;
    // While this source sounds (a jingle), every looping clip of other sources plays
    // lowered (AudioModule::kDuckGain), so the two do not pile up.
    bool ducksMusic = false;

    const ClipPath& clip() const { return _clip; }
    // A different clip stops the one playing (one-shots go on).
    void SetClip(ClipPath clip);
    void SetClip(std::string_view clipPath) { SetClip(ClipPath{std::string(clipPath)}); }
    bool loop() const { return _loop; }
    // Switching looping off while the clip plays lets the current pass finish.
    void SetLoop(bool loop);
    float volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from its beginning (restarting it if it plays). Nothing plays when
    // the clip is empty or missing (a missing clip is logged), or the source is inactive.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays; volumeScale multiplies the source's volume.
    void PlayOneShot(const ClipPath& clip, float volumeScale = 1);
    void PlayOneShot(std::string_view clipPath) { PlayOneShot(ClipPath{std::string(clipPath)}, 1); }

    // Whether the clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Playback position of the clip, in seconds (0 when it is not playing).
    double time() const;
    // Length of the clip in seconds; 0 when it is empty or missing.
    double clipLength() const;

    void OnCreate() override;
    // The application going to the background pauses every sound of the engine, and
    // coming back resumes them (a source the game paused stays paused).
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    static void Register(TypeRegistry& r);

private:
    friend class AudioModule;
    // The engine's audio module once the source is in a live tree; null before.
    AudioModule* module() const;
    void PlayOneShotPath(const std::string& clipPath) { PlayOneShot(ClipPath{clipPath}, 1); }

    ClipPath _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    bool _paused = false;
};

}  // namespace platform

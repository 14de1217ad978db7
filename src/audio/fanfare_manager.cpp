/*
 * Plays one jingle at a time on the audio source of its own node. The three fanfare calls check
 * the effects switch through SoundLinks, choose a clip and hand it to Play, which ends a running
 * fade, lifts the volume and starts the clip. StopAllSound fades the channel down and stops it at
 * the end, leaving the volume at 0 until the next Play raises it.
 */
#include "audio/fanfare_manager.h"

#include "audio/effect_random.h"
#include "audio/sound_manager.h"
#include "links/sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"

namespace Orvex::Lumiray {

using platform::Log;

FanfareManager* FanfareManager::instance() {
    FanfareManager* live = _instance.get();
    if (!live) Log::Info("Fanfare Manager is Null!");
    return live;
}

void FanfareManager::OnCreate() {
    _instance.Reset(this);
    SoundLinks::fanfareManager.Reset(this);
    _source.Reset(node().GetComponent<platform::AudioSource>());
    if (!_source) _source.Reset(node().AddComponent<platform::AudioSource>());
    // The jingles lower the music while they sound.
    if (platform::AudioSource* s = _source.get()) s->ducksMusic = true;
    LookUpClip(_winFanfare, directoryPath, "fanfare jawaban benar");
}

void FanfareManager::OnDestroy() {
    // Each handle is cleared only while it still points here, so a manager that goes after its
    // successor was created does not unregister the successor.
    if (_instance.get() == this) _instance.Reset();
    if (SoundLinks::fanfareManager.get() == this) SoundLinks::fanfareManager.Reset();
}

bool FanfareManager::EffectsOn() const {
    CampaignSound* sound = SoundLinks::sound();
    // Without a sound manager there is no switch to follow: the fanfares play.
    return !sound || sound->isPlayingSFX();
}

void FanfareManager::Play(const platform::ClipPath& clip) {
    platform::AudioSource* channel = _source.get();
    if (!channel) return;
    // A fade-out of StopAllSound may still run: the new fanfare must not fade with it.
    platform::Tweens::Kill(node());
    // Raises the volume but never lowers it: after a finished fade 0 becomes 0.9, while a channel
    // at 1 stays at 1.
    if (channel->volume() < kFanfareVolume) channel->SetVolume(kFanfareVolume);
    if (clip.empty()) return;
    channel->SetClip(clip);
    channel->SetLoop(false);
    channel->Play();
}

const platform::ClipPath* FanfareManager::Draw(const std::vector<platform::ClipPath>& list) const {
    if (list.empty()) return nullptr;
    // Range leaves out its upper bound, so a list of two gives index 0 or 1. The pointer refers
    // into the list and holds only until the list changes.
    return &list[static_cast<std::size_t>(EffectRandom::Range(0, static_cast<int>(list.size())))];
}

void FanfareManager::PlayWinSound() {
    if (EffectsOn()) Play(_winFanfare);
}

void FanfareManager::LevelCompleteSound() {
    if (!EffectsOn()) return;
    if (const platform::ClipPath* clip = Draw(levelCompleteFanfare)) Play(*clip);
}

void FanfareManager::GameOverSound() {
    Log::Info("Game over sound called");
    if (!EffectsOn()) return;
    if (const platform::ClipPath* clip = Draw(gameOverFanfare)) Play(*clip);
}

void FanfareManager::StopAllSound() {
    platform::AudioSource* channel = _source.get();
    // A silent channel gets no fade, so its volume stays where it is.
    if (!channel || !channel->isPlaying()) return;
    platform::Tweens::Fade(
        *this, [channel] { return channel->volume(); }, [channel](float v) { channel->SetVolume(v); }, 0,
        kFadeSeconds)
        .OnComplete([h = _source] {
            if (platform::AudioSource* c = h.get()) c->Stop();
        });
}

void FanfareManager::Register(platform::TypeRegistry& r) {
    r.Type<FanfareManager>("FanfareManager")
        .Field("levelCompleteFanfare", &FanfareManager::levelCompleteFanfare)
        .Field("gameOverFanfare", &FanfareManager::gameOverFanfare)
        .Field("_winFanfare", &FanfareManager::_winFanfare)
        .Field("directoryPath", &FanfareManager::directoryPath)
        .Operation("PlayWinSound", &FanfareManager::PlayWinSound)
        .Operation("LevelCompleteSound", &FanfareManager::LevelCompleteSound)
        .Operation("GameOverSound", &FanfareManager::GameOverSound)
        .Operation("StopAllSound", &FanfareManager::StopAllSound);
}

}  // namespace Orvex::Lumiray

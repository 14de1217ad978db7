/*
 * Plays music and stings as the clip of a single audio source and short effects as one-shots on
 * that same source. OnCreate reads the two switches from the settings store, the playing methods
 * check them whenever a sound is asked for, and Save writes them back; the setters change memory
 * only. _musicType records what PlayMusic or Sting started last, while the channel itself knows
 * what it holds and whether it sounds.
 */
#include "audio/sound_manager.h"

#include "links/sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/store/settings.h"
#include "progress/stored_keys.h"

namespace Orvex::Lumiray {

using platform::Log;
namespace Keys = Data::StoredKeys;

void LookUpClip(platform::ClipPath& clip, const std::string& folder, const char* name) {
    if (!clip.empty()) return;
    const std::string path = folder + name;
    // Find tries both extensions, but the stored path stays without one: "Sounds/" and "salah"
    // give "Sounds/salah".
    if (platform::Resources::Find(path, {".ogg", ".wav"}).empty()) {
        Log::Warning("Sound clip \"" + path + "\" is missing: it stays silent");
        return;
    }
    clip.path = path;
}

SoundManager* SoundManager::instance() {
    SoundManager* live = _instance.get();
    if (!live) Log::Info("Sound manager singleton is null!");
    return live;
}

void SoundManager::OnCreate() {
    if (SoundManager* live = _instance.get(); live && live != this) {
        // A duplicate returns before it has a source, so calls that reach for its channel do
        // nothing, and the flag keeps OnDestroy away from the live manager's registration.
        _isDuplicate = true;
        node().SetActive(false);
        node().Destroy();
        return;
    }
    node().KeepAcrossScenes();
    _instance.Reset(this);
    SoundLinks::soundManager.Reset(this);

    LookUpClip(sfxButton, directoryPath, "button sfx");
    LookUpClip(randomClick, directoryPath, "random click");
    LookUpClip(wrongMove, directoryPath, "salah");
    LookUpClip(correctMove, directoryPath, "langkah benar");
    LookUpClip(coinCringing, directoryPath, "free-coin");
    LookUpClip(_sfxGameOver, directoryPath, "fanfare game over");
    LookUpClip(_sfxLevelComplete, directoryPath, "fanfare Paket Komplit");

    _source.Reset(node().GetComponent<platform::AudioSource>());
    if (!_source) _source.Reset(node().AddComponent<platform::AudioSource>());
    _musicType = MusicType::NONE;
    platform::SettingsStore& store = platform::Settings::Plain();
    // Any stored value but 0 counts as on; the default applies while the key is not stored.
    _isPlayingMusic = store.GetInt(Keys::music, Keys::defaultMusic) != 0;
    _isPlayingSFX = store.GetInt(Keys::sfx, Keys::defaultSfx) != 0;
}

void SoundManager::OnDestroy() {
    if (_isDuplicate) return;
    if (_instance.get() == this) _instance.Reset();
    if (SoundLinks::soundManager.get() == this) SoundLinks::soundManager.Reset();
}

void SoundManager::Save() {
    platform::SettingsStore& store = platform::Settings::Plain();
    store.SetInt(Keys::music, _isPlayingMusic ? 1 : 0);
    store.SetInt(Keys::sfx, _isPlayingSFX ? 1 : 0);
}

void SoundManager::PlayMusic(MusicType type, bool playing) {
    platform::AudioSource* channel = _source.get();
    if (!channel) return;
    // With the music switched off, a request to play also takes the else branch: it stops the
    // channel, even during a sting, and resets the type to NONE.
    if (playing && _isPlayingMusic) {
        // For types other than these two the channel keeps the clip it has, which then loops.
        if (type == MusicType::MAIN_MENU) channel->SetClip(mainMenuMusic);
        else if (type == MusicType::GAME_SCENE) channel->SetClip(inGameMusic);
        channel->SetLoop(true);
        channel->Play();
        _musicType = type;
    } else {
        channel->Stop();
        _musicType = MusicType::NONE;
    }
}

// Compares the clip the channel holds, whether or not it is sounding, so a caller can tell if the
// right music is already loaded.
bool SoundManager::IsHasSameClip(MusicType type) const {
    const platform::AudioSource* channel = _source.get();
    if (!channel) return false;
    if (type == MusicType::GAME_SCENE) return channel->clip() == inGameMusic;
    if (type == MusicType::MAIN_MENU) return channel->clip() == mainMenuMusic;
    return false;
}

bool SoundManager::IsMusicClip(const platform::ClipPath& clip) const {
    // The empty check matters when a music field is unset: an empty clip would otherwise equal it
    // and pass for music.
    return !clip.empty() && (clip == inGameMusic || clip == mainMenuMusic);
}

void SoundManager::Effect(const platform::ClipPath& clip) {
    if (!_isPlayingSFX || clip.empty()) return;
    if (platform::AudioSource* channel = _source.get()) channel->PlayOneShot(clip);
}

void SoundManager::Sting(const platform::ClipPath& clip, MusicType type) {
    if (!_isPlayingSFX) return;
    platform::AudioSource* channel = _source.get();
    if (!channel) return;
    // Takes the music's place on the channel, so IsHasSameClip no longer finds the music and
    // PlayMusic has to load it again. Unlike in Effect, an empty clip goes through: it clears the
    // channel's clip and still changes the type.
    channel->SetClip(clip);
    channel->SetLoop(false);
    channel->Play();
    _musicType = type;
}

void SoundManager::StopChannel() {
    // _musicType keeps its value here, so after a stop it names what was started last, not what
    // sounds now.
    if (platform::AudioSource* channel = _source.get()) channel->Stop();
}

void SoundManager::PlayChannel() {
    platform::AudioSource* channel = _source.get();
    if (!channel || channel->clip().empty()) return;
    // With the music switched off, a caller restarting "whatever the channel holds" must
    // not bring the music back.
    if (IsMusicClip(channel->clip()) && !_isPlayingMusic) return;
    channel->Play();
}

// Asks only whether the channel's own clip is playing, so a running sting counts as well.
bool SoundManager::isPlayingBGMusic() const {
    const platform::AudioSource* channel = _source.get();
    return channel && channel->isPlaying();
}

void SoundManager::Register(platform::TypeRegistry& r) {
    r.Enum<MusicType>("MusicType", {{"NONE", 0}, {"MAIN_MENU", 1}, {"GAME_SCENE", 2}, {"LEVEL_COMPLETE", 3},
                                    {"LEVEL_FAIL", 4}});
    r.Type<SoundManager>("SoundManager")
        .Field("inGameMusic", &SoundManager::inGameMusic)
        .Field("mainMenuMusic", &SoundManager::mainMenuMusic)
        .Field("sfxButton", &SoundManager::sfxButton)
        .Field("coinCringing", &SoundManager::coinCringing)
        .Field("wrongMove", &SoundManager::wrongMove)
        .Field("randomClick", &SoundManager::randomClick)
        .Field("correctMove", &SoundManager::correctMove)
        .Field("giggle", &SoundManager::giggle)
        .Field("directoryPath", &SoundManager::directoryPath)
        .Field("_sfxGameOver", &SoundManager::_sfxGameOver)
        .Field("_sfxLevelComplete", &SoundManager::_sfxLevelComplete)
        .Operation("PlayButtonSFX", &SoundManager::PlayButtonSFX)
        .Operation("OnWrongAnswerSound", &SoundManager::OnWrongAnswerSound)
        .Operation("CorrectMoveSound", &SoundManager::CorrectMoveSound)
        .Operation("CoinSound", &SoundManager::CoinSound)
        .Operation("RandomClickSound", &SoundManager::RandomClickSound)
        .Operation("Giggle", &SoundManager::Giggle)
        .Operation("GameOver", &SoundManager::GameOver)
        .Operation("LevelComplete", &SoundManager::LevelComplete)
        .Operation("Save", &SoundManager::Save);
}

}  // namespace Orvex::Lumiray

// FanfareManager: the jingles of a level scene on a channel of their own: the correct-answer
// fanfare, and the package-complete and game-over fanfares, each drawn at random from the
// scene's list. They follow the sound manager's effects switch. One per level scene; it
// puts itself in SoundLinks::fanfareManager.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "links/sound.h"

namespace platform {
class AudioSource;
}

namespace Orvex::Lumiray {

class FanfareManager : public platform::Component, public CampaignFanfare {
public:
    // The scene's fanfare manager; logs "Fanfare Manager is Null!" and gives null when none.
    static FanfareManager* instance();

    std::vector<platform::ClipPath> levelCompleteFanfare;
    std::vector<platform::ClipPath> gameOverFanfare;
    platform::ClipPath _winFanfare;  // looked up below directoryPath when empty
    std::string directoryPath = "Sounds/";

    platform::AudioSource* source() const { return _source.get(); }

    // The volume a fanfare raises a lower channel volume to.
    static constexpr float kFanfareVolume = 0.9f;
    // The fade of StopAllSound.
    static constexpr float kFadeSeconds = 0.65f;

    void PlayWinSound() override;
    void LevelCompleteSound() override;
    void GameOverSound() override;
    void StopAllSound() override;

    void OnCreate() override;
    void OnDestroy() override;
    static void Register(platform::TypeRegistry& registry);

private:
    bool EffectsOn() const;
    void Play(const platform::ClipPath& clip);
    const platform::ClipPath* Draw(const std::vector<platform::ClipPath>& list) const;

    static inline platform::Handle<FanfareManager> _instance;
    platform::Handle<platform::AudioSource> _source;
};

}  // namespace Orvex::Lumiray

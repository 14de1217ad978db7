// The effects a level scene plays on its pieces' events, as panels and levels reach them.
#pragma once

namespace Orvex::Lumiray {

// The falling-particle effect of a panel.
class ParticleRain {
public:
    virtual ~ParticleRain() = default;
    virtual void StartRaining() = 0;
    virtual void StopRaining() {}
};

// The avatar pop-up animation run on wrong moves of levels that ask for it.
class AvatarPopUp {
public:
    virtual ~AvatarPopUp() = default;
    virtual void Move() = 0;
};

// The cue of a wrong answer over the level (a flash, the mascot's giggle).
class WrongAnswerEffect {
public:
    virtual ~WrongAnswerEffect() = default;
    virtual void Play() = 0;
};

}  // namespace Orvex::Lumiray

// ParticlesBehaviour: pictures (coins, confetti) raining down the screen, spinning, from a
// pool of reused image objects. Every spawnInterval seconds the first hidden particle of the
// pool (or a new copy of imageClone) takes a random picture, starts at a random x on this
// object's height and falls to a third of the screen, drifting sideways by up to endPosX;
// when one lands, the first of the pool is hidden and moves to the end of the pool.
#pragma once

#include <cstdint>
#include <vector>

#include "links/effects.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"

namespace platform {
class Image;
}

namespace Orvex::Lumiray {

class ParticlesBehaviour : public platform::Component, public ParticleRain {
public:
    float spawnInterval = 0.75f;
    float durationSpeed = 1.15f;
    float spinningDurationSpeed = 2.5f;
    float endPosX = 0;
    // Starts the rain before the first frame (a rain its owner starts later has it off).
    bool rainOnStart = true;
    platform::Handle<platform::Image> imageClone;
    std::vector<platform::SpritePath> spriteList;
    std::vector<platform::Handle<platform::Node>> particleList;

    bool isRaining() const { return _isRaining; }
    // Particles falling now.
    int fallingCount() const;

    void StartRaining() override;
    void StopRaining() override;

    void OnFirstFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    platform::Routine Rain(std::uint64_t generation);
    void Spawn();
    void Land();
    const platform::SpritePath* RandomSprite() const;

    bool _isRaining = false;
    float _minX = 0, _maxX = 1080;
    std::uint64_t _generation = 0;
};

}  // namespace Orvex::Lumiray

/*
 * Keeps images falling from a pool that grows only when no hidden particle is left. The Rain
 * routine calls Spawn, waits spawnInterval and repeats; Spawn places a particle and starts its
 * fall, and the end of the fall calls Land, which returns a particle to the pool. _isRaining and
 * _generation together decide whether a waiting routine may go on.
 */
#include "audio/particles_behaviour.h"

#include "audio/effect_random.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Orvex::Lumiray {

using platform::Node;

const platform::SpritePath* ParticlesBehaviour::RandomSprite() const {
    if (spriteList.empty()) return nullptr;
    return &spriteList[static_cast<std::size_t>(EffectRandom::Range(0, static_cast<int>(spriteList.size())))];
}

int ParticlesBehaviour::fallingCount() const {
    int n = 0;
    for (const auto& p : particleList) n += (p && p->activeSelf()) ? 1 : 0;
    return n;
}

void ParticlesBehaviour::OnFirstFrame() {
    // The bounds are set before the rain starts, because the first Spawn runs within StartRaining
    // and draws its x from them.
    _minX = 0;
    const platform::Engine* e = engine();
    _maxX = e ? e->canvasSize().x : 1080.0f;
    if (rainOnStart) StartRaining();
}

void ParticlesBehaviour::StartRaining() {
    // One rain at a time: a second start while it rains changes nothing.
    if (_isRaining) return;
    _isRaining = true;
    // Each run gets a new number. After a quick stop and restart _isRaining is true again, so only
    // the old number ends a routine still waiting from the earlier run.
    StartRoutine(Rain(++_generation));
}

void ParticlesBehaviour::StopRaining() {
    _isRaining = false;
    ++_generation;  // the waiting routine ends at its next step
    for (const auto& p : particleList)
        if (Node* n = p.get()) {
            // Ends the fall and the spin, which would otherwise go on with the hidden particle.
            platform::Tweens::Kill(*n);
            n->SetActive(false);
        }
}

platform::Routine ParticlesBehaviour::Rain(std::uint64_t generation) {
    while (_isRaining && generation == _generation) {
        Spawn();
        co_await platform::WaitSeconds{spawnInterval};
    }
}

void ParticlesBehaviour::Spawn() {
    Node* particle = nullptr;
    for (const auto& p : particleList)
        if (Node* n = p.get(); n && !n->activeSelf()) {
            particle = n;
            break;
        }
    const platform::SpritePath* picture = RandomSprite();
    if (particle) {
        if (auto* image = particle->GetComponent<platform::Image>(); image && picture) image->SetSprite(picture->path);
        particle->SetActive(true);
    } else {
        platform::Image* clone = imageClone.get();
        platform::Engine* e = engine();
        if (!clone || !e) {
            platform::Log::Warning("Particle image clone is null!");
            return;
        }
        particle = e->Instantiate(clone->node(), nodePtr());
        if (!particle) return;
        particleList.emplace_back(particle);
        // The number is the pool index at creation, so the first copy is "particle 0"; Land
        // reorders the pool, so it does not stay an index.
        particle->SetName("particle " + std::to_string(particleList.size() - 1));
        particle->SetLocalScale({1, 1, 1});
        particle->SetActive(true);
        if (auto* image = particle->GetComponent<platform::Image>(); image && picture) image->SetSprite(picture->path);
    }
    const platform::Vec3 here = node().position();
    const float x = EffectRandom::Range(_minX, _maxX);
    particle->SetPosition({x, here.y, here.z});

    // The spin goes on the last particle of the pool: the one just made or, in steady
    // operation, the one just reused.
    if (Node* last = particleList.empty() ? nullptr : particleList.back().get()) {
        // Comes before the Move below: on the particle just placed, a later Kill would end its new
        // fall too.
        platform::Tweens::Kill(*last);
        platform::Tweens::RotateBy(*last, 270, spinningDurationSpeed).Ease(platform::Ease::Linear).RepeatIncremental();
    }
    const platform::Engine* e = engine();
    const float height = e ? e->canvasSize().y : 1920.0f;
    // With x = 500 and endPosX = 100 the fall ends between 400 and 600; with endPosX = 0 the range
    // is empty and it ends at x.
    const float toX = EffectRandom::Range(x - endPosX, x + endPosX);
    platform::Tweens::Move(*particle, {toX, height / 3.25f, 0}, durationSpeed)
        .Ease(platform::Ease::Linear)
        .Owner(*this)
        .OnComplete([this] { Land(); });
}

// Takes no argument because falls of equal length end in the order they began. With the default
// timings falls start at 0 and 0.75 s; the first ends at 1.15 s, moves to the back and is reused
// at 1.5 s, and the second, now at the front, ends at 1.9 s. A handle whose node is gone is
// dropped from the pool.
void ParticlesBehaviour::Land() {
    if (particleList.empty()) return;
    platform::Handle<Node> first = particleList.front();
    particleList.erase(particleList.begin());
    if (Node* n = first.get()) {
        n->SetActive(false);
        particleList.push_back(first);
    }
}

void ParticlesBehaviour::Register(platform::TypeRegistry& r) {
    r.Type<ParticlesBehaviour>("ParticlesBehaviour")
        .Field("spawnInterval", &ParticlesBehaviour::spawnInterval)
        .Field("durationSpeed", &ParticlesBehaviour::durationSpeed)
        .Field("spinningDurationSpeed", &ParticlesBehaviour::spinningDurationSpeed)
        .Field("endPosX", &ParticlesBehaviour::endPosX)
        .Field("rainOnStart", &ParticlesBehaviour::rainOnStart)
        .Field("imageClone", &ParticlesBehaviour::imageClone)
        .Field("spriteList", &ParticlesBehaviour::spriteList)
        .Field("particleList", &ParticlesBehaviour::particleList)
        .Operation("StartRaining", &ParticlesBehaviour::StartRaining)
        .Operation("StopRaining", &ParticlesBehaviour::StopRaining);
}

}  // namespace Orvex::Lumiray

/*
 * Keeps each particle as its birth state and an age, from which `Draw` works out place, size and
 * colour without changing the particle. `Play` seeds the generator and throws the burst;
 * `OnUpdate` then ages the particles, emits new ones at `Rate` and drops the expired ones, in that
 * order.
 */
#include "engine/render/particle_emitter.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/engine.h"
#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

/// Gives each emitter of a run another seed.
struct ParticleSeeds {
    std::mt19937 next{Engine::Options().seed};
};

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("Sprite", Picture);
    fields.Add("PlayOnEnable", PlayOnEnable);
    fields.Add("Duration", Duration);
    fields.Add("Rate", Rate);
    fields.Add("Burst", Burst);
    fields.Add("LifetimeRange", LifetimeRange);
    fields.Add("SpeedRange", SpeedRange);
    fields.Add("SizeRange", SizeRange);
    fields.Add("DirectionRange", DirectionRange);
    fields.Add("SpinRange", SpinRange);
    fields.Add("Gravity", Gravity);
    fields.Add("EndColor", EndColor);
    fields.Add("EndScale", EndScale);
    fields.Add("Trails", Trails);
    fields.Add("StepRate", StepRate);
    fields.Method("Play", this, &ParticleEmitter::Play);
    fields.Method("Stop", this, &ParticleEmitter::Stop);
}

void ParticleEmitter::Play() {
    if (_isEmitting || !IsActiveAndEnabled()) {
        return;
    }
    _random.seed(Engine::Get<ParticleSeeds>().next());
    // With a `Rate` of 0 this stays false, so each further `Play` throws another burst instead of
    // returning early.
    _isEmitting = Rate > 0;
    _elapsed = 0;
    Emit(Burst);
}

void ParticleEmitter::Draw(DrawList& list) {
    const std::optional<Affine> toLocal = GetTransform().LocalToWorld().Inverse();
    if (!toLocal) {
        return;
    }
    // A quad is one unit wide and as high as the sprite's proportions ask, so a size is a width: a
    // 200x100 sprite at size 40 covers 40x20.
    const Vec2 half{0.5F, Picture ? Picture->Size().y / Picture->Size().x / 2 : 0.5F};
    for (const Particle& particle : _particles) {
        const float age = particle.age;
        const float progress = age / particle.lifetime;
        // Mapping the birthplace back through the emitter's present transform cancels its movement
        // since; without trails the particles move along with it.
        const Vec2 origin = Trails ? toLocal->MapPoint(particle.birthplace) : Vec2{};
        const Vec2 position = origin + particle.start + particle.velocity * age + Gravity * (age * age / 2);
        const float size = particle.size * Lerp(1.0F, EndScale, progress);
        list.AddQuad(Picture ? Picture->GetTexture() : Texture::White(),
                     Affine::From(position, particle.spin * age, {size, size}).MapCorners({-half, half}),
                     DrawList::kWholeTexture.Corners(), Lerp(Color::White(), EndColor, progress));
    }
}

void ParticleEmitter::OnEnabled() {
    if (PlayOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisabled() {
    Stop();
    Clear();
}

void ParticleEmitter::OnUpdate() {
    _unshownTime += Engine::Time().delta;
    if (StepRate > 0) {
        const std::int64_t step = Engine::Time().StepAt(StepRate);
        if (std::exchange(_shownStep, step) == step) {
            return;
        }
    }
    // Takes the time of the skipped frames too, so a low `StepRate` makes the movement coarser but
    // not slower.
    const float delta = std::exchange(_unshownTime, 0.0F);
    for (Particle& particle : _particles) {
        if (particle.age == 0) {
            // An emitter is often put in place just after it starts.
            particle.birthplace = GetTransform().Position();
        }
        particle.age += delta;
    }
    if (_isEmitting) {
        // Carries the fraction over: at 20 a second and 0.016 s a frame it grows by 0.32, so the
        // fourth frame reaches 1.28, emits one and keeps 0.28.
        _owed += Rate * delta;
        Emit(static_cast<int>(_owed));
        _owed -= std::floor(_owed);
        _elapsed += delta;
        _isEmitting = Duration <= 0 || _elapsed < Duration;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float direction = Pick(DirectionRange) * kRadiansPerDegree;
        // Braces evaluate their members in order, so reordering these draws changes what a given
        // seed produces.
        _particles.push_back({.birthplace = GetTransform().Position(),
                              .start = GetTransform().LocalRect().At({Pick({0, 1}), Pick({0, 1})}),
                              .velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(SpeedRange),
                              .size = Pick(SizeRange),
                              .spin = Pick(SpinRange),
                              .lifetime = Pick(LifetimeRange)});
    }
}

float ParticleEmitter::Pick(Vec2 range) {
    return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

}  // namespace tarnwick

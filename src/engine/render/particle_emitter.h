#pragma once

#include <random>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace tarnwick {

/// Throws small copies of a sprite from random places in its rectangle. A range is [least, most].
class ParticleEmitter : public Graphic {
public:
    std::shared_ptr<Sprite> Picture;
    bool PlayOnEnable = true;
    /// Seconds of emitting after `Play`; 0 goes on until `Stop`.
    float Duration = 0;
    /// Particles a second.
    float Rate = 20;
    /// Particles thrown at once by `Play`.
    int Burst = 0;
    Vec2 LifetimeRange{0.6F, 1};
    Vec2 SpeedRange{100, 300};
    Vec2 SizeRange{24, 48};
    /// Degrees anticlockwise from the right.
    Vec2 DirectionRange{0, 360};
    /// Degrees a second.
    Vec2 SpinRange;
    Vec2 Gravity;
    /// What a particle's colour and size have been multiplied by at the end of its life.
    Color EndColor = Color::White().WithAlpha(0);
    float EndScale = 1;
    /// Particles stay behind when the emitter moves.
    bool Trails = true;
    /// How many times a second the particles move and fade, where slow ones may change less often than the frames
    /// without the eye telling; 0 for every frame. Emitters of one rate change on the same frames.
    float StepRate = 0;

    ParticleEmitter() { RaycastTarget = false; }

    void Describe(Fields& fields) override;

    void Play();
    /// Emits no more; the particles under way live out their time.
    void Stop() { _isEmitting = false; }
    /// Removes the particles under way.
    void Clear() { _particles.clear(); }
    /// While it emits or any particle lives.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    void Draw(DrawList& list) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    struct Particle {
        /// Where the emitter was in the world.
        Vec2 birthplace;
        Vec2 start;
        Vec2 velocity;
        float size;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Emit(int count);
    float Pick(Vec2 range);

    std::vector<Particle> _particles;
    /// Its own generator, so that decoration does not disturb the game's random numbers.
    std::minstd_rand _random;
    bool _isEmitting = false;
    float _elapsed = 0;
    float _owed = 0;
    /// Seconds since the particles last changed, and the step of the engine's clock in which they did.
    float _unshownTime = 0;
    std::int64_t _shownStep = -1;
};

}  // namespace tarnwick

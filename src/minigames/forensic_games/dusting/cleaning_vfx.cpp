/*
 * Polls the touches on each update and lets a small state machine decide when dust and sound play.
 * A touch leads from Idle to PointerDown, on to PointerMove once the finger has moved, and through
 * PointerUp back to Idle within the update that sees the release.
 */
#include "minigames/forensic_games/dusting/cleaning_vfx.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

using enum PointerState;

// OnUpdate relies on the missing pairs. It asks for PointerDown throughout a touch, and a refusal
// keeps the present state; a pair from PointerMove to PointerDown would undo the move on the next
// update.
CleaningFSM::CleaningFSM()
    : BaseFSM(Idle, {
                        {{Idle, PointerDown}, PointerDown},
                        {{PointerDown, PointerMove}, PointerMove},
                        {{PointerDown, PointerUp}, PointerUp},
                        {{PointerMove, PointerUp}, PointerUp},
                        {{PointerDown, Idle}, Idle},
                        {{PointerUp, Idle}, Idle},
                        {{PointerMove, Idle}, Idle},
                    }) {}

void CleaningVFX::Describe(Fields& fields) {
    fields.Add("CleaningParticleSystem", CleaningParticleSystem);
}

void CleaningVFX::OnUpdate() {
    switch (_fsm.TryAdvance(Engine::Get<Input>().TouchCount() > 0 ? PointerDown : PointerUp)) {
        case PointerDown:
            if (FollowFinger()) {
                // The switch has already chosen its case, so the sound starts with the next
                // update.
                _fsm.TryAdvance(PointerMove);
            }
            // Starts the particles only if they are not running, so a resting finger does not
            // restart them.
            if (!CleaningParticleSystem->Node().IsActiveSelf() || !CleaningParticleSystem->IsPlaying()) {
                CleaningParticleSystem->SetActive(true);
                CleaningParticleSystem->Play();
            }
            break;
        case PointerMove:
            FollowFinger();
            Audio::Get().PlaySound(SoundEventNames::DustingCleaning);
            break;
        case PointerUp: StopEffect(); break;
        case Idle: break;
    }
}

void CleaningVFX::OnDisabled() {
    StopEffect();
}

bool CleaningVFX::FollowFinger() {
    // Needs at least one touch. Both callers run in states that OnUpdate can only see while a
    // finger is down.
    const Vec2 position = ScreenToWorld(Engine::Get<Input>().GetTouch(0).Position, Camera::Main());
    CleaningParticleSystem->GetTransform().SetPosition(position);
    // The first call has no earlier position and compares the new one with itself, so it answers
    // false.
    return std::exchange(_previousWorldPosition, position).value_or(position) != position;
}

void CleaningVFX::StopEffect() {
    // Also resets a touch cut short by disabling, so the next one starts from Idle. When already
    // Idle, the request is simply refused.
    _fsm.TryAdvance(Idle);
    if (CleaningParticleSystem) {
        CleaningParticleSystem->SetActive(false);
        CleaningParticleSystem->Stop();
    }
}

}  // namespace tarnwick

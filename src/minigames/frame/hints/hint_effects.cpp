#include "minigames/frame/hints/hint_effects.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "minigames/frame/feedback/feedback_commands.h"

namespace tarnwick {

void HintsArrowAnimation::Init(const Ref<SceneObject>& parent, const SceneObject& reference) const {
    PlaceEffect(Node(), parent, reference.transform.WorldBounds().At({0.5F, 1}));
}

void HintsArrowAnimation::Play() const {
    Audio::Get().PlaySound(SoundEventNames::HintArrowBounce);
    SetActive(true);
    GetComponent<Animator>()->Play("Anim_HintArrow");
}

void HintsArrowAnimation::Stop() const {
    Audio::Get().StopAllOfSound(SoundEventNames::HintArrowBounce);
    GetComponent<Animator>()->Play("Anim_Reset");
}

void ReleaseHintsPoolCommand::Execute() {
    _objectPool->ReleasePool(PoolType::HintsArrow);
    _objectPool->ReleasePool(PoolType::HintsParticleAnimation);
}

}  // namespace tarnwick

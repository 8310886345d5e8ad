/*
 * Places, plays and stops a pooled hint arrow together with its bounce sound; Init comes before
 * Play, as it sets parent and position.
 */
#include "ui_kit/widgets/hints_arrow_animation.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "ui_kit/audio/sound_event_names.h"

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
    // The object stays active here; Reset deactivates it.
    GetComponent<Animator>()->Play("Anim_Reset");
}

}  // namespace tarnwick

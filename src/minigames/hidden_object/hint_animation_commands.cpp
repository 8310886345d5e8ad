/*
 * Plays the hint effects on pickups and holds the command sequence while they run. The user's hint
 * has two steps, a sparkle that flies to the target and then a bounce with an arrow that lasts
 * until the target is collected. The idle hint is a single shake. A command that lacks its target
 * or its main effect returns without holding anything.
 */
#include "minigames/hidden_object/hint_animation_commands.h"

#include "config/game_config_database_interface.h"
#include "core/scene/authored_search.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "minigames/frame/feedback/feedback_commands.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/hints/hint_effects.h"
#include "minigames/frame/hints/hints_view.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/hidden_object/pickup_item_animation.h"
#include "ui_kit/pools/object_pool.h"
#include "ui_kit/widgets/hints_arrow_animation.h"

namespace tarnwick {

namespace {

// Passes an empty pickup on as an empty picture, so callers need one check for both cases.
Ref<UIPickup> PictureOf(const Ref<Pickup>& pickup) {
    return pickup ? pickup->GetComponent<UIPickup>() : nullptr;
}

}  // namespace

void PlayPreUserHintAnimationCommand::Execute() {
    const auto picture = PictureOf(_hintsModel->UserHintPickup());
    if (!picture) {
        return;
    }
    const auto hints = FindAuthoredComponent<HintsView>("PlayPreUserHintAnimationCommand");
    // The sparkle starts at the hints view, so without that view none is taken from the pool and
    // none has to be returned.
    const auto sparkle = hints ? _objectPool->GetPooledObject(PoolType::HintsParticleAnimation) : nullptr;
    if (!sparkle) {
        return;
    }
    // Comes after the early returns, because the matching Release is in the completion handler
    // alone. Retaining earlier would leave the sequence waiting when there is nothing to play.
    Retain();
    const Vec2 start = hints->GetTransform().Position();
    PlaceEffect(*sparkle, _gameObjectDatabase->GetObject(GameObjectKeys::VisualFeedbackContainer), start);
    Tweens::MoveAlong(sparkle, FlightPath(start, picture->Item()->transform.Position()),
                      _gameConfigDatabase->AnimationsConfig->PreUserHintAnimationMoveSeconds)
        .WithEase(EaseType::easeInOutSine)
        .OnComplete({this, [this, sparkle] {
                         // The sparkle goes back before the sequence moves on, so a following
                         // command finds it in the pool.
                         _objectPool->ReturnToPool(PoolType::HintsParticleAnimation, sparkle);
                         Release();
                     }});
}

void PlayUserHintAnimationCommand::Execute() {
    _picture = PictureOf(_hintsModel->UserHintPickup());
    if (!_picture) {
        return;
    }
    Retain();
    _hintsModel->UserHintPickupCollectedSignal.AddOnce(this, &PlayUserHintAnimationCommand::Finish);
    _picture->OnFront();
    _bounce = PickupItemAnimation::Play(_picture->Node(), "Anim_ItemBounce");
    // The arrow is optional. If the pool gives none, _arrow stays empty, Finish skips it and the
    // bounce plays alone.
    if (const auto arrow = _objectPool->GetPooledObject(PoolType::HintsArrow)) {
        _arrow = arrow->GetComponent<HintsArrowAnimation>();
        _arrow->Init(_picture->Node().Parent(), *_picture->Item());
        _arrow->Play();
    }
}

// Undoes Execute: the picture returns to its depth, the bounce and the arrow stop, and Release
// ends the wait begun by Retain. The bounce is empty if there was no tray to animate it.
void PlayUserHintAnimationCommand::Finish() {
    _picture->OnBack();
    if (_bounce) {
        _bounce->Stop();
    }
    if (_arrow) {
        _arrow->Stop();
        _objectPool->ReturnToPool(PoolType::HintsArrow, _arrow->Object());
    }
    Release();
}

void PlayInactivityHintAnimationCommand::Execute() {
    const auto picture = PictureOf(ChooseTarget());
    // The picture is raised and the sound played only if the shake has really started, since its
    // completion is what lowers the picture again.
    if (const auto shake = picture ? PickupItemAnimation::Play(picture->Node(), "Anim_ItemShake") : nullptr) {
        picture->OnFront();
        Audio::Get().PlaySound(SoundEventNames::InactivityHint);
        shake->AnimationCompletedSignal.AddOnce(picture.Get(), &UIPickup::OnBack);
        ReleaseOn(shake->AnimationCompletedSignal);
    }
}

void StopAnimationsOnPickupCommand::Execute() {
    if (const auto animation = _collectedPickup->GetComponent<PickupItemAnimation>()) {
        // Subscribed before Stop, so that the completion cannot be missed. A pickup with no
        // animation holds nothing up.
        ReleaseOn(animation->AnimationCompletedSignal);
        animation->Stop();
    }
}

}  // namespace tarnwick

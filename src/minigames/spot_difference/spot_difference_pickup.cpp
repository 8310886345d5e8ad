/*
 * Plays the collection of one twin, either by showing it in place or by letting a copy of its
 * picture fly in from the left half. Init records the item, its canvas and its position there,
 * which the flight later uses. The flight is a chain of three tweens, growing, shrinking and
 * moving, each started when the one before completes. Settle ends it by swapping the copy for the
 * real picture.
 */
#include "minigames/spot_difference/spot_difference_pickup.h"

#include "config/game_config_database_interface.h"
#include "engine/animation/spline.h"
#include "engine/animation/tweens.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "minigames/frame/pickups/ui_pickup.h"

namespace tarnwick {

void SpotTheDifferencePickup::Init() {
    HiddenObjectPickup::Init();
    _item = Node().Find("item");
    _scaler = GetComponentInParent<CanvasScaler>();
    _position = _scaler->GetTransform().ToLocal(_item->transform.Position()).value_or(Vec2{});
    // Canvas coordinates have their origin in the middle, so a negative x means the left half.
    IsLeftSide = _position.x < 0;
}

void SpotTheDifferencePickup::OnCollect() {
    Deactivate();
    if (HasMovementAnimation) {
        FlyOver();
    } else {
        Show();
    }
}

void SpotTheDifferencePickup::FlyOver() {
    // A copy flies, so that the picture stays where a hint's or a shake's animation expects it.
    Hide();
    // Starts half a canvas width to the left of the item: on a 2400 canvas, an item at x 700
    // starts from -500.
    const Vec2 start = _scaler->GetTransform().ToLocal(_item->transform.Position()).value_or(_position) -
                       Vec2{0.5F * _scaler->ReferenceResolution.x, 0};
    _flying = Instantiate(_item, _scaler->Object());
    _flying->transform.SetLocalPosition(start);
    for (const Ref<Image>& picture : _flying->GetComponentsInChildren<Image>(Inactive::Include)) {
        // The copy is taken after Hide, so its pictures are switched on explicitly.
        picture->SetEnabled(true);
    }

    const AnimationsVO& animations = *ConfigDatabase->AnimationsConfig;
    const float half = animations.PickupCollectScaleSeconds / 2;
    const Vec2 scale = _flying->transform.scale;
    // Growing and shrinking each take half of the configured time, and the captured scale brings
    // the copy back to its exact starting size.
    Tweens::Scale(_flying, scale * animations.PickupCollectScaleMultiplier, half)
        .WithEase(EaseType::easeOutSine)
        .OnComplete({this, [this, scale, half, start] {
                         Tweens::Scale(_flying, scale, half)
                             .WithEase(EaseType::easeOutSine)
                             .OnComplete({this, [this, start] {
                                              Tweens::MoveLocalAlong(_flying,
                                                                     Spline({{0, 0}, start, _position, {1, 0}}), 1)
                                                  .WithEase(EaseType::easeOutQuad)
                                                  .OnComplete({this, &SpotTheDifferencePickup::Settle});
                                          }});
                     }});
}

void SpotTheDifferencePickup::Settle() {
    if (_flying) {
        _flying->Destroy();
    }
    Show();
}

}  // namespace tarnwick

#include "minigames/spot_difference/spot_difference_pickup.h"

#include "config/game_config_database_interface.h"
#include "engine/animation/spline.h"
#include "engine/animation/tweens.h"
#include "engine/render/canvas.h"
#include "minigames/frame/pickups/ui_pickup.h"

namespace tarnwick {

void SpotTheDifferencePickup::Init() {
    HiddenObjectPickup::Init();
    _item = Node().Find("item");
    _scaler = GetComponentInParent<CanvasScaler>();
    _position = _scaler->GetTransform().ToLocal(_item->transform.Position()).value_or(Vec2{});
    _itemIndex = _item->SiblingIndex();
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
    const auto ui = GetComponent<UIPickup>();
    Transform& item = _item->transform;
    item.SetLocalPosition(item.LocalPosition() - Vec2{0.5F * _scaler->ReferenceResolution.x, 0});
    _item->SetParent(_scaler->Object(), Keep::WorldPlacement);
    ui->ShowItem();

    const AnimationsVO& animations = *ConfigDatabase->AnimationsConfig;
    const float half = animations.PickupCollectScaleSeconds / 2;
    const Vec2 scale = item.scale;
    const Vec2 start = item.LocalPosition();
    Tweens::Scale(_item, scale * animations.PickupCollectScaleMultiplier, half)
        .WithEase(EaseType::easeOutSine)
        .OnComplete({this, [this, scale, half, start] {
                         Tweens::Scale(_item, scale, half)
                             .WithEase(EaseType::easeOutSine)
                             .OnComplete({this, [this, start] {
                                              Tweens::MoveLocalAlong(_item, Spline({{0, 0}, start, _position, {1, 0}}),
                                                                     1)
                                                  .WithEase(EaseType::easeOutQuad)
                                                  .OnComplete({this, &SpotTheDifferencePickup::Settle});
                                          }});
                     }});
}

void SpotTheDifferencePickup::Settle() {
    _item->SetParent(Object(), Keep::WorldPlacement);
    _item->SetSiblingIndex(_itemIndex);
    Show();
}

}  // namespace tarnwick

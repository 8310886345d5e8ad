#pragma once

#include <memory>

#include "minigames/hidden_object/hidden_object_pickup.h"

namespace tarnwick {

class CanvasScaler;
class IGameConfigDatabase;

/// One twin of an object of the split view. Collecting the right twin after a tap on the left one lets its picture
/// fly over from the left half, so that the player sees where the difference was.
class SpotTheDifferencePickup : public HiddenObjectPickup {
public:
    /// Gives the collect animation's values; set before `Init`.
    std::shared_ptr<IGameConfigDatabase> ConfigDatabase;
    /// Set on the twin that is to fly over.
    bool HasMovementAnimation = false;
    /// Lies in the left half.
    bool IsLeftSide = false;

    void Init() override;
    void OnCollect() override;

private:
    void FlyOver();
    void Settle();

    Ref<SceneObject> _item;
    Ref<SceneObject> _flying;
    Ref<CanvasScaler> _scaler;
    Vec2 _position;
};

}  // namespace tarnwick

#pragma once

#include "minigames/frame/pickups/pickup.h"

namespace tarnwick {

class BoxCollider;
class UIPickup;

/// An object hidden in a room. It needs a `UIPickup` beside it, and can be hit only while it is active.
class HiddenObjectPickup : public Pickup {
public:
    void Init() override;
    void Activate() override;
    void Deactivate() override;
    void Hide() override;
    void Show() override;
    void ShowItem() override;
    void HighLight() override;
    void OnCollect() override;

    /// Draws it over the rest of the room.
    void OnFront();
    void OnBack();

private:
    void SetHittable(bool hittable);

    Ref<BoxCollider> _collider;
    Ref<UIPickup> _ui;
    int _index = 0;
};

}  // namespace tarnwick

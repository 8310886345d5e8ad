#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class UIScale;

/// The pictures of a pickup, which it finds at "hit/image", "item/image", "cast/image" and "cover/image".
class UIPickup : public Component {
public:
    /// The area that answers taps, the object itself, its shadow, and the scenery in front of it.
    enum class ItemType { Hit, Item, Cast, Cover };

    /// Lets `Show` reveal the hit area too.
    bool ShowHitZone = false;

    /// Empty for a picture that the pickup lacks; the operations on that do nothing.
    Ref<SceneObject> GetGameObject(ItemType type) const;
    Ref<SceneObject> Item() const { return GetGameObject(ItemType::Item); }
    Ref<SceneObject> Hit() const { return GetGameObject(ItemType::Hit); }

    void ShowImage(ItemType type) const { SetImageEnabled(type, true); }
    void HideImage(ItemType type) const { SetImageEnabled(type, false); }
    void SetAlpha(ItemType type, float alpha) const;
    void SetMaterial(ItemType type, BlendMode material) const;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void ShowItem() const { ShowImage(ItemType::Item); }
    /// Lifts the object out of its scenery.
    void OnFront() const { SetSceneryAlpha(0); }
    void OnBack() const { SetSceneryAlpha(1); }
    void HighLight() const;

private:
    void OnCreated() override;
    const Ref<Image>& ImageOf(ItemType type) const { return _images.at(static_cast<std::size_t>(type)); }
    void SetImageEnabled(ItemType type, bool enabled) const;
    void SetShown(bool shown) const;
    void SetSceneryAlpha(float alpha) const;

    std::array<Ref<Image>, 4> _images;
    Ref<UIScale> _itemScale;
};

}  // namespace tarnwick

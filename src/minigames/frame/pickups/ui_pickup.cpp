/*
 * Looks up a pickup's pictures once, when the component is created, and keeps them in slots
 * indexed by ItemType. Every later change goes through ImageOf and skips an empty slot, so a
 * pickup may lack any of them.
 */
#include "minigames/frame/pickups/ui_pickup.h"

#include "engine/render/image.h"
#include "ui_kit/widgets/ui_animations.h"

namespace tarnwick {

void UIPickup::OnCreated() {
    // The order must match ItemType, since ImageOf casts the enum to an index: "cast/image" is
    // slot 2, as Cast is.
    constexpr std::array kPaths{"hit/image", "item/image", "cast/image", "cover/image"};
    std::ranges::transform(kPaths, _images.begin(), [this](const char* path) {
        const auto object = Node().Find(path);
        return object ? object->GetComponent<Image>() : nullptr;
    });
    if (const auto item = Item()) {
        _itemScale = item->AddComponent<UIScale>();
        // The pulse waits for HighLight.
        _itemScale->playOnStart = false;
    }
    HideImage(ItemType::Hit);
}

Ref<SceneObject> UIPickup::GetGameObject(ItemType type) const {
    return ImageOf(type) ? ImageOf(type)->Object() : nullptr;
}

void UIPickup::SetAlpha(ItemType type, float alpha) const {
    if (const auto& image = ImageOf(type)) {
        image->SetRendererColor(Color::White().WithAlpha(alpha));
    }
}

void UIPickup::SetMaterial(ItemType type, BlendMode material) const {
    if (const auto& image = ImageOf(type)) {
        image->Blend = material;
    }
}

void UIPickup::HighLight() const {
    if (_itemScale) {
        _itemScale->type = UIScale::Type::MultipleTimes;
        _itemScale->pulseNumber = 3;
        _itemScale->To = {1.1F, 1.1F};
        _itemScale->Play();
    }
}

void UIPickup::SetImageEnabled(ItemType type, bool enabled) const {
    if (const auto& image = ImageOf(type)) {
        image->SetEnabled(enabled);
    }
}

void UIPickup::SetShown(bool shown) const {
    for (const ItemType type : {ItemType::Cast, ItemType::Item, ItemType::Cover}) {
        SetImageEnabled(type, shown);
    }
    // The hit area follows in two cases: Show turns it on if ShowHitZone is set, and Hide turns it
    // off if it is clear.
    if (shown == ShowHitZone) {
        SetImageEnabled(ItemType::Hit, shown);
    }
}

void UIPickup::SetSceneryAlpha(float alpha) const {
    SetAlpha(ItemType::Cast, alpha);
    SetAlpha(ItemType::Cover, alpha);
}

}  // namespace tarnwick

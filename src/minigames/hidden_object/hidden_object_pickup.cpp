/*
 * Switches a pickup's collider along with its active state and leaves its looks to the UIPickup
 * beside it. Init must run first, because the other methods use the references it stores.
 */
#include "minigames/hidden_object/hidden_object_pickup.h"

#include "engine/ui/box_collider.h"
#include "minigames/frame/pickups/ui_pickup.h"

namespace tarnwick {

void HiddenObjectPickup::Init() {
    if (Initialized()) {
        return;
    }
    _ui = GetComponent<UIPickup>();
    _collider = GetComponentInChildren<BoxCollider>();
    // Stored before OnFront can move the object, so that OnBack can restore its place among its
    // siblings.
    _index = Node().SiblingIndex();
    SetHittable(false);
    Pickup::Init();
}

void HiddenObjectPickup::Activate() {
    Pickup::Activate();
    SetHittable(true);
}

void HiddenObjectPickup::Deactivate() {
    Pickup::Deactivate();
    SetHittable(false);
}

void HiddenObjectPickup::Hide() {
    _ui->Hide();
}

void HiddenObjectPickup::Show() {
    _ui->Show();
}

void HiddenObjectPickup::ShowItem() {
    _ui->ShowItem();
}

void HiddenObjectPickup::HighLight() {
    _ui->HighLight();
}

void HiddenObjectPickup::OnCollect() {
    Deactivate();
    Hide();
}

void HiddenObjectPickup::OnFront() {
    _ui->OnFront();
    Node().SetAsLastSibling();
}

void HiddenObjectPickup::OnBack() {
    _ui->OnBack();
    Node().SetSiblingIndex(_index);
}

void HiddenObjectPickup::SetHittable(bool hittable) {
    // A pickup without a collider skips the switch.
    if (_collider) {
        _collider->SetEnabled(hittable);
    }
}

}  // namespace tarnwick

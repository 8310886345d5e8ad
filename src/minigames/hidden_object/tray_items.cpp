/*
 * Keeps the tray's slots and its found count in step with the play model. The view collects the
 * slots and lets one preview run at a time, and the mediator shares those slots with the model,
 * fills them as pickups become active and refreshes them on collection and zoom. An empty slot is
 * one whose pickup is null, which is how a free place is found.
 */
#include "minigames/hidden_object/tray_items.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "core/scene/authored_search.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/hidden_object/tray_item.h"
#include "ui_kit/zoom/zoom_service_interface.h"
#include "ui_kit/zoom/zoom_signals.h"

namespace tarnwick {

Ref<UITrayItem> HOGTrayItemsModel::SlotOf(const Ref<Pickup>& pickup) const {
    // Passing nullptr finds the first empty slot, as AddPickup does. With no match the result is
    // empty.
    const auto slot = std::ranges::find(Items, pickup, &UITrayItem::GetPickup);
    return slot == Items.end() ? nullptr : *slot;
}

void HOGTrayItemsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ItemsFoundText", ItemsFoundText);
}

void HOGTrayItemsView::Init() {
    MediatedView::Init();
    _items = GetComponentsInChildren<UITrayItem>();
    for (const Ref<UITrayItem>& item : _items) {
        // Empties the slot before play, whatever it was authored to show.
        item->Deactivate();
        item->Pressed.Add(this, [this, item] { OnPointerDownOnItem(item); });
        item->Released.Add(this, [this, item] { OnPointerUpOnItem(item); });
    }
}

void HOGTrayItemsView::OnPointerDownOnItem(const Ref<UITrayItem>& item) {
    // While one preview is active, a second finger on another slot is ignored. If the current slot
    // has been emptied under the finger, its preview is no longer active and a new press may take
    // over.
    if (!_currentItem || !_currentItem->PreviewActive()) {
        _currentItem = item;
        item->OnPointerDown();
    }
}

void HOGTrayItemsView::OnPointerUpOnItem(const Ref<UITrayItem>& item) {
    // The release of an ignored finger does not match the current slot, so it cannot close the
    // preview that another finger holds open.
    if (item == _currentItem) {
        _currentItem = nullptr;
        item->OnPointerUp();
    }
}

void HOGTrayItemsMediator::OnRegister() {
    _playModel->ActivePickupAddedSignal.Add(this, &HOGTrayItemsMediator::AddPickup);
    _pickupCollectedSignal->Add(this, &HOGTrayItemsMediator::Refresh);
    // A clue lands in the tray while its popup is still open, and the count must not wait for the popup.
    _collectAnimationCompleteSignal->Add(this, &HOGTrayItemsMediator::Refresh);
    _zoomViewWindowChangedSignal->Add(this, &HOGTrayItemsMediator::Refresh);
    _endSignal->AddOnce(this, [this] { std::ranges::for_each(_view->Items(), &UITrayItem::Deactivate); });

    // Init gathers the slots, the model then receives them, and only after that can AddPickup find
    // a free one through SlotOf.
    _view->Init();
    _trayItemsModel->Items = _view->Items();
    // Pickups that became active before this mediator registered sent their signal too early to be
    // heard, so they are added here.
    for (const Ref<Pickup>& pickup : _playModel->ActivePool()) {
        AddPickup(pickup);
    }
    // AddPickup refreshes too, but with an empty pool this call alone sets the count.
    Refresh();
}

void HOGTrayItemsMediator::AddPickup(const Ref<Pickup>& pickup) {
    // When no slot is free, the pickup gets no place in the tray.
    const auto slot = _trayItemsModel->SlotOf(nullptr);
    if (!slot) {
        return;
    }
    const std::string& room = _caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.AssetName;
    // The text key is built from the room's asset name and the pickup's name in upper case:
    // "Attic" and "Lamp" give ID_ATTIC_LAMP. Renaming either one needs a matching key.
    slot->SetData(pickup,
                  _localizationManager->GetString(Unicode::ToUpper(fmt::format("ID_{}_{}", room, pickup->Name()))),
                  static_cast<float>(_gameConfigDatabase->CommonConfig->WaitSecondsForHintsPreview));
    slot->Activate();
    // Sets the new slot's shade at once, as its object may lie outside the zoomed view.
    Refresh();
}

void HOGTrayItemsMediator::Refresh() {
    _view->ItemsFoundText->SetText(
        fmt::format("{}/{}", _playModel->TotalPickupsFoundCount, _playModel->TotalPickupsToFindCount));
    // Before play, the opening zoom hides most of the room.
    const bool isOpening = _playModel->State.GetValue() == PlayState::Init;
    for (const Ref<UITrayItem>& slot : _view->Items()) {
        // Empty slots are skipped, because they have no pickup whose hit zone could be tested.
        if (slot->IsActive()) {
            slot->SetIsInHitzone(isOpening ||
                                 _zoomService->IsInHitZone(slot->GetPickup()->GetComponent<UIPickup>()->Hit()));
        }
    }
}

void LoadHOGTrayItemCommand::OnSuccess(const std::shared_ptr<Template>& prefab) {
    // The tray is placed under the authored object named "TraySupport", so renaming that object
    // breaks this lookup.
    Instantiate(prefab, FindAuthoredObject("TraySupport", "LoadHOGTrayItemCommand"));
}

}  // namespace tarnwick

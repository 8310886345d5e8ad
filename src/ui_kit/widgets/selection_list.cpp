/*
 * Keeps a list of elements made from a template, keyed by the identity of their data, with at most
 * one current selection. Selection always runs through the item: `SetSelected` raises the item's
 * event, the list's `OnSelected` hears it, unselects the previous item and then tells its own
 * listeners. `_items` finds an element by its data while `_order` remembers the order of adding,
 * and both must hold the same keys. Removal announces an element before destroying it.
 */
#include "ui_kit/widgets/selection_list.h"

#include "core/tween/tween_group.h"
#include "engine/scene/template.h"
#include "engine/ui/toggle.h"
#include "ui_kit/widgets/snap_scroll_list.h"

namespace tarnwick {

void UISelectionListItem::Describe(Fields& fields) {
    fields.Add("OnSelected", OnSelected);
    fields.Add("OnUnselected", OnUnselected);
    fields.Add("OnSelectTween", OnSelectTween).Optional();
    fields.Add("OnUnselectTween", OnUnselectTween).Optional();
    fields.Add("reselectable", _reselectable);
    fields.Add("selected", _selected);
    fields.Method("Select", this, &UISelectionListItem::Select);
    fields.Method("Unselect", this, &UISelectionListItem::Unselect);
}

// The list hears `OnSelected` before the new state is stored, so a reselected item is first unselected by its list.
void UISelectionListItem::SetSelected(bool state) {
    // Repeats are ignored unless the item is reselectable; then selecting it again plays the tween
    // and raises the event once more.
    if (state && (_reselectable || !_selected)) {
        if (OnSelectTween && Object()->IsActiveInHierarchy()) {
            OnSelectTween->PlayGroup();
        }
        OnSelected.Dispatch(Data);
    } else if (!state && (_reselectable || _selected)) {
        if (OnUnselectTween) {
            OnUnselectTween->PlayGroup();
        }
        OnUnselected.Dispatch(Data);
    }
    // Stored last, so it also overrides the false that the list's nested `SetSelected(false)`
    // leaves on a reselected item.
    _selected = state;
}

void UISelectionList::Describe(Fields& fields) {
    fields.Add("ListElementTemplate", ListElementTemplate).Required();
    fields.Add("ListRoot", ListRoot).Required();
    fields.Add("OnItemSelected", OnItemSelected);
    fields.Add("automaticDestroy", _automaticDestroy);
    fields.Method("Clear", this, &UISelectionList::Clear);
    fields.Method("Hide", this, &UISelectionList::Hide);
}

// `Show` calls this before adding anything, because new elements are given the toggle group and
// `Rebuild` needs the snap list. Both stay null until then unless already found.
void UISelectionList::FindPartners() {
    if (!_snapScrollList) {
        _snapScrollList = GetComponent<UISnapScrollList>();
    }
    if (!_toggleGroup) {
        _toggleGroup = GetComponent<ToggleGroup>();
    }
}

Ref<SceneObject> UISelectionList::AddItemToList(const Data& data) {
    const Ref<SceneObject> copy = Instantiate(ListElementTemplate, ListRoot ? ListRoot : Object());
    auto item = copy->GetComponent<UISelectionListItem>();
    if (!item) {
        item = copy->AddComponent<UISelectionListItem>();
    }
    item->Data = data;
    item->OnSelected.Add(this, &UISelectionList::OnSelected);
    if (const auto toggle = copy->GetComponent<Toggle>(); toggle && _toggleGroup) {
        toggle->SetGroup(_toggleGroup);
    }
    // The same data twice keeps only the later element, as a map would; the earlier one stays on screen.
    std::erase(_order, data.get());
    // The map sorts by address, so this vector alone holds the order of adding. Adding A, B and A
    // again leaves B, A. Both containers must change together, as the getters look keys up with
    // `at`, which throws on a missing one.
    _order.push_back(data.get());
    _items[data.get()] = {data, item};
    return copy;
}

void UISelectionList::SendShowData(const Ref<SceneObject>& item, const Data& data) {
    SendMessage(item, "ShowData", detail::ValueArgument(data));
}

void UISelectionList::OnSelected(const Data& data) {
    // The previous item is unselected before the new data is stored, so its listeners still read
    // the old selection from the list. Data whose element has been removed is simply not found. If
    // the same data was shown again, the new element itself is unselected here before its state is
    // stored.
    if (const auto previous = _items.find(_currentSelectedData.get()); previous != _items.end()) {
        if (previous->second.second) {
            previous->second.second->SetSelected(false);
        }
    }
    _currentSelectedData = data;
    OnItemSelected.Dispatch(data);
}

void UISelectionList::SelectItem(const Data& data) {
    // Doesn't touch the list's own selection: the item's event brings it back through
    // `OnSelected`. Unknown data changes nothing.
    if (const auto found = _items.find(data.get()); found != _items.end() && found->second.second) {
        found->second.second->SetSelected(true);
    }
}

void UISelectionList::RemoveItem(const Data& data) {
    if (const auto found = _items.find(data.get()); found != _items.end()) {
        // Copied, because the entry is erased below. `found` is used again after the listeners
        // have run, so they may add elements but must not remove this entry.
        const Ref<UISelectionListItem> item = found->second.second;
        // Listeners get the element while it still stands.
        OnItemDestroyed.Dispatch(item);
        // With automatic destroying off, the element stays in the scene and the list merely
        // forgets it. Destruction is immediate so that the rebuild below no longer finds the
        // element.
        if (item && _automaticDestroy) {
            item->Object()->DestroyImmediately();
        }
        _items.erase(found);
        std::erase(_order, data.get());
    }
    Rebuild();
}

void UISelectionList::DestroyAll() {
    // Both containers are emptied before any listener runs. Listeners thus see an empty list, and
    // elements they add don't disturb this loop.
    const auto items = std::exchange(_items, {});
    for (Record* key : std::exchange(_order, {})) {
        const Ref<UISelectionListItem>& item = items.at(key).second;
        OnItemDestroyed.Dispatch(item);
        if (item && _automaticDestroy) {
            item->Object()->DestroyImmediately();
        }
    }
}

void UISelectionList::Clear() {
    DestroyAll();
    Rebuild();
}

// Unlike `Clear`, leaves the snap list's collected elements as they are until its next rebuild.
void UISelectionList::Hide() {
    DestroyAll();
}

std::vector<UISelectionList::Data> UISelectionList::GetKeys() const {
    std::vector<Data> keys;
    for (Record* key : _order) {
        keys.push_back(_items.at(key).first);
    }
    return keys;
}

std::vector<Ref<UISelectionListItem>> UISelectionList::GetItems() const {
    std::vector<Ref<UISelectionListItem>> items;
    for (Record* key : _order) {
        items.push_back(_items.at(key).second);
    }
    return items;
}

Ref<SceneObject> UISelectionList::GetItem(const Data& data) const {
    // An entry may outlive its element, so a null item gives a null object just as unknown data
    // does.
    const auto found = _items.find(data.get());
    return found != _items.end() && found->second.second ? found->second.second->Object() : Ref<SceneObject>();
}

void UISelectionList::Rebuild() const {
    if (_snapScrollList) {
        _snapScrollList->RebuildChildren();
    }
}

}  // namespace tarnwick

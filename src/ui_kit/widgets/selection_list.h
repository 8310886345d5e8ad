#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ui_kit/widgets/widget_events.h"

namespace tarnwick {

class Template;
class ToggleGroup;
class TweenGroup;
class UISelectionListItem;
class UISnapScrollList;

/// A component of an element's template that shows the element's data.
template <class T>
class IUISelectionListShowDataCallbackReceiver {
public:
    virtual ~IUISelectionListShowDataCallbackReceiver() = default;
    virtual void ShowData(std::shared_ptr<T> data) = 0;
};

/// One element of a selection list, which knows its data and whether it is selected.
class UISelectionListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Select() { SetSelected(true); }
    void Unselect() { SetSelected(false); }
    void SetSelected(bool state);
    bool IsSelected() const { return _selected; }

    tarnwick::OnItemSelected OnSelected;
    tarnwick::OnItemUnselected OnUnselected;
    Ref<TweenGroup> OnSelectTween;
    Ref<TweenGroup> OnUnselectTween;
    std::shared_ptr<Record> Data;

private:
    bool _reselectable = false;
    bool _selected = false;
};

/// Builds one element for each data object from a template, and keeps one of them selected.
class UISelectionList : public Component {
public:
    using Data = std::shared_ptr<Record>;

    void Describe(Fields& fields) override;

    template <class T>
    void Show(const std::vector<std::shared_ptr<T>>& list) {
        FindPartners();
        for (const std::shared_ptr<T>& data : list) {
            ShowData(AddItemToList(data), data);
        }
        Rebuild();
    }
    template <class T>
    Ref<SceneObject> AddItem(const std::shared_ptr<T>& data) {
        const Ref<SceneObject> item = AddItemToList(data);
        ShowData(item, data);
        Rebuild();
        return item;
    }
    void RemoveItem(const Data& data);
    void SelectItem(const Data& data);
    /// Destroys every element and forgets it; the selected data stays.
    void Clear();
    void Hide();

    /// Empty before the first show.
    std::vector<Data> GetKeys() const;
    std::vector<Ref<UISelectionListItem>> GetItems() const;
    Ref<SceneObject> GetItem(const Data& data) const;
    const Data& GetSelectedData() const { return _currentSelectedData; }
    Ref<SceneObject> GetSelectedItem() const { return GetItem(_currentSelectedData); }

    std::shared_ptr<Template> ListElementTemplate;
    Ref<SceneObject> ListRoot;
    tarnwick::OnItemSelected OnItemSelected;
    /// Raised while the element still stands, just before it goes.
    Event<Ref<UISelectionListItem>> OnItemDestroyed;

private:
    /// Through a component of the element that shows this type, else by the message "ShowData".
    template <class T>
    static void ShowData(const Ref<SceneObject>& item, const std::shared_ptr<T>& data) {
        for (const Ref<Component>& component : item->GetComponents<Component>()) {
            if (auto* receiver = dynamic_cast<IUISelectionListShowDataCallbackReceiver<T>*>(component.Get())) {
                receiver->ShowData(data);
                return;
            }
        }
        SendShowData(item, data);
    }
    static void SendShowData(const Ref<SceneObject>& item, const Data& data);
    void FindPartners();
    Ref<SceneObject> AddItemToList(const Data& data);
    void OnSelected(const Data& data);
    void DestroyAll();
    void Rebuild() const;

    bool _automaticDestroy = true;
    /// Keyed by the data's identity.
    std::map<Record*, std::pair<Data, Ref<UISelectionListItem>>> _items;
    std::vector<Record*> _order;
    Data _currentSelectedData;
    Ref<ToggleGroup> _toggleGroup;
    Ref<UISnapScrollList> _snapScrollList;
};

}  // namespace tarnwick

/*
 * Fills a selection list with four named records when its component starts, and exposes three
 * empty button handlers by name through the reflection fields.
 */
#include "cheats/widget_demos.h"

#include "engine/reflect/fields.h"
#include "ui_kit/widgets/selection_list.h"

namespace tarnwick {

void DataDemo::Describe(Fields& fields) {
    fields.Add("Name", Name);
}

void UISelectionListDemo::OnStart() {
    // Without a selection list on the same object the demo does nothing.
    const Ref<UISelectionList> list = GetComponent<UISelectionList>();
    if (!list) {
        return;
    }
    std::vector<std::shared_ptr<DataDemo>> items;
    for (const char* name : {"test1", "test2", "test3", "test4"}) {
        items.push_back(std::make_shared<DataDemo>(name));
    }
    // The handler is attached before Show, so that a selection made while the list is being shown
    // would reach it too.
    list->OnItemSelected.Add(this, &UISelectionListDemo::OnItemSelected);
    list->Show(items);
}

void UISelectionListDemo::OnItemSelected(const std::shared_ptr<Record>& /*item*/) {}

void DropDownListTest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Method("OnItem0Pressed", this, &DropDownListTest::OnItem0Pressed);
    fields.Method("OnItem2Pressed", this, &DropDownListTest::OnItem2Pressed);
    fields.Method("OnItem3Pressed", this, &DropDownListTest::OnItem3Pressed);
}

}  // namespace tarnwick

#pragma once

#include <memory>
#include <vector>

#include "config/static_data/entity.h"
#include "engine/event/ref.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/views/base_view.h"

namespace tarnwick {

/// The entities that a store list shows, in order.
using StoreEntities = std::vector<std::shared_ptr<Entity>>;

/// Shows one element for each entity: elements are reused by position, made from the template where missing and
/// destroyed from the end where surplus. `onAssigned(index, element)` runs for a new element, and for one that is given
/// another entity. An element gets its entity before it is parented, since its mediator comes with the parent and reads
/// it at once.
template <class ElementView, class OnAssigned>
void FillStoreList(const StoreEntities& entities, const std::shared_ptr<Template>& elementTemplate,
                   const Ref<LayoutGroup>& layoutGroup, std::vector<Ref<ElementView>>& elements,
                   OnAssigned onAssigned) {
    if (!elementTemplate || !layoutGroup) {
        return;
    }
    for (std::size_t index = 0; index < entities.size(); ++index) {
        const std::shared_ptr<Entity>& entity = entities[index];
        if (index < elements.size()) {
            Ref<ElementView>& element = elements[index];
            if (!(element->Data() == AnyPtr(entity))) {
                element->SetData(entity);
                onAssigned(static_cast<int>(index), *element);
            }
            element->RefreshView();
            continue;
        }
        const Ref<SceneObject> object = Instantiate(elementTemplate);
        Ref<ElementView>& element = elements.emplace_back(object->GetComponent<ElementView>());
        element->SetData(entity);
        onAssigned(static_cast<int>(index), *element);
        object->SetParent(layoutGroup->Object(), Keep::LocalPlacement);
        object->transform.scale = {1, 1};
        element->RefreshView();
    }
    while (elements.size() > entities.size()) {
        elements.back()->Node().Destroy();
        elements.pop_back();
    }
}

template <class ElementView>
void FillStoreList(const StoreEntities& entities, const std::shared_ptr<Template>& elementTemplate,
                   const Ref<LayoutGroup>& layoutGroup, std::vector<Ref<ElementView>>& elements) {
    FillStoreList(entities, elementTemplate, layoutGroup, elements, [](int, ElementView&) {});
}

/// The entity that a store element shows, if its data is one.
inline std::shared_ptr<Entity> EntityOf(const BaseView& view) {
    return view.Data().As<Entity>();
}

}  // namespace tarnwick

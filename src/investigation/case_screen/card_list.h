#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "case/model/case_component_model.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace tarnwick {

/// A list view's data: the models that pass `isListed`, in their order.
template <class TModel, class Predicate>
std::shared_ptr<ModelList<TModel>> ListOf(ModelList<TModel> models, Predicate isListed) {
    std::erase_if(models, [&](const auto& model) { return !isListed(*model); });
    return std::make_shared<ModelList<TModel>>(std::move(models));
}

inline bool IsKnown(const ICaseComponentModel& model) {
    return model.StateValue() != CaseComponentState::Unknown;
}

/// Keeps exactly one card under `parent` for each item; a null item is an empty slot. `prepare` sees each card before
/// it is redrawn.
template <class View, class Item>
void ShowCards(
    std::vector<Ref<View>>& cards, const std::vector<std::shared_ptr<Item>>& items,
    const std::shared_ptr<Template>& cardTemplate, const Ref<SceneObject>& parent,
    const std::type_identity_t<std::function<void(View&)>>& prepare = [](View&) {}) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        const bool isNew = index == cards.size();
        if (isNew) {
            cards.push_back(Instantiate(cardTemplate)->template GetComponent<View>());
        }
        View& card = *cards[index];
        prepare(card);
        card.SetData(items[index]);
        // Only now, so that the mediator, which arrives with the parent, finds the data.
        if (isNew) {
            card.Node().SetParent(parent, Keep::LocalPlacement);
        }
    }
    for (; cards.size() > items.size(); cards.pop_back()) {
        cards.back()->Node().Destroy();
    }
}

/// The items, followed by empty slots if there are fewer than `slots`.
template <class Item>
std::vector<std::shared_ptr<Item>> PaddedTo(std::size_t slots, std::vector<std::shared_ptr<Item>> items) {
    items.resize(std::max(slots, items.size()));
    return items;
}

}  // namespace tarnwick

#pragma once

#include <vector>

#include "engine/event/ref.h"
#include "engine/math/rect.h"

namespace tarnwick {

class CanvasGroup;
class SceneObject;
class TweenGroup;
class TweenData;

/// The entry at `index` of one of the running sub-step's lists; null past its end.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(index)];
}

/// The tween that the overlay sets of a group: its first; null when it has none.
TweenData* FirstTween(const Ref<TweenGroup>& group);
/// What that tween moves: its target, or else the group's own object.
Ref<SceneObject> FirstTweenTarget(const Ref<TweenGroup>& group);
void SetAlpha(const Ref<CanvasGroup>& group, float alpha);
/// Where an object and the parts of it that show lie on the screen: a marker's pointer may stand beyond its rectangle.
Rect ShownRectOf(const SceneObject& object);

}  // namespace tarnwick

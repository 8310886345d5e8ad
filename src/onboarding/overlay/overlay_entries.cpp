/*
 * Small helpers that read a tween group's first entry, set a canvas group's alpha and measure what
 * an object shows.
 */
#include "onboarding/overlay/overlay_entries.h"

#include "core/tween/tween_group.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "frame/views/screen_targets.h"

namespace tarnwick {

// The pointer is borrowed from the group's entry, so it must not be kept beyond it.
TweenData* FirstTween(const Ref<TweenGroup>& group) {
    if (!group || group->tweenParameter.empty() || !group->tweenParameter.front()->data) {
        return nullptr;
    }
    return group->tweenParameter.front()->data.get();
}

Ref<SceneObject> FirstTweenTarget(const Ref<TweenGroup>& group) {
    if (!group) {
        return {};
    }
    if (!group->tweenParameter.empty() && group->tweenParameter.front()->target) {
        return group->tweenParameter.front()->target;
    }
    return group->Object();
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) {
        group->Alpha = alpha;
    }
}

// Recurses through active children; an inactive one drops out with its whole subtree. A parent
// spanning x 0 to 10 with an active child from 8 to 14 gives 0 to 14.
Rect ShownRectOf(const SceneObject& object) {
    Rect shown = ScreenRectOf(object);
    for (const Ref<SceneObject>& part : object.Children()) {
        if (part->IsActiveInHierarchy()) {
            shown = shown.Union(ShownRectOf(*part));
        }
    }
    return shown;
}

}  // namespace tarnwick

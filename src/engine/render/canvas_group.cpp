/*
 * Lists a group's settings for reflection, and settles whether an object may be interacted with
 * from the groups found for it.
 */
#include "engine/render/canvas_group.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Alpha", Alpha);
    fields.Add("Interactable", Interactable);
    fields.Add("BlocksRaycasts", BlocksRaycasts);
    fields.Add("IgnoreParentGroups", IgnoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>()) {
        // Disabled groups are passed over; an interactable one that ignores its parents answers
        // true before later ones are asked.
        if (group->Enabled() && (!group->Interactable || group->IgnoreParentGroups)) {
            return group->Interactable;
        }
    }
    return true;
}

}  // namespace tarnwick

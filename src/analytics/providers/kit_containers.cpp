/*
 * Marks the container's node on creation to outlive scene changes.
 */
#include "analytics/providers/kit_containers.h"

#include "engine/scene/scene_object.h"

namespace tarnwick {

void KVXContainerView::OnCreated() {
    Node().KeepAcrossScenes();
}

}  // namespace tarnwick

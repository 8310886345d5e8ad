/*
 * Registers the frame's components with the type registry it is given; BaseContextView, which is
 * abstract, is not in the list.
 */
#include "frame/frame_types.h"

#include "engine/reflect/type_registry.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/application_callbacks_manager.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

void RegisterFrameTypes(TypeRegistry& types) {
    types.Add<ApplicationCallbacksManager, BaseView, MediatedView, Startup>();
}

}  // namespace tarnwick

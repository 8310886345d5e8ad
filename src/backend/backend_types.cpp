/*
 * Adds the backend's context and its two popup views, for mandatory updates and update progress,
 * to the type registry.
 */
#include "backend/backend_types.h"

#include "backend/client/backend_context.h"
#include "backend/network/updater_popup.h"
#include "backend/version/mandatory_update_popup.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterBackendTypes(TypeRegistry& types) {
    types.Add<BackendContext, MandatoryUpdatePopupView, UpdaterPopupView>();
}

}  // namespace tarnwick

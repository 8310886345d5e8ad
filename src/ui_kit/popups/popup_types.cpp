/*
 * Adds the types of the popup folder, and the tween group of the pools, to the caller's registry
 * in one call, keeping no state.
 */
#include "ui_kit/popups/popup_types.h"

#include "engine/reflect/type_registry.h"
#include "ui_kit/pools/poolable_tween_group.h"
#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/generic_popup_button.h"
#include "ui_kit/popups/info_bubble.h"
#include "ui_kit/popups/popup_layer.h"

namespace tarnwick {

void RegisterPopupTypes(TypeRegistry& types) {
    types.Add<GenericPopupButtonView, GenericPopupView, InfoBubbleProxy, InfoBubbleView, PoolableTweenGroup,
              PopupManagerView>();
}

}  // namespace tarnwick

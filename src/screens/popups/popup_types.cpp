/*
 * Registers the component types of the popups with the type registry in a single call, among them
 * the tween group that lives with the pools.
 */
#include "screens/popups/popup_types.h"

#include "engine/reflect/type_registry.h"
#include "screens/pools/poolable_tween_group.h"
#include "screens/popups/generic_popup.h"
#include "screens/popups/generic_popup_button.h"
#include "screens/popups/info_bubble.h"
#include "screens/popups/popup_layer.h"

namespace tarnwick {

void RegisterPopupTypes(TypeRegistry& types) {
    types.Add<GenericPopupButtonView, GenericPopupView, InfoBubbleProxy, InfoBubbleView, PoolableTweenGroup,
              PopupManagerView>();
}

}  // namespace tarnwick

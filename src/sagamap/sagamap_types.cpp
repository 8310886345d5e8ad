/*
 * Adds the component types of the map to the registry it is given: the map with its menu, the
 * nodes with their paths and popup, the indicator, and the neighbourhoods. It passes types only
 * and creates no component.
 */
#include "sagamap/sagamap_types.h"

#include "engine/reflect/type_registry.h"
#include "sagamap/views/case_info_popup_view.h"
#include "sagamap/views/case_node.h"
#include "sagamap/views/map_animations.h"
#include "sagamap/views/map_menu.h"
#include "sagamap/views/map_path.h"
#include "sagamap/views/map_view.h"
#include "sagamap/views/neighbourhood.h"
#include "sagamap/views/node_indicator.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {

void RegisterSagaMapTypes(TypeRegistry& types) {
    // ZoomableScrollRect belongs to the shared ui_kit, but is registered here along with the map's
    // own views.
    types.Add<SagaMapView, SagaMapTouchDispatcher, ZoomableScrollRect, SagaMapMenuView>();
    types.Add<SagaMapCaseNodeView, SagaMapPathView, SagaMapTrail, SagaMapCaseInfoPopupView, SagaMapMedals>();
    types.Add<SagaMapCaseNodeIndicatorView, SagaMapCaseNodeIndicatorAnimationView>();
    types.Add<SagaMapNeighbourhoodView, SagaMapEnvironmentAssetAnimation>();
}

}  // namespace tarnwick

#include "analytics/analytics_types.h"

#include "analytics/gameplay_commands.h"
#include "analytics/onboarding/onboarding_analytics_service.h"
#include "analytics/providers/kit_containers.h"
#include "analytics/providers/swrve_gui.h"
#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    types.Add<SwrveContainerView, KVXContainerView, SwrveGuiView>();
}

void RegisterAnalyticsBindables(BindableTypes& types) {
    types
        .Add<AnalyticsEndOfsceneCommand, AnalyticsGameEndObjectFoundCommand, AnalyticsGameEndStartsFoundCommand,
             AnalyticsTargetStarsReachedCommand, AnalyticsSceneBeginCommand, AnalyticsForensicClueStartAnalyzingCommand,
             AnalyticsDialogSkippedCommand, AnalyticsOnboardingServiceInitCommand>();
}

}  // namespace tarnwick

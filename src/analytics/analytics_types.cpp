#include "analytics/analytics_types.h"

#include "analytics/gameplay_commands.h"
#include "di/bindable_types.h"

namespace tarnwick {

void RegisterAnalyticsBindables(BindableTypes& types) {
    types.Add<AnalyticsEndOfsceneCommand, AnalyticsGameEndObjectFoundCommand, AnalyticsGameEndStartsFoundCommand,
              AnalyticsTargetStarsReachedCommand, AnalyticsSceneBeginCommand,
              AnalyticsForensicClueStartAnalyzingCommand>();
}

}  // namespace tarnwick

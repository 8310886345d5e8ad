#include "app/common/common_bindings.h"

#include "content/content_signals.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/localization_signals.h"

namespace tarnwick {

void BindSignals(Injector& injector) {
    // Application frame
    injector.ShareSingletons<
        ApplicationPauseSignal,
        ApplicationQuitSignal,
        ApplicationFocusSignal,
        ReloadLandingMenuSignal>();

    // Configuration, static data and localization
    injector.ShareSingletons<LocalizationUpdatedSignal>();

    // Content delivery and assets
    injector.ShareSingletons<LoadSceneFromBundleWithDefaultTransitionSignal>();

    // Screen flow, popups and settings
    injector.ShareSingletons<NativeMusicPlayingNotificationSignal, ShowNativeAlertSignal, NativeAlertClosedSignal>();

    // Economy and store
    injector.ShareSingletons<OrvaneReferralStoreClosedSignal>();
}

}  // namespace tarnwick

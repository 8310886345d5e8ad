#include "app/common/common_bindings.h"

#include "frame/lifecycle/application_signals.h"

namespace tarnwick {

void BindSignals(Injector& injector) {
    // Application frame
    injector.ShareSingletons<
        ApplicationPauseSignal,
        ApplicationQuitSignal,
        ApplicationFocusSignal,
        ReloadLandingMenuSignal>();

    // Screen flow, popups and settings
    injector.ShareSingletons<NativeMusicPlayingNotificationSignal, ShowNativeAlertSignal, NativeAlertClosedSignal>();

    // Economy and store
    injector.ShareSingletons<OrvaneReferralStoreClosedSignal>();
}

}  // namespace tarnwick

#include "app/common/common_bindings.h"

#include "screens/input/global_input_blocker.h"
#include "screens/widgets/timer_view.h"

namespace tarnwick {

void BindCommonMediators(MediationBinder& mediations) {
    mediations.Bind<GlobalInputBlockerView, GlobalInputBlockerMediator>();
}

void BindCommonViewsMediators(MediationBinder& mediations) {
    mediations.Bind<TimerView, TimerMediator>();
}

}  // namespace tarnwick

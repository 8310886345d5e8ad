#include "app/common/common_bindings.h"

#include "screens/input/global_input_blocker.h"

namespace tarnwick {

void BindCommonMediators(MediationBinder& mediations) {
    mediations.Bind<GlobalInputBlockerView, GlobalInputBlockerMediator>();
}

void BindCommonViewsMediators(MediationBinder&) {}

}  // namespace tarnwick

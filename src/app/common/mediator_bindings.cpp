#include "app/common/common_bindings.h"

namespace tarnwick {

void BindCommonMediators(MediationBinder&) {}

void BindCommonViewsMediators(MediationBinder&) {}

}  // namespace tarnwick

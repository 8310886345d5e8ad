#include "app/common/common_bindings.h"

namespace tarnwick {

void BindCaseChains(CommandBinder&) {}

}  // namespace tarnwick

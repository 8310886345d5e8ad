#include "app/common/common_bindings.h"

namespace tarnwick {

void BindRequestChains(CommandBinder&) {}

}  // namespace tarnwick

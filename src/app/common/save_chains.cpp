#include "app/common/common_bindings.h"

namespace tarnwick {

void BindSaveChains(CommandBinder&) {}

}  // namespace tarnwick

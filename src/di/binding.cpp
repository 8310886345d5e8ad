#include "di/binding.h"

namespace tarnwick {

std::shared_ptr<void> detail::Own(void* object, void (*destroy)(void*)) {
    return {object, destroy};
}

}  // namespace tarnwick

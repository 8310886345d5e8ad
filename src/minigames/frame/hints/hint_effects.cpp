/*
 * Releases the object pools of the hint arrow and the hint particles.
 */
#include "minigames/frame/hints/hint_effects.h"

namespace tarnwick {

void ReleaseHintsPoolCommand::Execute() {
    _objectPool->ReleasePool(PoolType::HintsArrow);
    _objectPool->ReleasePool(PoolType::HintsParticleAnimation);
}

}  // namespace tarnwick

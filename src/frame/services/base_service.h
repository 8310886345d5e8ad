#pragma once

#include "di/inject.h"

namespace tarnwick {

/// The base of the game's services.
class BaseService : public Injectable {};

}  // namespace tarnwick

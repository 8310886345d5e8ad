#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

class IForensicsClueModel;

/// The player asks to examine a clue. One that is `Active` was interrupted, and is paid for already.
struct ForensicClueSelectedSignal : Signal<std::shared_ptr<IForensicsClueModel>> {};

}  // namespace tarnwick

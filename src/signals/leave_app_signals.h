/*
 * Declares three signals about leaving the app; only the first carries data, an address.
 */
#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

struct LeaveAppWithUrlSignal : Signal<std::string> {};  // the address
struct LeaveAppConfirmSignal : Signal<> {};
struct LeaveAppCancelSignal : Signal<> {};

}  // namespace tarnwick

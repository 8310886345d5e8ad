#pragma once

#include "di/signal.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// Who holds a block on input.
enum class InputBlockerSender { None, Global, Onboarding, CurrencyAnimation, Buyout, Debugger };
TARNWICK_ENUM(InputBlockerSender, None, Global, Onboarding, CurrencyAnimation, Buyout, Debugger);

/// The base of the requests to block and to release input.
struct GlobalInputBlockingSignal : Signal<InputBlockerSender> {
    void Dispatch(InputBlockerSender sender = InputBlockerSender::Global) { Signal::Dispatch(sender); }
};

struct EnableGlobalInputBlockingSignal : GlobalInputBlockingSignal {};
struct DisableGlobalInputBlockingSignal : GlobalInputBlockingSignal {};
struct InputBlockingChangeSignal : Signal<InputBlockerSender, bool> {};  // true to block

// The back button does nothing until there has been one removal for each addition.
struct AddEmptyBackButtonListenerSignal : Signal<> {};
struct RemoveEmptyBackButtonListenerSignal : Signal<> {};

struct EnableMultiTouchSignal : Signal<> {};
struct DisableMultiTouchSignal : Signal<> {};

}  // namespace tarnwick

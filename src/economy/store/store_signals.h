#pragma once

#include "di/signal.h"
#include "engine/reflect/enum_names.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

enum class StoreType { None, Energy, SoftCurrency, HardCurrency };
TARNWICK_ENUM(StoreType, None, Energy, SoftCurrency, HardCurrency);

struct OpenStoreSignal : Signal<StoreType> {};
struct CloseStoreSignal : Signal<> {};
struct StoreClosedSignal : Signal<StoreType> {};
struct CheckForIAPsSignal : Signal<ActivationType> {};  // opens the bucks store after a connection check
struct RequestRestoreInAppPurchasesSignal : Signal<> {};
struct RestorePurchasesSucceededSignal : Signal<int> {};  // the bucks restored

}  // namespace tarnwick

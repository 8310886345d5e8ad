#pragma once

#include "di/signal.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

enum class SpecialEventType { None, LumiraConcert, StarterPack };
TARNWICK_ENUM(SpecialEventType, None, LumiraConcert, StarterPack);

/// The place that asks whether an event may be offered.
enum class SpecialEventLocation { None, SagaMap, MainMenu, HardCurrencyStore };
TARNWICK_ENUM(SpecialEventLocation, None, SagaMap, MainMenu, HardCurrencyStore);

/// An event's model changed: a concert timer came or went, or the starter pack was bought.
struct SpecialEventUpdateSignal : Signal<SpecialEventType> {};

// The concert
struct LumiraConcertShowPopupSignal : Signal<> {};
struct LumiraConcertTimerStartSignal : Signal<> {};
struct LumiraConcertCollectRewardSignal : Signal<> {};
struct LumiraConcertAnimationCompleteSignal : Signal<> {};

// The starter pack
struct StarterPackPopupSignal : Signal<> {};

}  // namespace tarnwick

/*
 * Declares signals without a payload as distinct types, so that injection by type can tell the
 * steps of a user's hint from those of an idle hint.
 */
#pragma once

#include "di/signal.h"

namespace tarnwick {

struct ActivateUserHintSignal : Signal<> {};
struct PlayUserHintAnimationSignal : Signal<> {};
struct ConfirmPendingHintRemovalSignal : Signal<> {};
struct AddHintSignal : Signal<> {};
struct ConfirmPendingHintAdditionSignal : Signal<> {};

struct StartInactivityHintsTimerSignal : Signal<> {};
struct StopInactivityHintsTimerSignal : Signal<> {};
struct PlayInactivityHintAnimationSignal : Signal<> {};
struct StopInactivityHintAnimationSignal : Signal<> {};

}  // namespace tarnwick

#pragma once

#include "di/signal.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

// The signals of the game's debugger modules. Each debug context binds its own, for every context to see.

/// Adds a signed amount of a currency through the currency service.
struct AddCurrencySignal : Signal<CurrencyType, int> {};
/// Forgets the guest's device identifier.
struct DeleteDeviceIdentifierSignal : Signal<> {};

/// Completes the selected case and gives the task that unlocks the next one.
struct AddCaseUnlockTaskSignal : Signal<> {};
struct UnlockAllCrimeScenesSignal : Signal<> {};
struct DebugCluePopupSignal : Signal<> {};
struct DebugCrimeScenePopupSignal : Signal<> {};
struct DebugBonusCrimeScenePopupSignal : Signal<> {};
struct DebugSuspectPopupSignal : Signal<> {};
struct DebugCaseTraitPopupSignal : Signal<> {};
struct DebugSuspectTraitPopupSignal : Signal<> {};
struct DebugMedalsPopupSignal : Signal<> {};
struct DebugRewardsPopupSignal : Signal<> {};

struct ExpireContentGateTimerSignal : Signal<> {};
struct UnlockAllCasesSignal : Signal<> {};
/// The highest case number that may be played.
struct SetMaximumCaseNumberSignal : Signal<int> {};
/// Opens the cases numbered below 10.
struct UnlockCasesNeighbourhoodTestSignal : Signal<> {};

/// Switches the tutorial off and opens every case.
struct DeactivateOnboardingSignal : Signal<> {};

/// Runs the checks of the popup queue.
struct TestPopupsSignal : Signal<> {};

/// Flips whether a hidden-object scene offers every one of its pickups.
struct EnableUnrestrictedPickupsSignal : Signal<> {};

}  // namespace tarnwick

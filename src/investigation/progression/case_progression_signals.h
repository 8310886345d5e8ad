#pragma once

#include "di/signal.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {

class ICaseModel;

/// How far a cutscene has brought its chapter, and what that earns.
struct CaseProgressionPayload {
    /// The chapter has only just begun.
    bool IsNew = false;
    bool IsDone = false;
    /// From 0 to 1.
    float NewProgress = 0;
    CurrencyMap CurrenciesEarned;
};

struct PrepareCaseProgressionSignal : Signal<std::shared_ptr<ICaseModel>> {};
struct PrepareCaseProgressionCompletedSignal : Signal<> {};
struct ShowCaseProgressionSignal : Signal<CaseProgressionPayload> {};
struct ShowCaseProgressionCompletedSignal : Signal<> {};  // the player continues
struct HideCaseProgressionSignal : Signal<> {};
struct HideCaseProgressionCompletedSignal : Signal<> {};

}  // namespace tarnwick

#pragma once

#include "di/signal.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

enum class TransitionType { Default, MainLoading, ModalLoading };
TARNWICK_ENUM(TransitionType, Default, MainLoading, ModalLoading);

/// `Out` covers the current screen, and `In` reveals the next.
enum class TransitionDirection { Default, In, Out };
TARNWICK_ENUM(TransitionDirection, Default, In, Out);

/// Which cover moves, and which way.
struct TransitionPayload {
    TransitionType Type = TransitionType::Default;
    TransitionDirection Direction = TransitionDirection::Default;
};

struct StartTransitionSignal : Signal<TransitionType, TransitionDirection, bool> {};  // true to jump to the end
struct TransitionCompleteSignal : Signal<> {};
struct TransitionInSignal : Signal<TransitionPayload> {};
struct TransitionOutSignal : Signal<TransitionPayload> {};

/// Where each cover was last sent, and whether it has arrived. Only the loading screens write it.
struct LoadingScreenModel {
    TransitionDirection MainLoadingTransitionDirection = TransitionDirection::In;
    bool IsMainLoadingTransitionReady = true;
    TransitionDirection ModalLoadingTransitionDirection = TransitionDirection::In;
    bool IsModalLoadingTransitionReady = true;
};

}  // namespace tarnwick

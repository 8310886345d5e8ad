#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

class IForensicsClueModel;
class IMinigameScoreModel;

using ForensicClueSignal = Signal<std::shared_ptr<IForensicsClueModel>>;

// Bound by the case screen.
struct ForensicClueMinigameAccessWithMinigameGrantedSignal : ForensicClueSignal {};
struct ForensicClueMinigameAccessWithoutMinigameGrantedSignal : ForensicClueSignal {};

// Bound by a game's scene.
struct CompletionTextAnimationCompletedSignal : Signal<> {};

// Every context sees these.
struct ForensicScannerStartSignal : ForensicClueSignal {};
struct ForensicScannerCompleteSignal : ForensicClueSignal {};
struct MinigameTutorialPopupClosed : Signal<> {};
struct MinigameCompletedSignal : Signal<std::shared_ptr<IMinigameScoreModel>> {};
struct MinigameResultsCompletedSignal : Signal<> {};

}  // namespace tarnwick

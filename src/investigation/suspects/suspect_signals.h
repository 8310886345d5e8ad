#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

class ISuspectModel;
class TraitVO;

/// Whether the strip shows all suspects side by side, or one at a time.
enum class SuspectViewType { Thumbnail, Detail };

struct AccuseSuspectSignal : Signal<std::shared_ptr<ISuspectModel>> {};
struct SuspectTrialCompleteSignal : Signal<std::shared_ptr<ISuspectModel>> {};  // only for the culprit
struct TraitPopupDismissedSignal : Signal<> {};

// These are bound only on the case screen.
struct SetSuspectViewStateSignal : Signal<SuspectViewType, std::shared_ptr<ISuspectModel>> {};
struct IdentifySuspectsWithTraitSignal : Signal<std::shared_ptr<TraitVO>> {};
struct StopIdentifySuspectWithTraitSignal : Signal<> {};

}  // namespace tarnwick

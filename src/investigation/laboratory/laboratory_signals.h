/*
 * Declares the signals that carry laboratory clue models between the laboratory's parts. Several
 * have the same payload, and only their distinct types let an injected signal be told from
 * another.
 */
#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

// A forward declaration is enough, since the signals hold the model by shared pointer.
class ILaboratoryClueModel;

struct SelectLaboratoryClueSignal : Signal<std::shared_ptr<ILaboratoryClueModel>> {};
struct StartLaboratoryClueAnalysisSignal : Signal<std::shared_ptr<ILaboratoryClueModel>> {};
struct BuyoutLaboratoryClueAnalysisSignal : Signal<std::shared_ptr<ILaboratoryClueModel>, bool> {};  // already paid
struct CollectLaboratoryClueAnalysisSignal : Signal<std::shared_ptr<ILaboratoryClueModel>> {};
struct AnalyzeCluePopupSignal : Signal<std::shared_ptr<ILaboratoryClueModel>> {};
struct AnalysisCostCollectedSignal : Signal<std::string> {};  // clue id

}  // namespace tarnwick

#pragma once

#include <memory>
#include <string>

#include "case/case_enums.h"
#include "di/signal.h"

namespace tarnwick {

class ICaseComponentModel;
class ICaseModel;
class IChapterModel;
class ICutsceneModel;
struct TaskModel;

/// Which case was unlocked, from which, and how.
struct CaseUnlockPayload {
    std::string CurrentCaseId;
    std::string NextCaseId;
    tarnwick::CaseUnlockType CaseUnlockType = tarnwick::CaseUnlockType::Free;
};

struct StartCaseSignal : Signal<std::string> {};  // case id
/// Opens the gate of a case on the map.
struct UnlockSagaMapCaseNodeSignal : Signal<CaseUnlockPayload> {};
struct CurrentCaseLoadedSignal : Signal<> {};
struct GoToSagaMapSignal : Signal<> {};
struct UnloadCurrentCaseSignal : Signal<> {};
struct CurrentCaseUnloadedSignal : Signal<> {};

struct LaunchCutSceneSignal : Signal<std::shared_ptr<ICutsceneModel>, std::string> {};  // and its script id
struct LaunchCutSceneWithCaseProgressionSignal : Signal<std::shared_ptr<ICutsceneModel>, std::string> {};

// These are bound only while a case is open.
struct ResolveConflictedCaseSignal : Signal<std::shared_ptr<ICaseModel>> {};
struct AddNewActiveTaskSignal : Signal<std::shared_ptr<TaskModel>> {};
struct ActiveTaskCompletedSignal : Signal<std::shared_ptr<TaskModel>> {};
struct RemoveActiveTaskSignal : Signal<std::shared_ptr<TaskModel>> {};
struct UnlockNewChapterSignal : Signal<std::shared_ptr<IChapterModel>> {};
struct AdditionalInvestigationCompletedSignal : Signal<> {};
struct CaseProgressionChangedSignal : Signal<std::shared_ptr<ICaseModel>> {};
struct ForceModelNofiticationSignal : Signal<std::shared_ptr<ICaseComponentModel>> {};
struct ForceNestedModelNofiticationSignal  // parent, child
    : Signal<std::shared_ptr<ICaseComponentModel>, std::shared_ptr<ICaseComponentModel>> {};

}  // namespace tarnwick

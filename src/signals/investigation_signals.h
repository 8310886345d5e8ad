#pragma once

#include <memory>
#include <string>

#include "di/signal.h"
#include "engine/event/ref.h"

namespace tarnwick {

class IClueModel;
class ICrimeSceneModel;
class ISuspectModel;
class SceneObject;
class TrackerView;
struct PopupPayload;
struct TaskModel;

// Entering and leaving the case screen
struct StartMainMenuSignal : Signal<> {};
struct GoToMainMenuSignal : Signal<> {};  // a results screen is done
struct GoBackToMapWarningSignal : Signal<> {};
struct MaiMenuButtonClickedSignal : Signal<> {};  // a section's tab was pressed

// The tracker
struct ShowTrackerSignal : Signal<> {};
struct HideTrackerSignal : Signal<> {};
struct TrackerOpenedSignal : Signal<Ref<TrackerView>> {};
struct TrackerClosedSignal : Signal<> {};  // by the player, not by a task
struct TrackerNewTaskCreatedSignal : Signal<> {};
struct NewTasksAnimationCompleteSignal : Signal<> {};
struct ProcessTaskSignal : Signal<std::shared_ptr<TaskModel>> {};
struct SelectTaskSignal : Signal<std::shared_ptr<TaskModel>> {};  // its card is to be pointed at

// Suspects
struct BeginSuspectInterogationSignal : Signal<std::shared_ptr<ISuspectModel>> {};
struct SuspectAccusationCompleteSignal : Signal<bool, std::shared_ptr<ISuspectModel>> {};  // true for the culprit
struct ShowAccusationSignal : Signal<> {};  // the suspects section announces that the time has come to accuse
struct HighlightTraitsSignal : Signal<Ref<SceneObject>, bool> {};  // a list of traits, and whether it glows

// Discoveries
struct NewCrimeScenePopupSignal : Signal<std::shared_ptr<ICrimeSceneModel>> {};
struct NewGameTypePopupSignal : Signal<std::shared_ptr<ICrimeSceneModel>> {};
struct NewCluePopupSignal : Signal<std::shared_ptr<IClueModel>, bool> {};  // whether to start the popup queue
struct NewSuspectPopupSignal : Signal<std::shared_ptr<ISuspectModel>> {};
struct NewSuspectTraitPopupSignal : Signal<std::shared_ptr<ISuspectModel>> {};
struct NewCaseTraitPopupSignal : Signal<> {};
struct NewCrimeScenePopupDismissedSignal : Signal<> {};
struct NewSuspectPopupDismissedSignal : Signal<> {};
struct RegisterPopupPayloadForCaseComponentIdSignal : Signal<std::shared_ptr<PopupPayload>, std::string> {};

}  // namespace tarnwick

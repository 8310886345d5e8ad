#pragma once

#include <memory>
#include <string>

#include "case/case_enums.h"
#include "content/icons/task_type.h"

namespace tarnwick {

class ICaseComponentModel;
class IConsumableModel;
class Sprite;

/// One row of the tracker: what the player should do next. Its texts are localized already.
struct TaskModel {
    TaskState State = TaskState::New;
    std::string Id;
    std::string Action;
    std::string Subject;
    std::string Description;
    tarnwick::TaskType TaskType{};
    /// The id of the component that the case screen highlights.
    std::string ReferencedId;
    /// The crime scene, clue, suspect, chapter or next case: `task.ReferenceObject->As<ISuspectModel>()`.
    std::shared_ptr<ICaseComponentModel> ReferenceObject;
    /// Takes its place in a `BuyConsumable` task.
    std::shared_ptr<IConsumableModel> Consumable;
    std::shared_ptr<Sprite> DetailIcon;
};

/// Makes the task that brings a component forward.
class ITaskBuilder {
public:
    virtual ~ITaskBuilder() = default;

    /// Null, with a warning, if the player can do nothing about the component yet.
    virtual std::shared_ptr<TaskModel> BuildTaskWith(const std::shared_ptr<ICaseComponentModel>& component) = 0;
    virtual std::shared_ptr<TaskModel> BuildTaskWith(const std::shared_ptr<IConsumableModel>& consumable) = 0;
};

/// Where a task leads, and the keys of its texts.
namespace TaskTypeExtensions {

MainMenuSectionEnum GetMainMenuSection(TaskType type);
/// `state` is that of the task's component. Empty while an analysis runs.
std::string GetInteractionButtonTextKey(TaskType type, CaseComponentState state);
std::string GetInteractionActionTextKey(TaskType type);
std::string GetInteractionSubjectTextKey(TaskType type);
std::string GetInteractionDescriptionTextKey(TaskType type);
std::string GetAnaylseText(CaseComponentState state);
std::string GetTalkToSuspectText(CaseComponentState state);

}  // namespace TaskTypeExtensions

}  // namespace tarnwick

/*
 * Works out what the player can do next about a component and describes it as a task with
 * localized texts. `TaskFor` picks a rule by the kind of component, the rule reads the current
 * state of the case, and `MakeTask` fills in the result. A null task is a normal answer, meaning
 * that nothing can be done now. Consumables take a separate path that does not use `MakeTask`.
 */
#include "case/tasks/task_builder.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/tasks/consumable_model.h"
#include "engine/log.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/saved/currency_names.h"

namespace tarnwick {

using enum CaseComponentState;

std::shared_ptr<TaskModel> TaskBuilder::BuildTaskWith(const std::shared_ptr<ICaseComponentModel>& component) {
    Task task = TaskFor(component);
    // The component itself must not be null, as `TaskFor` and the warning both dereference it.
    // Only the resulting task may be.
    if (!task) {
        const ICaseComponentModel& model = *component;
        Log::Warning("No task was built for component: {0} > {1}", model.CaseComponentVOIdentifier(),
                     TypeName(typeid(model)));
    }
    return task;
}

std::shared_ptr<TaskModel> TaskBuilder::BuildTaskWith(const std::shared_ptr<IConsumableModel>& consumable) {
    if (!consumable) {
        return nullptr;
    }
    auto task = std::make_shared<TaskModel>();
    task->TaskType = TaskType::BuyConsumable;
    // The currency's name serves as the id, so two tasks for the same pack share one.
    task->Id = EnumName(consumable->ConsumableType());
    task->Subject =
        _localization->GetString(CurrencyTypeExtensions::GetLocalizationKey(consumable->ConsumableType(), false));
    task->Consumable = consumable;
    return task;
}

// The first interface that matches decides. A component that is no clue, cutscene, case or chapter
// gets no task.
TaskBuilder::Task TaskBuilder::TaskFor(const std::shared_ptr<ICaseComponentModel>& component) const {
    if (const auto clue = component->As<IClueModel>()) {
        return TaskForClue(clue);
    }
    if (const auto cutscene = component->As<ICutsceneModel>()) {
        return TaskForInterrogation(*cutscene);
    }
    if (const auto target = component->As<ICaseModel>()) {
        return TaskForCase(target);
    }
    return component->As<IChapterModel>() ? MakeTask(TaskType::UnlockNewChapter, component) : nullptr;
}

TaskBuilder::Task TaskBuilder::TaskForClue(const std::shared_ptr<IClueModel>& clue) const {
    const auto found = _caseModel->GetCaseComponentModelForVO(clue->VO());
    // The case's own model of the clue is asked first. If it is still `Unknown` while a scene
    // holds the clue as `Available`, the loop below sends the player to that scene instead.
    if (found && found->StateValue() != Unknown) {
        return MakeTask(clue->As<ILaboratoryClueModel>() ? TaskType::AnalyzeClue : TaskType::ExamineClue, clue);
    }
    for (const auto& scene : _caseModel->GetCrimeSceneModels()) {
        const auto hidden = scene->GetCaseComponentModelForVO(clue->VO());
        if (hidden && hidden->StateValue() == Available) {
            // The task is about the scene, not the clue, and the first scene that offers the clue
            // wins.
            return MakeTask(TaskType::VisitCrimeScene, scene);
        }
    }
    return nullptr;
}

TaskBuilder::Task TaskBuilder::TaskForInterrogation(const ICutsceneModel& cutscene) const {
    for (const auto& suspect : _caseModel->GetSuspectModels()) {
        const auto offered = suspect->CurrentInterrogationCutscene();
        // A cutscene can be reached only through a suspect who is no longer `Unknown` and whose
        // current interrogation has the same definition.
        if (suspect->StateValue() != Unknown && offered && offered->TypedVO() == cutscene.TypedVO()) {
            return MakeTask(TaskType::TalkToSuspect, suspect);
        }
    }
    return nullptr;
}

TaskBuilder::Task TaskBuilder::TaskForCase(const std::shared_ptr<ICaseModel>& target) const {
    if (target->VO().Id == _gameModel->CurrentlySelectedCaseId) {
        // The id is fixed and no subject is attached, since the accusation is not tied to one
        // suspect.
        return target->AllowAccusation() ? MakeTask(TaskType::AccuseSuspect, "AccuseSuspect") : nullptr;
    }
    // Another case can be unlocked only once the open one is `Completed`.
    if (_caseModel->StateValue() != Completed) {
        return nullptr;
    }
    Task task = MakeTask(TaskType::UnlockNewCase, target);
    // Replaces the subject that `MakeTask` took from the target's name with the general text for
    // this type of task, so it must come after that call.
    task->Subject = _localization->GetString(TaskTypeExtensions::GetInteractionSubjectTextKey(task->TaskType));
    task->Description = _localization->GetString(TaskTypeExtensions::GetInteractionDescriptionTextKey(task->TaskType));
    return task;
}

TaskBuilder::Task TaskBuilder::MakeTask(TaskType type, std::string id) const {
    auto task = std::make_shared<TaskModel>();
    task->TaskType = type;
    task->Id = std::move(id);
    task->Action = _localization->GetString(TaskTypeExtensions::GetInteractionActionTextKey(type));
    return task;
}

TaskBuilder::Task TaskBuilder::MakeTask(TaskType type, const std::shared_ptr<ICaseComponentModel>& subject) const {
    Task task = MakeTask(type, subject->CaseComponentVOIdentifier());
    task->ReferenceObject = subject;
    task->Subject = _localization->GetString(subject->CaseComponentVO()->NameKey);
    // `ReferencedId` is filled only for types that have a section in the main menu. For other
    // types it keeps its default.
    if (TaskTypeExtensions::GetMainMenuSection(type) != MainMenuSectionEnum::None) {
        task->ReferencedId = task->Id;
    }
    return task;
}

}  // namespace tarnwick

/*
 * Declares the builder that turns a case component or a consumable into a tracker task. Callers
 * come in through the two `BuildTaskWith` overloads of `ITaskBuilder`, one for each kind of
 * source.
 */
#pragma once

#include "case/tasks/task_model.h"
#include "di/inject.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class IClueModel;
class ICutsceneModel;
class IExtendedLocalizationManager;

/// Works out from the state of the open case what the player must do to bring a component forward.
class TaskBuilder : public ITaskBuilder, public Injectable {
public:
    std::shared_ptr<TaskModel> BuildTaskWith(const std::shared_ptr<ICaseComponentModel>& component) override;
    std::shared_ptr<TaskModel> BuildTaskWith(const std::shared_ptr<IConsumableModel>& consumable) override;

private:
    using Task = std::shared_ptr<TaskModel>;

    // The private helpers are const: they can read through the injected members but cannot change
    // this object's own fields. The result is a shared pointer that may be null, as the interface
    // allows, so callers check it before use.
    Task TaskFor(const std::shared_ptr<ICaseComponentModel>& component) const;
    Task TaskForClue(const std::shared_ptr<IClueModel>& clue) const;
    Task TaskForInterrogation(const ICutsceneModel& cutscene) const;
    Task TaskForCase(const std::shared_ptr<ICaseModel>& target) const;
    Task MakeTask(TaskType type, std::string id) const;
    Task MakeTask(TaskType type, const std::shared_ptr<ICaseComponentModel>& subject) const;

    Inject<GameModel> _gameModel{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localization{this};
};

}  // namespace tarnwick

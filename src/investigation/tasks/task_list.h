#pragma once

#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class GameModel;
class TaskListElementView;
class Template;
class Text;
class VerticalLayoutGroup;
struct CallToActionStartSignal;
struct RemoveActiveTaskSignal;
struct TaskModel;
struct TrackerNewTaskCreatedSignal;

/// A row for each of the open tasks, which are its data. Rows are reused, and go only with `RemoveRow`.
class TaskListView : public MediatedView {
public:
    Ref<VerticalLayoutGroup> taskListLayoutGroup;
    std::shared_ptr<Template> taskListElementViewPrefab;
    std::shared_ptr<Template> taskListElementExtendedViewPrefab;
    Ref<Text> noMoreTaskText;
    /// From top to bottom.
    std::vector<Ref<TaskListElementView>> TaskListElementViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    void RemoveRow(const std::shared_ptr<TaskModel>& task);
    void ForceEndAnimations() const;

private:
    Ref<TaskListElementView> AddRow(bool isExtended);

    Inject<TrackerNewTaskCreatedSignal> _trackerNewTaskCreatedSignal{this};
};

/// Keeps the list in step with the open tasks, and draws the eye to the first.
class TaskListMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnEnabled() override { PointAtFirstTask(); }
    void OnActiveTasksChanged();
    void PointAtFirstTask();

    InjectView<TaskListView> _view{this};
    Inject<GameModel> _gameModel{this};
    Inject<CallToActionStartSignal> _callToActionStartSignal{this};
    Inject<RemoveActiveTaskSignal> _removeActiveTaskSignal{this};
};

}  // namespace tarnwick

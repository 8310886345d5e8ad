#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarnwick {

class GameDriver;
class ICaseComponentModel;
class ICaseModel;
struct TaskModel;

/// Plays a case by touches alone, from wherever the game stands: does what the screen asks, follows the tracker's
/// tasks, and searches a scene again when stars are short. The models are only read.
class CasePlayer {
public:
    enum class Accuses { TheCulprit, EveryInnocentFirst };

    CasePlayer(GameDriver& game, std::string caseId, Accuses accuses);

    /// Waits until there is something to do, and fails if nothing comes. False once the case is over and the map is
    /// at rest.
    bool AwaitMove();
    /// Makes the move that was waited for, and tells what it was. Empty if it only led to a place.
    std::string MakeMove();

private:
    struct Move {
        std::string Name;
        std::function<void()> Make;
        /// Nothing is lost by a restart right after it.
        bool IsNavigation = false;
    };
    using Choice = std::optional<Move>;
    using Model = std::shared_ptr<ICaseComponentModel>;

    std::shared_ptr<ICaseModel> Case() const;
    bool IsCaseOver() const;
    Choice Choose();
    Choice InPopup();
    Choice InGame();
    Choice OnMap();
    Choice OnDesk();
    Choice FollowTask(const std::shared_ptr<TaskModel>& task);
    Choice WorkOn(const TaskModel& task);
    Choice EarnStars();
    Model SubjectOfWork(const TaskModel& task) const;
    int StarsNeededFor(const TaskModel& task) const;

    /// Nothing unless a finger can reach the object.
    Choice Tap(const std::string& name);
    Choice GoBy(const std::string& name);

    GameDriver& _game;
    std::string _caseId;
    Accuses _accuses;
    Choice _next;
    /// The task whose card the tracker has just pointed at.
    std::shared_ptr<TaskModel> _followed;
};

}  // namespace tarnwick

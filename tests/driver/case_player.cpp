/*
 * Plays a case through the screen: it looks at what is in reach, chooses one move and makes it.
 * `AwaitMove` polls `Choose` and keeps the result in `_next`, then `MakeMove` carries it out, so
 * the two are called in turn until `AwaitMove` returns false. `Choose` asks popups first, then the
 * buttons that lead on, then the game, the desk and the map, and the first answer wins. An empty
 * choice means that there is nothing to do yet. Between moves only `_next` and `_followed` are
 * remembered; the rest is read afresh from the screen and the models.
 */
#include "driver/case_player.h"

#include <fmt/ranges.h>

#include "case/model/game_model.h"
#include "di/injector.h"
#include "driver/crime_scene_player.h"
#include "driver/forensic_play.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "driver/tiles_swap_play.h"
#include "engine/scene/world.h"
#include "investigation/tasks/task_subject.h"
#include "investigation/tracker/tracker.h"
#include "profile/saved/timer_model.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

constexpr int kFramesBetweenLooks = 3;
/// The desk and the map are within reach for a moment before a dialog or a reveal takes over.
constexpr int kLooksBeforeNavigating = 5;
constexpr int kMovesAtOneGo = 3;

std::shared_ptr<GameModel> Game() {
    return Injector::CrossContext().Get<GameModel>();
}

bool IsThere(const std::string& name) {
    return !FindObjects(name).empty();
}

// Stricter than `IsThere`: the object must also have a point at which it can be touched.
bool IsInReach(const std::string& name) {
    return std::ranges::any_of(FindObjects(name), [](const auto& object) { return ReachOf(object).Point.has_value(); });
}

/// Of the objects with this name, the one on the card or row that shows `data`.
template <class T>
std::string OnViewOf(const std::shared_ptr<T>& data, const std::string& name) {
    const auto objects = FindObjects(name);
    const auto found = std::ranges::find_if(objects, [&](const Ref<SceneObject>& object) {
        // The data may belong to a view further up, such as the card around a button, so the
        // search climbs from the object through its parents.
        for (const SceneObject* node = &*object; node; node = node->ParentNode()) {
            if (const auto view = node->GetComponent<MediatedView>(); view && view->Data().As<T>() == data) {
                return true;
            }
        }
        return false;
    });
    // Places count from 1. If none of three objects shows the data, the result is `name@4`, one
    // past the last.
    return fmt::format("{}@{}", name, found - objects.begin() + 1);
}

/// Unlocking the next case leaves this one, so that comes last.
std::shared_ptr<TaskModel> NextTask() {
    GameModel::Tasks tasks = Game()->ActiveTasks();
    std::erase_if(tasks, [](const auto& task) { return task->State == TaskState::Completed; });
    // The partition is stable, so the other tasks keep the order in which the game lists them.
    std::ranges::stable_partition(tasks, [](const auto& task) { return task->TaskType != TaskType::UnlockNewCase; });
    return tasks.empty() ? nullptr : tasks.front();
}

}  // namespace

CasePlayer::CasePlayer(GameDriver& game, std::string caseId, Accuses accuses)
    : _game(game), _caseId(std::move(caseId)), _accuses(accuses) {}

// Waits until a move is due and returns whether there is anything to make; false means that the
// player has come to a stop.
bool CasePlayer::AwaitMove() {
    int frame = 0;
    int looks = 0;
    _next.reset();
    const auto hasMove = [&] {
        // The first call looks at once, and after that every third call does.
        if (frame++ % kFramesBetweenLooks != 0) {
            return false;
        }
        const Choice last = std::exchange(_next, Choose());
        // Counts how often the same move was seen again in a row. The first sight gives 0, so a
        // navigation move is due on its sixth look, and any change of name starts the count
        // afresh. Other moves are due at first sight.
        looks = _next && last && last->Name == _next->Name ? looks + 1 : 0;
        return _next && (!_next->IsNavigation || looks >= kLooksBeforeNavigating);
    };
    _game.WaitUntil(hasMove, "a way to go on with the case");
    return static_cast<bool>(_next->Make);
}

// Call it only after `AwaitMove` has returned true, since the stop move has nothing to call. The
// empty result for navigation lets a caller tell moving about from progress.
std::string CasePlayer::MakeMove() {
    Log::Info("The player's move: {}", _next->Name);
    _next->Make();
    return _next->IsNavigation ? "" : _next->Name;
}

std::shared_ptr<ICaseModel> CasePlayer::Case() const {
    if (auto model = Game()->GetCase(_caseId)) {
        return model;
    }
    throw DriveError("there is no case " + _caseId);
}

bool CasePlayer::IsCaseOver() const {
    const auto next = Game()->GetCase(Case()->VO().CaseNumber + 1);
    // Completion alone is not enough while a next case exists: that one must have left `Unknown`
    // first. The last case has no next one to wait for.
    return Case()->StateValue() == Completed && (!next || next->StateValue() != Unknown);
}

CasePlayer::Choice CasePlayer::Choose() {
    if (IsThere("Popups/Shown/*")) {
        return InPopup();
    }
    for (const char* button : {"Dialog/Speech/Next", "CaseProgression/**/Continue", "Results/**/Continue",
                               "Results/Skip", "ReadyPrompt/**/Start", "PreGame/Go/Play", "Scanner/**/Scan"}) {
        if (Choice move = Tap(button)) {
            return move;
        }
    }
    for (const auto screen : {&CasePlayer::InGame, &CasePlayer::OnDesk, &CasePlayer::OnMap}) {
        if (Choice move = std::invoke(screen, this)) {
            return move;
        }
    }
    return GoBy("LandingMenu/**/Play");
}

CasePlayer::Choice CasePlayer::InPopup() {
    for (const char* button : {"Buttons/*", "text=Continue", "text=Ready!", "Thanks", "Close"}) {
        // An analysis is waited for, not bought.
        if (Choice move = Tap(fmt::format("Popups/Shown/**/{}", IsThere("Shown/**/Buyout") ? "Close" : button))) {
            // The popup's own texts become the name, so that different popups show up as different
            // moves.
            move->Name = fmt::format("close {}", fmt::join(TextsOf(*FindObjects("Popups/Shown").front()), "|"));
            return move;
        }
    }
    return {};
}

CasePlayer::Choice CasePlayer::InGame() {
    if (CanFindHiddenObject()) {
        return Move{"find an object", [this] { FindHiddenObject(_game); }};
    }
    if (CanSwapTiles()) {
        return Move{"swap tiles", [this] { SwapTiles(_game); }};
    }
    if (CanSolveJigsaw()) {
        return Move{"move pieces", [this] { SolveJigsaw(_game); }};
    }
    if (CanDustClue()) {
        return Move{"dust", [this] { DustClue(_game); }};
    }
    if (CanDigPile()) {
        // Digs up to three times in one move instead of choosing anew after each.
        return Move{"dig", [this] { DigPile(_game, kMovesAtOneGo); }};
    }
    return {};
}

CasePlayer::Choice CasePlayer::OnMap() {
    if (!IsInReach("Nodes/**/Unlocked") && !IsThere("CaseInfo")) {
        return {};
    }
    if (IsCaseOver()) {
        // Has no `Make`, which is how `AwaitMove` knows to return false. As navigation it must
        // also hold for several looks, so a passing glimpse of the map does not end the play.
        return Move{.Name = "stop", .IsNavigation = true};
    }
    return IsThere("CaseInfo") ? GoBy("CaseInfo/**/Play") : GoBy(fmt::format("Nodes/{}/**/Unlocked", _caseId));
}

CasePlayer::Choice CasePlayer::OnDesk() {
    const auto tracker = FindComponent<TrackerView>();
    if (!tracker || !(IsInReach("Desk/Bar/Tasks") || IsInReach("Tablet/Close"))) {
        return {};
    }
    const auto task = NextTask();
    if (!task) {
        // With no task left but the case not yet over, the player waits.
        return IsCaseOver() ? GoBy("Desk/Bar/Map") : Choice();
    }
    // When stars are short, the tablet has to close first, because the scenes are played from the
    // desk.
    if (StarsNeededFor(*task) > Case()->StarsAccumulated) {
        return tracker->IsShown() ? GoBy("Tablet/Close") : EarnStars();
    }
    if (tracker->IsShown()) {
        return FollowTask(task);
    }
    // Work starts only on the task last followed from the tracker. For a new task, or when its
    // card is not in reach, the player opens the task list and follows it from there.
    Choice work = task == _followed ? WorkOn(*task) : Choice();
    return work ? work : GoBy("Desk/Bar/Tasks");
}

CasePlayer::Choice CasePlayer::FollowTask(const std::shared_ptr<TaskModel>& task) {
    Choice move = GoBy(OnViewOf(task, "Tablet/**/Go"));
    if (move) {
        // The lambda copies the old `Make` before it is replaced. `_followed` changes only when
        // the move is made, as a choice may still be dropped.
        move->Make = [this, task, tap = move->Make] {
            tap();
            _followed = task;
        };
        // For the two unlocking tasks "Go" is itself the work, and `WorkOn` has nothing for them,
        // so the tap counts as progress.
        move->IsNavigation = task->TaskType != TaskType::UnlockNewChapter && task->TaskType != TaskType::UnlockNewCase;
    }
    return move;
}

CasePlayer::Choice CasePlayer::WorkOn(const TaskModel& task) {
    const Model subject = SubjectOfWork(task);
    switch (task.TaskType) {
        case TaskType::VisitCrimeScene: return Tap(OnViewOf(subject, "SceneCard/**/Play"));
        case TaskType::InspectClue:
        case TaskType::ExamineClue: return Tap(OnViewOf(subject, "ForensicCard/**/Examine"));
        case TaskType::TalkToSuspect:
        case TaskType::AccuseSuspect: return Tap(OnViewOf(subject, "SuspectCard/**/Act"));
        case TaskType::AnalyzeClue:
            if (subject->StateValue() == Active) {
                // Without a timer, no wait ends the analysis; only paying would.
                const auto clue = subject->As<ILaboratoryClueModel>();
                if (!clue || !clue->Timer()) {
                    throw DriveError(fmt::format("the analysis of {} runs without a timer", task.ReferencedId));
                }
                const int seconds = clue->Timer()->TimeRemaining();
                // Skips just the time that was left when the move was chosen.
                return Move{"wait for the analysis", [this, seconds] { _game.SkipTime(seconds); }};
            }
            return Tap(OnViewOf(subject, "LaboratoryCard/**/Analyse"));
        default: return {};
    }
}

CasePlayer::Choice CasePlayer::EarnStars() {
    if (!IsThere("SceneCard")) {
        return GoBy("Tabs/CrimeScenes");
    }
    auto scenes = Case()->GetCrimeSceneModels();
    std::erase_if(scenes, [](const auto& scene) {
        // Leaves out scenes that are locked or have given all their stars. The check for an empty
        // list must come before `min`, which needs at least one element.
        return !scene->Unlocked() || scene->StarsAttained >= scene->VO().StarsToAttain;
    });
    if (scenes.empty()) {
        throw DriveError("the next task costs stars, and no scene has any left");
    }
    // A scene's first stars take the fewest points.
    const Model scene = std::ranges::min(scenes, {}, [](const auto& model) { return model->StarsAttained; });
    Choice play = Tap(OnViewOf(scene, "SceneCard/**/Play"));
    // If the play button is not in reach, tapping the card itself is the way to it.
    return play ? play : GoBy(OnViewOf(scene, "SceneCard"));
}

CasePlayer::Model CasePlayer::SubjectOfWork(const TaskModel& task) const {
    if (task.TaskType != TaskType::AccuseSuspect) {
        return task.ReferenceObject;
    }
    const auto culprit = Case()->GetCulprit();
    for (const auto& suspect : Case()->GetSuspectModels()) {
        // A suspect is accused only with some trait known and while not completed. Once no such
        // innocent is left, or if innocents are to be spared, the culprit is the subject.
        const bool isSuspected = !suspect->TraitModels().empty() && suspect->StateValue() != Completed;
        if (_accuses == Accuses::EveryInnocentFirst && isSuspected && suspect != culprit) {
            return suspect;
        }
    }
    return culprit;
}

int CasePlayer::StarsNeededFor(const TaskModel& task) const {
    Model subject = SubjectOfWork(task);
    if (task.TaskType == TaskType::TalkToSuspect) {
        // A talk is priced by the suspect's current cutscene and not by the suspect.
        subject = subject->As<ISuspectModel>()->CurrentInterrogationCutscene();
    }
    const bool isPaidOnce = task.TaskType == TaskType::TalkToSuspect || task.TaskType == TaskType::ExamineClue ||
                            task.TaskType == TaskType::InspectClue;
    // Talks and work on clues cost stars only while `Available`; once begun they are free, even if
    // the player has no stars left.
    if (!subject || (isPaidOnce && subject->StateValue() != Available)) {
        return 0;
    }
    const auto* costing = dynamic_cast<const ICosting*>(subject->CaseComponentVO().get());
    return costing ? StarCostOf(*costing) : 0;
}

CasePlayer::Choice CasePlayer::Tap(const std::string& name) {
    if (!IsInReach(name)) {
        return {};
    }
    // It may go out of reach before it has come to rest; the next look then finds something else to do.
    return Move{"tap " + name, [this, name] {
                    if (const auto point = _game.TryAim(name, _game.Timeout, [&] { return !IsInReach(name); })) {
                        _game.TapAt(*point);
                    }
                }};
}

// The same tap marked as navigation, so `AwaitMove` holds it back until it has lasted for several
// looks.
CasePlayer::Choice CasePlayer::GoBy(const std::string& name) {
    Choice move = Tap(name);
    if (move) {
        move->IsNavigation = true;
    }
    return move;
}

}  // namespace tarnwick

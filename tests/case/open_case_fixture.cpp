/*
 * Plays a case through its models and signals, without any case screen. The constructor prepares
 * the profile and the case models, then swaps the listeners of a few signals for ones that record
 * launches and rewards. Once a case is open, repeated calls of Act move it on: each one ends the
 * playing dialog or performs the first active task, and then drops the completed tasks. Perform
 * chooses the work from the task's type and from the model that the task refers to, and hands
 * searches and analyses to helpers. All of this works on the shared models of the case that caseId
 * names.
 */
#include "case/open_case_fixture.h"

#include <algorithm>

#include "case/dialogs/cutscene_commands.h"
#include "case/dialogs/dialog_signals.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/lifecycle/open_case_commands.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/saved/currency_stack.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "signals/economy_signals.h"
#include "support/bundle_file.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

// Used both to set the timer and to skip the time, so one skip covers a whole analysis.
constexpr int kAnalysisSeconds = 600;

/// The signal without the game's commands and listeners.
template <class TSignal>
TSignal& Detached() {
    // This is the shared instance and not a copy, so whoever dispatches the signal afterwards
    // reaches the emptied one.
    TSignal& signal = *Injector::CrossContext().Get<TSignal>();
    signal.Clear();
    signal.BoundChains().Clear();
    return signal;
}

}  // namespace

OpenCaseTest::OpenCaseTest() {
    StartAtLandingMenu();
    WaitFor(RunCommands<InitializePlayerProfileCommand, PopulateGameModelCommand, ReloadCaseModelProgressionCommand>());
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;

    // These two get no recorder. Leave adds a one-time listener to the first, and EndDialog
    // dispatches the second.
    Detached<CurrentCaseUnloadedSignal>();
    Detached<DialogCompletedSignal>();
    // Both launch signals append to the same list, so its last entry is the latest launch of
    // either kind.
    Detached<LaunchDialogSignal>().Add(this, [this](const std::string& id) { launched.push_back(id); });
    Detached<LaunchCutSceneSignal>().Add(this, [this](const auto&, const std::string& id) { launched.push_back(id); });
    Detached<NewRewardPopupSignal>().Add(this, [this](const auto& reward) { rewards.push_back(reward); });
}

void OpenCaseTest::UseFixture(const std::string& states) {
    // The states go into the graph unquoted, so they must be a complete JSON value. The prefab
    // reference below names the same folder and graph that are written here.
    WriteBundleFile(
        dataFolder.Path() / "bundle/fixture/case",
        {{"definitions.data.json", kFixtureDefinitions},
         {"graph.template.json", R"({"CaseStructure": {"Definitions": "definitions", "States": )" + states + "}}"}});
    Case().VO().CaseStructurePrefab = {"graph", "fixture/case"};
}

Promise<> OpenCaseTest::StartOpening() {
    // The commands are given no case id, so the selection has to be in place before they run.
    Shared<GameModel>().CurrentlySelectedCaseId = caseId;
    return RunCommands<DisableCutscenesCommand, LoadCurrentCaseContextCommand, WaitForCurrentCaseLoadedCommand,
                       ResumeCutSceneCommand, EnableCutscenesCommand>();
}

void OpenCaseTest::Open() {
    WaitFor(StartOpening());
}

void OpenCaseTest::Leave() {
    const Promise<> unloaded;
    // Listening starts before the dispatch, so an unload that finishes during the dispatch is
    // still noticed.
    Shared<CurrentCaseUnloadedSignal>().AddOnce([unloaded] { unloaded.Resolve(); });
    Shared<GoToSagaMapSignal>().Dispatch();
    WaitFor(unloaded);
    WaitFor(RunCommands<ReloadCaseModelProgressionCommand>());
}

bool OpenCaseTest::Act() {
    if (Shared<ICutsceneService>().IsCutscenePlaying()) {
        EndDialog();
        HideOverlay();
    } else if (const auto task = Shared<GameModel>().ActiveTasks().at(0); task->TaskType != TaskType::UnlockNewCase) {
        Perform(*task);
    } else {
        return false;
    }
    // Only completed tasks go. A laboratory sample can stay the first task over several calls, as
    // Analyse takes one step at a time.
    for (const auto& task : GameModel::Tasks(Shared<GameModel>().ActiveTasks())) {
        if (task->State == TaskState::Completed) {
            Shared<RemoveActiveTaskSignal>().Dispatch(task);
        }
    }
    return true;
}

// The condition is tested before each action, so one that already holds costs no action. The limit
// ends the loop for a case that stops making progress, and the assertion then reports it.
void OpenCaseTest::PlayUntil(const std::function<bool()>& condition) {
    constexpr int kMostActions = 100;
    for (int action = 0; action < kMostActions && !condition() && Act(); ++action) {
    }
    ASSERT_TRUE(condition());
}

void OpenCaseTest::EndDialog() {
    // Needs at least one recorded launch, as it takes the last one.
    seen.push_back(launched.back());
    Shared<DialogCompletedSignal>().Dispatch(launched.back());
}

void OpenCaseTest::HideOverlay() {
    Shared<HideDialogViewCompletedSignal>().Dispatch();
}

std::set<std::string> OpenCaseTest::Tasks() {
    std::set<std::string> ids;
    for (const auto& task : Shared<GameModel>().ActiveTasks()) {
        ids.insert(task->Id);
    }
    return ids;
}

void OpenCaseTest::Perform(const TaskModel& task) {
    const auto subject = task.ReferenceObject;
    // An accusation is recognised by its type alone. The other tasks are told apart by the model
    // that their subject converts to, and whatever is left is treated as a chapter.
    if (task.TaskType == TaskType::AccuseSuspect) {
        std::ranges::for_each(Case().GetSuspectModels(), [this](const auto& suspect) { Spend(suspect->VO()); });
        Case().IsCulpritArrested.SetValue(true);
    } else if (const auto scene = subject->As<ICrimeSceneModel>()) {
        Search(*scene);
    } else if (const auto sample = subject->As<ILaboratoryClueModel>()) {
        Analyse(*sample);
    } else if (const auto clue = subject->As<IForensicsClueModel>()) {
        Spend(clue->VO());
        clue->State.SetValue(Completed);
    } else if (const auto suspect = subject->As<ISuspectModel>()) {
        const auto interrogation = suspect->CurrentInterrogationCutscene();
        Spend(interrogation->VO());
        Shared<ICutsceneService>().RequestCutscene(Get<ICutsceneModel>(interrogation->VO().Id));
        interrogation->State.SetValue(Ready);
    } else {
        const auto chapter = subject->As<IChapterModel>();
        // Tops the stars up to the chapter's price but never lowers them: with a price of 3, a
        // balance of 1 becomes 3 and a balance of 5 stays 5.
        Case().StarsAccumulated =
            std::max(Case().StarsAccumulated, chapter->VO().GetCostVO()->AmountOf(CurrencyType::Stars));
        Shared<UnlockNewChapterSignal>().Dispatch(chapter);
        // A chapter that the dispatch has not made active also gets the signal that the currency
        // animation is over.
        if (chapter->StateValue() != Active) {
            Shared<CurrencyAnimationCompleteSignal>().Dispatch();
        }
    }
}

void OpenCaseTest::Search(ICrimeSceneModel& scene) {
    // One search earns one star, counted in three places. Spend lowers only StarsAccumulated, so
    // the two StarsAttained counts keep what was earned.
    ++scene.StarsAttained;
    ++Case().StarsAccumulated;
    Case().StarsAttained.SetValue(Case().StarsAttained.GetValue() + 1);
    for (const auto& clue : scene.GetAvailableClues()) {
        clue->State.SetValue(Completed);
        Get(clue->VO().Id)->State.SetValue(Available);
    }
}

// Takes one step per call: an available clue gets its timer, an active one has its time skipped,
// and in any other state the timer is collected. The clue's id is also the timer's id.
void OpenCaseTest::Analyse(ILaboratoryClueModel& clue) {
    auto& timers = Shared<ITimeService>();
    const std::string& id = clue.VO().Id;
    if (clue.StateValue() == Available) {
        clue.State.SetValue(Active);
        timers.SetDeltaTimer(id, kAnalysisSeconds);
        clue.SetTimer(timers.GetTimer(id));
    } else if (clue.StateValue() == Active) {
        game->SkipTime(kAnalysisSeconds);
    } else {
        timers.CollectTimer(id, false);
    }
}

// Reads only the stars of a cost: 5 stars less a price of 3 leave 2, and 2 stars less 3 leave 0.
void OpenCaseTest::Spend(const ICosting& definition) {
    // As the currency service does, which takes no balance below none.
    Case().StarsAccumulated =
        std::max(0, Case().StarsAccumulated - definition.GetCostVO()->AmountOf(CurrencyType::Stars));
}

}  // namespace tarnwick

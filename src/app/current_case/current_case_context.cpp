/*
 * Sets up and takes down what lives as long as one open case. MapBindings puts signals and
 * services into the injector for other contexts, binds the command chains and then publishes the
 * case model to the services that monitor it. OnRemove stops the monitoring and withdraws the
 * shared bindings, which it knows from _sharedKeys. The start chain loads the case, while
 * GoToSagaMapSignal and UnloadCurrentCaseSignal lead to the steps that unload it and destroy the
 * context.
 */
#include "app/current_case/current_case_context.h"

#include "analytics/economy_analytics.h"
#include "analytics/in_game/in_game_analytics_service.h"
#include "analytics/user_commands.h"
#include "case/case_signals.h"
#include "case/dialogs/cutscene_commands.h"
#include "case/dialogs/cutscene_service.h"
#include "case/lifecycle/case_config_commands.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "case/lifecycle/case_localization_commands.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/lifecycle/current_case_context_view.h"
#include "case/lifecycle/leave_case_commands.h"
#include "case/lifecycle/open_case_commands.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/progression/case_progression_service.h"
#include "case/tasks/task_builder.h"
#include "case/tasks/task_commands.h"
#include "economy/energy/consumables.h"
#include "investigation/discoveries/progress_notification_service.h"
#include "investigation/laboratory/analysis_cost.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "investigation/tasks/process_tracker_tasks_command.h"
#include "investigation/tracker/tracker_commands.h"
#include "profile/player_progression_service.h"
#include "profile/saving/case_progression_save_service.h"
#include "profile/saving/save_buffer_commands.h"
#include "profile/saving/save_profile_commands.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/popups/failure_popups.h"

namespace tarnwick {
namespace {

/// Not a sequence, whose first command would wait for ever while saving is switched off.
void BindLeaving(Chain& chain) {
    // The commands start in the listed order without waiting for one another. Once drops the chain
    // after its first dispatch, so a repeat of the same signal does not run these steps again.
    chain.Once()
        .To<WaitForSaveCompleteIfNeededCommand,
            UnloadCaseLocalizationCommand,
            UnloadCurrentCaseCommand,
            ClearActiveTasksCommand,
            DestroyCurrentCaseContextCommand>();
}

}  // namespace

// The key is recorded along with the binding, so a type bound through here needs no line of its
// own in OnRemove. With one argument the type is its own implementation, as for the signals; with
// two, an interface is bound to its class.
template <class Key, class Implementation>
void CurrentCaseContext::ShareWhileOpen() {
    Injections().Bind<Key>().template ToSingleton<Implementation>().CrossContext();
    _sharedKeys.push_back(TypeId::Of<Key>());
}

// The clean-up comes first because it fetches three services that the loop then unbinds.
// BaseContext::OnRemove stays last, once this class has finished with the injector.
void CurrentCaseContext::OnRemove() {
    CleanupCaseModel();
    Injections().Unbind<CurrentCaseContextView>();
    // std::exchange empties the member before the loop starts, so a second pass would find no keys
    // to unbind.
    for (const TypeId key : std::exchange(_sharedKeys, {})) {
        Injections().Unbind(key, {});
    }
    BaseContext::OnRemove();
}

void CurrentCaseContext::MapBindings() {
    BaseContext::MapBindings();
    Injections().Bind<CurrentCaseContextView>().ToValue(View().As<CurrentCaseContextView>()).CrossContext();

    ShareWhileOpen<AddNewActiveTaskSignal>();
    ShareWhileOpen<RemoveActiveTaskSignal>();
    ShareWhileOpen<UnlockNewChapterSignal>();
    ShareWhileOpen<CaseProgressionChangedSignal>();
    ShareWhileOpen<ForceModelNofiticationSignal>();
    ShareWhileOpen<ForceNestedModelNofiticationSignal>();
    ShareWhileOpen<ForceMedalNotificationSignal>();
    ShareWhileOpen<AdditionalInvestigationCompletedSignal>();
    ShareWhileOpen<AddOrUpdateTrackerConsumablesSignal>();

    ShareWhileOpen<AnalysisCostCollectedSignal>();
    ShareWhileOpen<ILaboratoryAnalysisCostService, LaboratoryAnalysisCostService>();
    ShareWhileOpen<ITaskBuilder, TaskBuilder>();
    ShareWhileOpen<ICaseProgressionService, FSMCaseProgressionService>();
    ShareWhileOpen<IProgressNotificationService, ProgressNotificationService>();
    ShareWhileOpen<ICaseComponentModelFactory, CaseComponentModelFactory>();
    ShareWhileOpen<IClueCutsceneService, ClueCutsceneService>();
    ShareWhileOpen<IAnalyticsInGameService, AnalyticsInGameService>();

    // SetupCaseModel has to follow the bindings above, since it fetches two of those services from
    // the injector.
    BindChains();
    SetupCaseModel();
}

void CurrentCaseContext::BindChains() {
    CommandBinder& commands = Commands();
    // Progression is locked for the length of the load. Success unlocks it just before
    // CurrentCaseLoadedCommand and failure unlocks it first of all, so if PreloadCaseAssetsCommand
    // fails, for example, the lock does not outlive the attempt. The case structure is initialized
    // before defaults and timers are set, and activated after them.
    commands.Bind<StartSignal>()
        .InSequence()
        .Once()
        .OnFailure<
            UnlockPlayerProgressionCommand,
            ResetCutsceneServiceCommand,
            AbandonCurrentCaseCommand,
            AddCaseOpenFailedPopupCommand>()
        .To<LockPlayerProgressionCommand,
            SelectCurrentCaseCommand,
            PreloadCurrentCaseCommand,
            LoadCaseLocalizationCommand,
            RegisterCaseModelFactoryFunctionsCommand,
            InitializeCaseStructureCommand,
            StartInGameAnalyticsMonitoringCommand,
            AnalyticsSetEconomyEventsForCaseCommand,
            PreloadGameConfigCommand,
            SetCaseDefaultsCommand,
            SetModelTimersCommand,
            ActivateCaseStructureCommand,
            SetLaboratoryAnalysisCostModelsCommand,
            PreloadCaseAssetsCommand,
            UnlockPlayerProgressionCommand,
            CurrentCaseLoadedCommand,
            AnalyticsUserUpdateStartSessionCommand>();
    commands.Bind<ResolveConflictedCaseSignal>().InSequence().To<ResolveConflictedCaseCommand>();

    commands.Bind<AddNewActiveTaskSignal>().To<AddNewActiveTaskCommand>();
    commands.Bind<ActiveTaskCompletedSignal>().To<SetActiveTaskCompletedCommand>();
    commands.Bind<RemoveActiveTaskSignal>().To<RemoveActiveTaskCommand>();
    commands.Bind<ProcessTaskSignal>().To<ProcessTrackerTasksCommand>();
    // Completed tasks are shown before new ones, and the save is requested after the animation
    // step, with input blocked throughout.
    commands.Bind<TrackerOpenedSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            ShowCompletedTasksCommand,
            ShowNewTasksCommand,
            NewTasksAnimationCompleteCommand,
            RequestSaveCommand,
            DisableGlobalInputBlockingCommand>();
    commands.Bind<UnlockNewChapterSignal>().To<UnlockNewChapterCommand>();
    commands.Bind<TimerCompletedSignal>().To<UpdateModelTimersCommand>();
    commands.Bind<AddOrUpdateTrackerConsumablesSignal>().Pooled().To<AddOrUpdateTrackerConsumablesCommand>();

    BindLeaving(commands.Bind<GoToSagaMapSignal>());
    BindLeaving(commands.Bind<UnloadCurrentCaseSignal>());
}

void CurrentCaseContext::SetupCaseModel() {
    // The selected id must have its entry in CaseModels before MapBindings runs, because at()
    // looks an entry up and does not create one.
    const auto gameModel = Injections().Get<GameModel>();
    const auto caseModel = gameModel->CaseModels.at(gameModel->CurrentlySelectedCaseId);
    Injections().Bind<ICaseModel>().ToValue(caseModel).CrossContext();
    // Both services watch the model that was just bound. In-game analytics are started by a step
    // of the start chain instead, but are stopped together with these two.
    Injections().Get<IProgressNotificationService>()->StartMonitoring(caseModel);
    Injections().Get<IClueCutsceneService>()->StartMonitoring(caseModel);
}

// ICaseModel is unbound last, after the services have stopped, so that none of them still watches
// a case that can no longer be looked up.
void CurrentCaseContext::CleanupCaseModel() {
    Injections().Get<IProgressNotificationService>()->StopMonitoring();
    Injections().Get<IClueCutsceneService>()->StopMonitoring();
    Injections().Get<IAnalyticsInGameService>()->StopMonitoring();
    // A cutscene that outlived its case would play over the map, or hold up those of the next case for good.
    Injections().Get<ICutsceneService>()->Reset();
    Injections().Unbind<ICaseModel>();
}

void CurrentCaseContextView::OnCreated() {
    // Marked before the base class does its own set-up, so the node is already kept across scenes
    // when that runs.
    Node().KeepAcrossScenes();
    BaseContextView::OnCreated();
}

void CurrentCaseContextView::CreateContext() {
    StartContext<CurrentCaseContext>();
}

}  // namespace tarnwick

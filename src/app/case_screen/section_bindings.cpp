/*
 * Holds the bindings of the case screen, split into one function for the tracker and one for each
 * section. Each function takes the context, pairs views with mediators and, where needed, ties
 * signals to the commands that carry them out. MainMenuContext calls all five while it maps its
 * bindings. The functions keep no state, so everything they set up belongs to the context passed
 * in.
 */
#include "app/case_screen/section_bindings.h"

#include "analytics/gameplay_commands.h"
#include "case/dialogs/dialog_commands.h"
#include "case/dialogs/laboratory_dialog.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/story_model_interfaces.h"
#include "di/context.h"
#include "economy/events/special_event_commands.h"
#include "investigation/case_screen/main_menu_section.h"
#include "investigation/crime_scenes/crime_scene_card.h"
#include "investigation/crime_scenes/crime_scene_section.h"
#include "investigation/forensic_kit/forensic_kit.h"
#include "investigation/laboratory/analysis_commands.h"
#include "investigation/laboratory/laboratory_card.h"
#include "investigation/laboratory/laboratory_section.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "investigation/suspects/accusation_stamp.h"
#include "investigation/suspects/suspect_card.h"
#include "investigation/suspects/suspect_commands.h"
#include "investigation/suspects/suspect_list.h"
#include "investigation/suspects/suspect_profile.h"
#include "investigation/suspects/suspect_section.h"
#include "investigation/suspects/suspect_signals.h"
#include "investigation/tasks/task_button.h"
#include "investigation/tasks/task_list.h"
#include "investigation/tasks/task_row.h"
#include "investigation/tracker/case_overview.h"
#include "investigation/tracker/tracker.h"
#include "investigation/traits/trait_list.h"
#include "investigation/traits/trait_list_element.h"
#include "profile/saving/save_buffer_commands.h"
#include "signals/investigation_signals.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

// Covers the tablet itself, the case overview and the task list with its plain and extended rows.
// It also binds the task button, which the analysis popup binds again in its own context.
void BindTracker(Context& context) {
    MediationBinder& mediations = context.Mediations();
    mediations.Bind<TrackerView, TrackerMediator>();
    mediations.Bind<CaseOverviewView, CaseOverviewMediator>();
    mediations.Bind<TaskListView, TaskListMediator>();
    mediations.Bind<TaskListElementView, TaskListElementMediator>();
    mediations.Bind<TaskListElementExtendedView, TaskListElementExtendedMediator>();
    mediations.Bind<TaskButtonView, TaskButtonMediator>();
    // Closing the tracker is the moment at which the special events are checked.
    context.Commands().Bind<TrackerClosedSignal>().To<ValidateSpecialEventsMainMenuCommand>();
}

void BindCrimeSceneSection(Context& context) {
    context.Mediations().Bind<CrimeScenesSectionView, CrimeSceneSectionMediator>();
    context.Mediations().Bind<CrimeSceneElementView, CrimeSceneElementMediator>();
}

// The section view uses the general MainMenuSectionMediator, while the crime scene, laboratory and
// suspects sections each have a mediator of their own. The list and its elements are bound
// separately.
void BindForensicKitSection(Context& context) {
    MediationBinder& mediations = context.Mediations();
    mediations.Bind<ForensicKitSectionView, MainMenuSectionMediator>();
    mediations.Bind<ForensicKitListView, ForensicKitListMediator>();
    mediations.Bind<ForensicKitListElementView, ForensicKitListElementMediator>();
}

// Binds the views of the laboratory and the life of an analysis: select a clue, start it,
// optionally buy out the timer, and collect the result.
void BindLaboratorySection(Context& context) {
    MediationBinder& mediations = context.Mediations();
    mediations.Bind<LaboratorySectionView, LaboratorySectionMediator>();
    mediations.Bind<LaboratoryListView, LaboratoryListMediator>();
    mediations.Bind<LaboratoryListElementView, LaboratoryListElementMediator>();
    mediations.Bind<LaboratoryDialogView, LaboratoryDialogMediator>();

    CommandBinder& commands = context.Commands();
    commands.Bind<SelectLaboratoryClueSignal>().To<LaunchLaboratoryClueSelectionDialogCommand>();
    // The save is requested second, so that it follows the start of the analysis and can include
    // it.
    commands.Bind<StartLaboratoryClueAnalysisSignal>()
        .InSequence()
        .To<StartLaboratoryClueAnalysisCommand, RequestSaveCommand>();
    // The first and last commands bracket the buyout: input is blocked before the timer is bought
    // out and released at the end. A new step belongs between them. The analytics command follows
    // the buyout, so that it reports one already made.
    commands.Bind<BuyoutLaboratoryClueAnalysisSignal>()
        .InSequence()
        .To<EnableBuyoutInputBlockingCommand,
            BuyoutTimerForLaboratoryClueCommand,
            AnalyticsAnalysisTimersSkippedCommand,
            DisableBuyoutInputBlockingCommand>();
    // Collecting ends with the same dialog command that selecting a clue runs, so the player is
    // back at the choice of clues.
    commands.Bind<CollectLaboratoryClueAnalysisSignal>()
        .InSequence()
        .To<CollectLaboratoryClueAnalysisCommand, LaunchLaboratoryClueSelectionDialogCommand>();
}

// Besides the mediators and commands, this section needs signals of its own, which the other four
// functions do not bind.
void BindSuspectsSection(Context& context) {
    // These three signals have no command here. As singletons they give all users in this context
    // the same instance, without which a listener would wait on a different object from the one
    // dispatched.
    context.Injections()
        .BindSingletons<
            SetSuspectViewStateSignal,
            IdentifySuspectsWithTraitSignal,
            StopIdentifySuspectWithTraitSignal>();

    MediationBinder& mediations = context.Mediations();
    mediations.Bind<SuspectSectionView, SuspectSectionMediator>();
    mediations.Bind<SuspectListView, SuspectListMediator>();
    mediations.Bind<SuspectView, SuspectMediator>();
    mediations.Bind<SuspectProfileView, SuspectProfileMediator>();
    mediations.Bind<AccusationStampView, AccusationStampMediator>();
    mediations.Bind<SuspectTraitListView, SuspectTraitListMediator>();
    mediations.Bind<SuspectTraitListElementView, SuspectTraitListElementMediator>();

    CommandBinder& commands = context.Commands();
    // Each of these signals runs a single command, so none of them needs a sequence.
    commands.Bind<BeginSuspectInterogationSignal>().To<BeginSuspectInterogationCommand>();
    commands.Bind<AccuseSuspectSignal>().To<AccuseSuspectCommand>();
    commands.Bind<SuspectTrialCompleteSignal>().To<SuspectTrialCompleteCommand>();
}

}  // namespace tarnwick

/*
 * Maps a task type to the menu section it leads to and to the localization keys of its texts. Most
 * answers come from one table behind `KindOf`; the button of an analysis or a talk depends on the
 * component's state as well and is chosen by a switch. What has no text of its own gets an UNKNOWN
 * key rather than an error.
 */
#include "case/tasks/task_model.h"

#include <algorithm>
#include <array>

namespace tarnwick::TaskTypeExtensions {
namespace {

constexpr const char* kUnknownAction = "ID_TASK_ACTION_UNKNOWN";
constexpr const char* kUnknownButton = "ID_TASK_BUTTON_UNKNOWN";

/// What does not depend on a task's component.
struct TaskKind {
    TaskType type;
    MainMenuSectionEnum section;
    const char* actionKey;
    const char* buttonKey;
};

// Searches the table by type, so the order of the rows does not matter. A type without a row leads
// to the crime scenes with both keys unknown. The row is returned by value because the table is
// local to the call.
TaskKind KindOf(TaskType type) {
    using enum TaskType;
    using enum MainMenuSectionEnum;
    // The size has to match the number of rows. One row too many does not compile, but one too few
    // leaves a zeroed row whose null keys must not reach a `std::string`.
    constexpr std::array<TaskKind, 9> kKinds{{
        {VisitCrimeScene, CrimeScenes, "ID_TASK_ACTION_VISIT", "ID_TASK_BUTTON_VISIT"},
        {InspectClue, Laboratory, "ID_TASK_ACTION_INSPECT", "ID_TASK_BUTTON_INSPECT"},
        {AnalyzeClue, Laboratory, "ID_TASK_ACTION_ANALYZE", kUnknownButton},
        {ExamineClue, ForensicKit, "ID_TASK_ACTION_EXAMINE", "ID_TASK_BUTTON_EXAMINE"},
        {TalkToSuspect, Suspects, "ID_TASK_ACTION_TALK", kUnknownButton},
        {AccuseSuspect, Suspects, "ID_TASK_ACTION_ACCUSE", "ID_TASK_BUTTON_ACCUSE"},
        {UnlockNewChapter, None, "ID_TASK_ACTION_UNLOCK", "ID_TASK_BUTTON_UNLOCK"},
        {UnlockNewCase, None, "ID_TASK_ACTION_UNLOCK", "ID_TASK_BUTTON_UNLOCK"},
        {BuyConsumable, CrimeScenes, kUnknownAction, "ID_TASKLIST_BUTTON_BUYCONSUMABLE"},
    }};
    const auto kind = std::ranges::find(kKinds, type, &TaskKind::type);
    return kind == kKinds.end() ? TaskKind{type, CrimeScenes, kUnknownAction, kUnknownButton} : *kind;
}

}  // namespace

MainMenuSectionEnum GetMainMenuSection(TaskType type) {
    return KindOf(type).section;
}

// For example, `AnalyzeClue` in state `Ready` gives "ID_DIALOG_CLUE_FINISH", while `ExamineClue`
// gives "ID_TASK_BUTTON_EXAMINE" in every state. The table's button keys for the two types
// switched on here are therefore not used.
std::string GetInteractionButtonTextKey(TaskType type, CaseComponentState state) {
    switch (type) {
        case TaskType::AnalyzeClue: return GetAnaylseText(state);
        case TaskType::TalkToSuspect: return GetTalkToSuspectText(state);
        default: return KindOf(type).buttonKey;
    }
}

std::string GetInteractionActionTextKey(TaskType type) {
    return KindOf(type).actionKey;
}

std::string GetInteractionSubjectTextKey(TaskType type) {
    return type == TaskType::UnlockNewCase ? "ID_TASKLIST_HEADER_NEWCASE" : kUnknownAction;
}

std::string GetInteractionDescriptionTextKey(TaskType type) {
    return type == TaskType::UnlockNewCase ? "ID_TASKLIST_SUB_NEWCASE" : kUnknownAction;
}

std::string GetAnaylseText(CaseComponentState state) {
    switch (state) {
        case CaseComponentState::Available: return "ID_TASK_BUTTON_ANALYZE";
        // The empty key means that there is no button text, unlike the unknown key, which stands
        // for a state that has no case here.
        case CaseComponentState::Active: return "";
        case CaseComponentState::Ready: return "ID_DIALOG_CLUE_FINISH";
        case CaseComponentState::Completed: return "ID_DIALOG_CLUE_BUTTON_VIEWRESULTS";
        default: return kUnknownButton;
    }
}

std::string GetTalkToSuspectText(CaseComponentState state) {
    switch (state) {
        case CaseComponentState::Available: return "ID_TASK_BUTTON_TALK";
        case CaseComponentState::Active:
        case CaseComponentState::Ready: return "ID_TASK_BUTTON_REPEAT";
        // `Completed` ends up here too: a finished talk has no button text of its own.
        default: return kUnknownButton;
    }
}

}  // namespace tarnwick::TaskTypeExtensions

/*
 * Defines the sub-steps of the tutorial steps as enums, and finds a member by its written name.
 * Each enum is spelled out twice, as a type and in `TARNWICK_ENUM`, and the two lists have to be
 * changed together. Each begins with `None` and ends with `Complete`: `SubStepNamed` falls back on
 * the first, and a step's script reports its step as done at the last.
 */
#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

// The sub-steps of each tutorial step, in teaching order. The configuration names them exactly as written here,
// misspellings included, so the names are part of the file format.

enum class HOGSceneIntroductionState {
    // Being first, `None` has the value 0, so a value-initialised sub-step is `None`.
    None,
    StartHOGScene,
    FindYourFirstItem,
    GiveYouAHint,
    Pinch,
    FindAllItemLeft,
    Complete
};
// Lists the members again for lookup by name. One left out here could not be found by
// `SubStepNamed`, which would answer `None` for it.
TARNWICK_ENUM(HOGSceneIntroductionState, None, StartHOGScene, FindYourFirstItem, GiveYouAHint, Pinch, FindAllItemLeft,
              Complete);

enum class TabletIntroductionState { None, TabletIntroduction, TaskListIntroduction, ClickOnAnalyzeButton, Complete };
TARNWICK_ENUM(TabletIntroductionState, None, TabletIntroduction, TaskListIntroduction, ClickOnAnalyzeButton, Complete);

enum class SuspectIntroductionState { None, TalkToSuspect, SuspectSelector, Complete };
TARNWICK_ENUM(SuspectIntroductionState, None, TalkToSuspect, SuspectSelector, Complete);

enum class SelectCrimeSceneIntroductionState {
    None,
    TaskListCrimeScene,
    CrimeSceneSelector,
    PrepareHOG,
    PinchSecondHOG,
    FindAllItemLeftInecondHOG,
    Complete
};
TARNWICK_ENUM(SelectCrimeSceneIntroductionState, None, TaskListCrimeScene, CrimeSceneSelector, PrepareHOG,
              PinchSecondHOG, FindAllItemLeftInecondHOG, Complete);

enum class ForensicKitIntroductionState {
    None,
    TaskListForensicKit,
    ClickOnForensicKitElement,
    ExamineForensicKitElement,
    Complete
};
TARNWICK_ENUM(ForensicKitIntroductionState, None, TaskListForensicKit, ClickOnForensicKitElement,
              ExamineForensicKitElement, Complete);

enum class ArrestSuspectIntroductionState {
    None,
    TaskListMakeTheArrest,
    SuspectSelectorIntroduction,
    SelectSuspect,
    SuspectDetails,
    SelectSecondSuspect,
    GloabalSuspectView,
    MakeTheArrest,
    Complete
};
TARNWICK_ENUM(ArrestSuspectIntroductionState, None, TaskListMakeTheArrest, SuspectSelectorIntroduction, SelectSuspect,
              SuspectDetails, SelectSecondSuspect, GloabalSuspectView, MakeTheArrest, Complete);

enum class UnlockNewCaseState { None, TaskListUnlockNewCase, Complete };
TARNWICK_ENUM(UnlockNewCaseState, None, TaskListUnlockNewCase, Complete);

enum class EnterCase2State { None, WaitForCaseAnimComplete, OpenCaseInfo, EnterCase2, Complete };
TARNWICK_ENUM(EnterCase2State, None, WaitForCaseAnimComplete, OpenCaseInfo, EnterCase2, Complete);

/// The member of `SubStep` named exactly `name`, letter case included; `None` for any other name.
template <NamedEnum SubStep>
SubStep SubStepNamed(std::string_view name) {
    // Compares the names one by one. For `HOGSceneIntroductionState`, "Pinch" gives the member
    // numbered 4, while "pinch" matches nothing.
    for (const EnumNames::Entry& entry : EnumNames::Of<SubStep>().Entries()) {
        if (entry.Name == name) {
            return static_cast<SubStep>(entry.Number);
        }
    }
    // The name "None" and an unknown name give the same answer, so a caller that must tell them
    // apart has to check the name itself. Any enum used here needs a `None` member to compile.
    return SubStep::None;
}

}  // namespace tarnwick

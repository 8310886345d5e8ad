/*
 * Adds the investigation views to a type registry in a single call. The registry belongs to the
 * caller and nothing is kept here. Each view's class comes from an included header, so a further
 * view needs both its include and its entry.
 */
#include "investigation/investigation_types.h"

#include "engine/reflect/type_registry.h"
#include "investigation/case_screen/main_menu_background.h"
#include "investigation/case_screen/main_menu_bar.h"
#include "investigation/crime_scenes/crime_scene_card.h"
#include "investigation/crime_scenes/crime_scene_section.h"
#include "investigation/discoveries/new_case_component_popup.h"
#include "investigation/progression/case_progression_screen.h"
#include "investigation/tasks/task_list.h"
#include "investigation/tasks/task_row.h"
#include "investigation/tracker/case_overview.h"
#include "investigation/tracker/tracker.h"

namespace tarnwick {

// One Add takes several types. The groups follow the folders of the includes, except the last,
// which joins two.
void RegisterInvestigationTypes(TypeRegistry& types) {
    types.Add<MainMenuBackgroundView, MainMenuBarView, MainMenuSectionContainerView, MainMenuSectionView>();
    types.Add<CrimeSceneElementView, CrimeScenesSectionView>();
    types.Add<TaskListElementExtendedView, TaskListElementView, TaskListView>();
    types.Add<CaseOverviewView, ClueSlotView, TrackerView>();
    types.Add<CaseProgressionView, NewCaseComponentPopupView>();
}

}  // namespace tarnwick

/*
 * Fills the debugger's list of module classes with the game's modules and gives the type registry
 * the components that go with them. Each declaration ties a C++ type to its class name, its short
 * name and whether it loads by itself.
 */
#include "cheats/game_debugger_modules.h"

#include "cheats/account_debugger_module.h"
#include "cheats/case_debugger_module.h"
#include "cheats/gameplay_debugger_module.h"
#include "cheats/general_debugger_module.h"
#include "cheats/localisation_test.h"
#include "cheats/onboarding_debugger_module.h"
#include "cheats/sagamap_debugger_module.h"
#include "cheats/service_debugger_modules.h"
#include "cheats/widget_demos.h"
#include "debugger/module_manager.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {
namespace {

// The declared entry is completed through the returned reference. The class name is a plain string
// that the compiler does not check against T, so a renamed class needs its string changed by hand.
template <class T>
void Declare(const char* className, const char* name, bool autoLoad) {
    debugger::ModuleClass& declared = debugger::ModuleClasses::Declare<T>(className);
    declared.name = name;
    declared.autoLoad = autoLoad;
}

}  // namespace

void DeclareGameDebuggerModules(TypeRegistry& types) {
    types.Add<LocalisationTest, DebugDropdown, GameplayDebugger, UISelectionListDemo, DropDownListTest,
              TrackMouseMovement>();
    Declare<AccountDebuggerModule>("AccountDebuggerModule", "account", true);
    Declare<AchievementsDebuggerModule>("AchievementsDebuggerModule", "achievements", true);
    Declare<AnalyticsDebuggerModule>("AnalyticsDebuggerModule", "analytics", true);
    // The case, gameplay and sagamap modules pass false, so something else has to load them.
    Declare<CaseDebuggerModule>("CaseDebuggerModule", "case", false);
    Declare<GameplayDebuggerModule>("GameplayDebuggerModule", "gameplay", false);
    Declare<GeneralDebuggerModule>("GeneralDebuggerModule", "general", true);
    Declare<OnboardingDebuggerModule>("OnboardingDebuggerModule", "onboarding", true);
    Declare<SagaMapDebuggerModule>("SagaMapDebuggerModule", "sagamap", false);
    Declare<LocalisationDebuggerModule>("LocalisationDebuggerModule", "localisation", true);
}

}  // namespace tarnwick

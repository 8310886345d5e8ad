/*
 * Registers the age gate, landing menu and splash screen views with the type registry in one call.
 */
#include "screens/screen_types.h"

#include "engine/reflect/type_registry.h"
#include "screens/age_gate/age_gate_screen.h"
#include "screens/landing/landing_menu.h"
#include "screens/landing/splash_screen.h"

namespace tarnwick {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<AgeGateView, LandingMenuView, SplashScreenView>();
}

}  // namespace tarnwick

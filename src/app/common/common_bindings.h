#pragma once

#include "di/command_binder.h"
#include "di/mediation_binder.h"

namespace tarnwick {

// What the common context binds, one file for each group.

void BindSignals(Injector& injector);
void BindServices(Injector& injector);
/// The player and backend services, if there is a `BackendContext` at or below `root`.
void BindBackend(Injector& injector, const SceneObject& root);

void BindCommonMediators(MediationBinder& mediations);
void BindCommonViewsMediators(MediationBinder& mediations);

void BindStartupChains(CommandBinder& commands);
/// From the landing menu into the game, and the ways back.
void BindLandingChains(CommandBinder& commands);
/// Crime scenes, dialogs and discoveries within a case.
void BindCaseChains(CommandBinder& commands);
/// Saving, and the answers to a failing backend or network.
void BindSaveChains(CommandBinder& commands);
/// What any feature may ask of the screens, the device or the economy.
void BindRequestChains(CommandBinder& commands);
/// The platform's achievements.
void BindAchievementChains(CommandBinder& commands);
/// Signing in to the social network and out of it.
void BindSocialLoginChains(CommandBinder& commands);

#if TARNWICK_DEBUGGER
/// The debugger's signals, which its modules dispatch from any context.
void BindDebuggerSignals(Injector& injector);
void BindDebuggerChains(CommandBinder& commands);
/// What the debugger needs once the common services are up.
void BindDebuggerStartup(Chain& afterCommonStartup);
#endif

}  // namespace tarnwick

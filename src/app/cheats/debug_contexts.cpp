/*
 * Builds the contexts behind the debug tools and ties them to the screens they serve.
 * LoadScreenDebugContextsCommand puts a ScreenDebugContexts on the debugger host, which on each
 * scene load checks the saga map, case and hidden object screens and loads or unloads their debug
 * views. A debug view starts its context, which binds signals to cheat commands and then loads the
 * debugger module that uses them. The account and onboarding views instead stay across scenes.
 */
#include "app/cheats/debug_contexts.h"

#include "app/case_screen/main_menu_context.h"
#include "app/hidden_object/hidden_object_context.h"
#include "app/sagamap/sagamap_context.h"
#include "cheats/account_debugger_module.h"
#include "cheats/case_debugger_module.h"
#include "cheats/cheat_signals.h"
#include "cheats/debug_popup_commands.h"
#include "cheats/debugger_signals.h"
#include "cheats/gameplay_debugger_module.h"
#include "cheats/localisation_test.h"
#include "cheats/onboarding_debugger_module.h"
#include "cheats/sagamap_debugger_module.h"
#include "debugger/debugger.h"
#include "debugger/module_manager.h"
#include "economy/gate/content_gate_commands.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/world.h"
#include "frame/contexts/base_context.h"
#include "profile/saving/save_buffer_commands.h"

namespace tarnwick {
namespace {

/// A debug context: it loads its module once its bindings are mapped.
template <class DebuggerModule>
class DebuggerContext : public BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    // The order is fixed: base bindings, then those of the derived context, then the module, which
    // may dispatch the signals as soon as it is loaded. A module that is not registered or is
    // already loaded is left alone, so building the context again does not load it twice.
    void MapBindings() override {
        BaseContext::MapBindings();
        MapDebuggerBindings();
        if (const auto module = debugger::ModuleManager::GetModule<DebuggerModule>(); module && !module->Loaded()) {
            module->LoadModule();
        }
    }
    virtual void MapDebuggerBindings() = 0;

    // Creates the command on the spot and runs it directly, so no signal or binding is needed
    // while the context is being taken down.
    static void UnloadModule() { UnloadDebuggerModuleCommandBase<DebuggerModule>().Execute(); }
};

// Serves the cheats for currency and for the device identifier. Its view is kept across scenes, so
// the context is not tied to a screen.
class AccountDebuggerContext : public DebuggerContext<AccountDebuggerModule> {
public:
    using DebuggerContext::DebuggerContext;

    // Takes back the signals shared in MapDebuggerBindings, which other contexts can see as well.
    // A signal added there needs its line here. This method does not unload the module, so the
    // Loaded() test in MapBindings matters if the context is built again.
    void OnRemove() override {
        Injections().Unbind<AddCurrencySignal>();
        Injections().Unbind<DeleteDeviceIdentifierSignal>();
        BaseContext::OnRemove();
    }

private:
    void MapDebuggerBindings() override {
        Injections().ShareSingletons<AddCurrencySignal, DeleteDeviceIdentifierSignal>();
        Commands().Bind<DeleteDeviceIdentifierSignal>().To<DeleteDeviceIdentifierCommand>();
        Commands().Bind<AddCurrencySignal>().To<AddCurrencyCommand>();
    }
};

// Offers one cheat, which switches the onboarding off, and like the account context belongs to a
// view that is kept across scenes.
class OnboardingDebuggerContext : public DebuggerContext<OnboardingDebuggerModule> {
public:
    using DebuggerContext::DebuggerContext;

    // Unlike the account context, this one also unloads its module, after the signal is unbound
    // and before the base class cleans up.
    void OnRemove() override {
        Injections().Unbind<DeactivateOnboardingSignal>();
        UnloadModule();
        BaseContext::OnRemove();
    }

private:
    void MapDebuggerBindings() override {
        Injections().ShareSingletons<DeactivateOnboardingSignal>();
        Commands().Bind<DeactivateOnboardingSignal>().To<DeactivateOnboardingCommand>();
    }
};

// Serves the saga map cheats, which set the highest case, end the wait at a content gate and
// unlock cases.
class SagaMapDebuggerContext : public DebuggerContext<SagaMapDebuggerModule> {
public:
    using DebuggerContext::DebuggerContext;

    void OnRemove() override {
        Injections().Unbind<SetMaximumCaseNumberSignal>();
        Injections().Unbind<ExpireContentGateTimerSignal>();
        Injections().Unbind<UnlockAllCasesSignal>();
        Injections().Unbind<UnlockCasesNeighbourhoodTestSignal>();
        UnloadModule();
        BaseContext::OnRemove();
    }

private:
    void MapDebuggerBindings() override {
        // The module dispatches these through whichever context it found, so every context has to see them.
        Injections()
            .ShareSingletons<
                SetMaximumCaseNumberSignal,
                ExpireContentGateTimerSignal,
                UnlockAllCasesSignal,
                UnlockCasesNeighbourhoodTestSignal>();
        Commands().Bind<SetMaximumCaseNumberSignal>().Pooled().To<SetMaxCaseNumberCommand>();
        // The only one of the four signals with a second step: the save is requested after the
        // wait time has been changed.
        Commands()
            .Bind<ExpireContentGateTimerSignal>()
            .InSequence()
            .Pooled()
            .To<ExpireContentGateWaitTimeCommand, RequestSaveCommand>();
        Commands().Bind<UnlockAllCasesSignal>().Pooled().To<UnlockAllCasesCommand>();
        Commands().Bind<UnlockCasesNeighbourhoodTestSignal>().Pooled().To<UnlockCasesNeighbourhoodTestCommand>();
    }
};

// Serves the case screen: eight signals open debug popups, one unlocks all crime scenes and one
// adds a case unlock task.
class CaseDebuggerContext : public DebuggerContext<CaseDebuggerModule> {
public:
    using DebuggerContext::DebuggerContext;

    // The list must match the ten signals shared in MapDebuggerBindings. The module is unloaded
    // after them.
    void OnRemove() override {
        Injections().Unbind<AddCaseUnlockTaskSignal>();
        Injections().Unbind<UnlockAllCrimeScenesSignal>();
        Injections().Unbind<DebugCluePopupSignal>();
        Injections().Unbind<DebugCrimeScenePopupSignal>();
        Injections().Unbind<DebugBonusCrimeScenePopupSignal>();
        Injections().Unbind<DebugSuspectPopupSignal>();
        Injections().Unbind<DebugCaseTraitPopupSignal>();
        Injections().Unbind<DebugSuspectTraitPopupSignal>();
        Injections().Unbind<DebugMedalsPopupSignal>();
        Injections().Unbind<DebugRewardsPopupSignal>();
        UnloadModule();
        BaseContext::OnRemove();
    }

private:
    void MapDebuggerBindings() override {
        Injections()
            .ShareSingletons<
                AddCaseUnlockTaskSignal,
                UnlockAllCrimeScenesSignal,
                DebugCluePopupSignal,
                DebugCrimeScenePopupSignal,
                DebugBonusCrimeScenePopupSignal,
                DebugSuspectPopupSignal,
                DebugCaseTraitPopupSignal,
                DebugSuspectTraitPopupSignal,
                DebugMedalsPopupSignal,
                DebugRewardsPopupSignal>();
        // Every signal has exactly one command, so a new popup needs a shared signal, a binding
        // here and an Unbind in OnRemove.
        Commands().Bind<DebugCluePopupSignal>().To<DebugCluePopupCommand>();
        Commands().Bind<DebugCrimeScenePopupSignal>().To<DebugCrimeScenePopupCommand>();
        Commands().Bind<DebugBonusCrimeScenePopupSignal>().To<DebugBonusCrimeScenePopupCommand>();
        Commands().Bind<DebugSuspectPopupSignal>().To<DebugSuspectPopupCommand>();
        Commands().Bind<DebugCaseTraitPopupSignal>().To<DebugCaseTraitPopupCommand>();
        Commands().Bind<DebugSuspectTraitPopupSignal>().To<DebugSuspectTraitPopupCommand>();
        Commands().Bind<DebugMedalsPopupSignal>().To<DebugMedalsPopupCommand>();
        Commands().Bind<DebugRewardsPopupSignal>().To<DebugRewardsPopupCommand>();
        Commands().Bind<UnlockAllCrimeScenesSignal>().To<UnlockAllCrimeScenesCommand>();
        Commands().Bind<AddCaseUnlockTaskSignal>().To<AddCaseUnlockTaskCommand>();
    }
};

// Serves the hidden object screen with three switches, for the heatmap, the hit zones and the
// inactivity hints. Each switch is a pair of signals, one to enable and one to disable.
class GameplayDebuggerContext : public DebuggerContext<GameplayDebuggerModule> {
public:
    using DebuggerContext::DebuggerContext;

    // Unbinds the six shared switches only. The models and the remaining command bindings are not
    // shared, and this method does not unload the module.
    void OnRemove() override {
        Injections().Unbind<EnableHeatmapSignal>();
        Injections().Unbind<DisableHeatmapSignal>();
        Injections().Unbind<EnableHitZonesSignal>();
        Injections().Unbind<DisableHitZonesSignal>();
        Injections().Unbind<EnableInactivityHintsSignal>();
        Injections().Unbind<DisableInactivityHintsSignal>();
        BaseContext::OnRemove();
    }

private:
    void MapDebuggerBindings() override {
        // Both models are singletons behind their interfaces, so the commands that write to them
        // and the overlay work on the same data.
        Injections().Bind<IHeatmapModel>().ToSingleton<HeatmapModel>();
        Injections().Bind<IHitZonesModel>().ToSingleton<HitZonesModel>();
        // The module dispatches the hint switches through whichever context it found, as it does the others.
        Injections()
            .ShareSingletons<
                EnableHeatmapSignal,
                DisableHeatmapSignal,
                EnableHitZonesSignal,
                DisableHitZonesSignal,
                EnableInactivityHintsSignal,
                DisableInactivityHintsSignal>();
        // The two form a pair: touch dispatching stops while the debugger is visible and resumes
        // when it is hidden.
        Commands().Bind<QuillDebuggerVisibleSignal>().To<DisableTouchDispatcherCommand>();
        Commands().Bind<QuillDebuggerHiddenSignal>().To<EnableTouchDispatcherCommand>();
        Commands().Bind<AddHeatmapTouchSignal>().To<AddHeatmapTouchCommand>();
        Commands().Bind<EnableHeatmapSignal>().To<EnableHeatmapCommand>();
        Commands().Bind<DisableHeatmapSignal>().To<DisableHeatmapCommand>();
        Commands().Bind<EnableHitZonesSignal>().To<EnableHitZonesCommand>();
        Commands().Bind<DisableHitZonesSignal>().To<DisableHitZonesCommand>();
        Commands().Bind<EnableInactivityHintsSignal>().To<EnableInactivityHintsCommand>();
        Commands().Bind<DisableInactivityHintsSignal>().To<DisableInactivityHintsCommand>();
        Commands().Bind<UpdateHitZonesViewSignal>().To<UpdateHitZonesViewCommand>();
        // The overlay is made in code under the context view's object, so it has to be injected by
        // hand. This comes last because everything it may ask for must be bound first.
        const auto overlay =
            SceneObject::Create("GameplayDebugger", View()->Object())->AddComponent<GameplayDebugger>();
        Injections().InjectInto(*overlay);
    }
};

// Has no debugger module, so it derives from BaseContext directly and only injects the test
// component.
class LocalisationTestContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        // The search includes inactive objects, so a test that is switched off is injected too.
        // Without one, the context simply has nothing more to do.
        if (const Ref<LocalisationTest> test =
                View()->Node().GetComponentInChildren<LocalisationTest>(Inactive::Include)) {
            Injections().InjectInto(*test);
        }
    }
};

/// Runs a screen's load command when the screen opens, and puts the view it made under the screen's own root, so
/// that it goes with the screen; once the screen has gone, runs its unload command.
template <class ScreenView, class LoadCommand, class UnloadCommand, class DebugView>
void AttachDebugView() {
    // A screen that is present but inactive still counts as open. When it is absent the unload
    // command runs on each call, not just after a load, so that command must cope with nothing
    // being loaded.
    const Ref<ScreenView> screen = FindComponent<ScreenView>(Inactive::Include);
    if (!screen) {
        UnloadCommand().Execute();
        return;
    }
    // Every scene load comes through here, also while the screen stays open. This test keeps a
    // second view from being made.
    if (FindComponent<DebugView>(Inactive::Include)) {
        return;
    }
    LoadCommand().Execute();
    // The view is looked up again because the load command does not return it. If the command made
    // none, there is nothing to attach.
    if (const Ref<DebugView> view = FindComponent<DebugView>(Inactive::Include)) {
        view->Node().SetParent(screen->Object());
    }
}

// All three screens are checked on each call. Going from the saga map to the case screen unloads
// the saga map debugger, loads the case debugger and runs the unload command of the gameplay
// debugger as well.
void AttachScreenDebugViews() {
    AttachDebugView<
        SagaMapContextView,
        LoadSagaMapDebuggerCommand,
        UnloadSagaMapDebuggerCommand,
        SagaMapDebuggerContextView>();
    AttachDebugView<MainMenuContextView, LoadCaseDebuggerCommand, UnloadCaseDebuggerCommand, CaseDebuggerContextView>();
    AttachDebugView<
        HiddenObjectContextView,
        LoadGameplayDebuggerCommand,
        UnloadGameplayDebuggerCommand,
        GameplayDebuggerContextView>();
}

}  // namespace

void ScreenDebugContexts::OnCreated() {
    // The name of the scene is ignored, since the check goes by which screens exist. The direct
    // call below covers a screen that was open before this component was created and whose load
    // event has passed.
    Engine::Get<World>().SceneLoaded().Add(this, [](const std::string& /*scene*/) { AttachScreenDebugViews(); });
    AttachScreenDebugViews();
}

void LoadScreenDebugContextsCommand::Execute() {
    // Does nothing without a debugger host. The second test lets the command run repeatedly:
    // another component would subscribe again and repeat the check on each scene load.
    if (debugger::Debugger* host = debugger::Debugger::Instance(); host && !host->GetComponent<ScreenDebugContexts>()) {
        host->Node().AddComponent<ScreenDebugContexts>();
    }
}

void GameplayDebuggerContextView::CreateContext() {
    StartContext<GameplayDebuggerContext>();
}

void LocalisationTestContextView::CreateContext() {
    StartContext<LocalisationTestContext>();
}

void CaseDebuggerContextView::CreateContext() {
    StartContext<CaseDebuggerContext>();
}

// The base class sets itself up first, then the node is marked to outlive scene changes. The views
// that AttachDebugView handles must not do this, as they go with their screen.
void AccountDebuggerContextView::OnCreated() {
    BaseContextView::OnCreated();
    Node().KeepAcrossScenes();
}

void AccountDebuggerContextView::CreateContext() {
    StartContext<AccountDebuggerContext>();
}

// Kept across scenes in the same way as the account view, so its signal stays bound when the
// screen changes.
void OnboardingDebuggerContextView::OnCreated() {
    BaseContextView::OnCreated();
    Node().KeepAcrossScenes();
}

void OnboardingDebuggerContextView::CreateContext() {
    StartContext<OnboardingDebuggerContext>();
}

void SagaMapDebuggerContextView::CreateContext() {
    StartContext<SagaMapDebuggerContext>();
}

// Of the context views defined here, only the localisation test is added to the type registry.
void RegisterDebugContextTypes(TypeRegistry& types) {
    types.Add<LocalisationTestContextView>();
}

}  // namespace tarnwick

#include "app/common/common_context.h"

#include "app/common/common_bindings.h"
#include "content/library/content_manager.h"
#include "core/tasks/routine_helper.h"
#include "di/context_view.h"
#include "frame/contexts/base_context.h"

namespace tarnwick {

namespace {

class CommonContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        // The first scene's context, the root so far, will go with its scene.
        BecomeRoot();
        BaseContext::MapBindings();
        // The root that the analytics kits' containers hang from.
        Injections().Bind<ContextView>().ToValue(View());
        BindCommonMediators(Mediations());

        // Signals come before their chains, which would otherwise get signals of this context alone.
        BindSignals(Injections());
        BindServices(Injections());
        BindBackend(Injections(), View()->Node());

        BindStartupChains(Commands());
        BindLandingChains(Commands());
        BindCaseChains(Commands());
        BindSaveChains(Commands());
        BindRequestChains(Commands());
        BindAchievementChains(Commands());
        BindSocialLoginChains(Commands());
#if TARNWICK_DEBUGGER
        BindDebuggerSignals(Injections());
        BindDebuggerChains(Commands());
#endif
    }
};

class CommonViewsContext : public BaseContext {
public:
    explicit CommonViewsContext(Ref<ContextView> view) : BaseContext(std::move(view), Launching::ByHand) {}

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        BindCommonViewsMediators(Mediations());
    }
};

}  // namespace

void CommonContextView::OnCreated() {
    Node().KeepAcrossScenes();
    RoutineHelper::Instance()->Node().SetParent(Object());
    ContentManager::Instance()->Node().SetParent(Object());
    StartContext<CommonContext>();
}

void CommonViewsContextView::OnCreated() {
    Node().KeepAcrossScenes();
    StartContext<CommonViewsContext>();
}

}  // namespace tarnwick

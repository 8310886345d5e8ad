/*
 * Keeps the cover's root alive through scene changes and starts its context. The model, signals
 * and tips registry are shared, so other contexts work with the same objects as the cover's own
 * mediator.
 */
#include "app/loading_screen/loading_screen_context.h"

#include "frame/contexts/base_context.h"
#include "ui_kit/flow/transition_signals.h"
#include "ui_kit/loading/loading_screen.h"
#include "ui_kit/loading/loading_tips.h"

namespace tarnwick {
namespace {

/// The wiring of the cover, which shares its model and signals with every context.
class LoadingScreenContext : public BaseContext {
public:
    explicit LoadingScreenContext(Ref<ContextView> view) : BaseContext(std::move(view), Launching::ByHand) {}

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Injections()
            .ShareSingletons<
                LoadingScreenModel,
                StartTransitionSignal,
                TransitionCompleteSignal,
                TipsReceiverRegistry>();
        Mediations().Bind<MainLoadingView, MainLoadingMediator>();
    }
};

}  // namespace

void LoadingScreenContextView::OnCreated() {
    // The node is marked to stay before the context is built on it, so a scene change does not
    // take the cover away from those who share its model.
    Node().KeepAcrossScenes();
    StartContext<LoadingScreenContext>();
}

}  // namespace tarnwick

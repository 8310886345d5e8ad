/*
 * Gives the analysis popup a context of its own, in which each of its views is paired with a
 * mediator on top of the base bindings.
 */
#include "app/analyze_popup/analyze_popup_context.h"

#include "frame/contexts/base_context.h"
#include "investigation/laboratory/analyze_popup.h"
#include "investigation/tasks/task_button.h"

namespace tarnwick {
namespace {

/// The wiring of the analysis popup.
class AnalyzePopupContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<AnalyzePopupView, AnalyzePopupMediator>();
        Mediations().Bind<AnalyzePopupButtonView, AnalyzePopupButtonMediator>();
        // The case screen makes this same pairing in BindTracker, but for its own context.
        Mediations().Bind<TaskButtonView, TaskButtonMediator>();
        Mediations().Bind<GenericPopupButtonView, GenericPopupButtonMediator>();
    }
};

}  // namespace

void AnalyzePopupContextView::CreateContext() {
    StartContext<AnalyzePopupContext>();
}

}  // namespace tarnwick

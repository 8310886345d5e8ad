/*
 * Builds two small contexts, one for the ready prompt scene, whose own bindings come from the
 * "ReadyPrompt" JSON, and one for the introduction popup, which is bound in code.
 */
#include "app/ready_prompt/ready_prompt_context.h"

#include "frame/contexts/base_context.h"
#include "minigames/frame/ready_prompt/beat_the_clock_introduction.h"
#include "ui_kit/popups/generic_popup_button.h"

namespace tarnwick {

namespace {

class ReadyPromptContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        LoadJsonBindings("ReadyPrompt");
    }
};

class BTCGameInstructionPopupContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        // The introduction has no mediator of its own here; the generic popup one drives it, and
        // its button likewise.
        Mediations().Bind<BTCGameIntroductionView, GenericPopupMediator>();
        Mediations().Bind<GenericPopupButtonView, GenericPopupButtonMediator>();
    }
};

}  // namespace

void ReadyPromptContextView::CreateContext() {
    StartContext<ReadyPromptContext>();
}

void BTCGameInstructionPopupContextView::CreateContext() {
    StartContext<BTCGameInstructionPopupContext>();
}

}  // namespace tarnwick

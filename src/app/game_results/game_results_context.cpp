/*
 * Starts the results scene's context, which makes the base bindings and then takes the rest of its
 * wiring from the "GameResults" texts.
 */
#include "app/game_results/game_results_context.h"

#include "frame/contexts/base_context.h"

namespace tarnwick {

namespace {

class GameResultsContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        LoadJsonBindings("GameResults");
    }
};

}  // namespace

void GameResultsContextView::CreateContext() {
    StartContext<GameResultsContext>();
}

}  // namespace tarnwick

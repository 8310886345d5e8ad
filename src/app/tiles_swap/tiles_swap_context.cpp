/*
 * Sets up the tile swapping game from JSON bindings named after its scene, with a touch dispatcher
 * of its own shared across contexts, and the small context that animates the idle hint.
 */
#include "app/tiles_swap/tiles_swap_context.h"

#include "case/model/case_model_interface.h"
#include "minigames/tiles_swap/tiles_touch_dispatcher.h"
#include "minigames/tiles_swap/ts_hints.h"

namespace tarnwick {

void TilesSwapContext::MapBindings() {
    BaseContext::MapBindings();
    LoadJsonBindings(Injections().Get<ICaseModel>()->CurrentlySelectedCrimeScene->GameplayModeSceneName());

    const auto dispatcher = SceneObject::Create("TouchDispatcher")->AddComponent<TilesPickupTouchDispatcher>();
    Injections().InjectInto(*dispatcher);
    // Bound under the general interface, so users of IPickupTouchDispatcher get the tile version;
    // OnRemove must release it.
    Injections().Bind<IPickupTouchDispatcher>().ToValue(dispatcher.As<IPickupTouchDispatcher>()).CrossContext();
}

void TilesSwapContext::OnRemove() {
    Injections().Unbind<IPickupTouchDispatcher>();
    BaseContext::OnRemove();
}

void TilesSwapInactivityContext::MapBindings() {
    BaseContext::MapBindings();
    Mediations().Bind<TSInactivityView, TSInactivityMediator>();
}

}  // namespace tarnwick

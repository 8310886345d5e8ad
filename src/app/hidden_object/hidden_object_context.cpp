/*
 * Sets up the hidden-object scene from the selected crime scene, whose mode decides on the
 * gameplay view and whose scene name picks the binding texts. A crime scene must therefore be
 * selected before the context maps its bindings.
 */
#include "app/hidden_object/hidden_object_context.h"

#include "case/model/case_model_interface.h"
#include "minigames/frame/touch_dispatcher.h"
#include "minigames/hidden_object/hidden_object_view.h"

namespace tarnwick {

void HiddenObjectContext::MapBindings() {
    BaseContext::MapBindings();
    const auto crimeScene = Injections().Get<ICaseModel>()->CurrentlySelectedCrimeScene;
    const auto gameplayView = SceneObject::Create("GameplayView", View()->Object());
    // Another mode leaves the "GameplayView" object without this component.
    if (const GameplayModeType mode = crimeScene->VO().GameplayModeType;
        mode == GameplayModeType::HiddenObjectClassic || mode == GameplayModeType::HiddenObjectBeatTheClock) {
        gameplayView->AddComponent<HiddenObjectClassicView>();
    }
    LoadJsonBindings(crimeScene->GameplayModeSceneName());

    const auto dispatcher = SceneObject::Create("TouchDispatcher")->AddComponent<ZoomablePickupDispatcher>();
    Injections().InjectInto(*dispatcher);
    Injections().Bind<IPickupTouchDispatcher>().ToValue(dispatcher.As<IPickupTouchDispatcher>()).CrossContext();
}

void HiddenObjectContext::OnRemove() {
    // The dispatcher was bound for other contexts too, so it is withdrawn here, before the base
    // takes the context down.
    Injections().Unbind<IPickupTouchDispatcher>();
    BaseContext::OnRemove();
}

}  // namespace tarnwick

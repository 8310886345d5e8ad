/*
 * Loads the bindings named after the selected crime scene's gameplay mode, then creates the touch
 * dispatcher and shares it across contexts until removal.
 */
#include "app/spot_difference/spot_difference_context.h"

#include "case/model/case_model_interface.h"
#include "minigames/frame/touch_dispatcher.h"

namespace tarnwick {

void SpotTheDifferenceContext::MapBindings() {
    BaseContext::MapBindings();
    // A crime scene must already be selected when the context starts, since its mode names the
    // bindings to load.
    LoadJsonBindings(EnumName(Injections().Get<ICaseModel>()->CurrentlySelectedCrimeScene->VO().GameplayModeType));

    // Without zoom: both halves must stay in step.
    const auto dispatcher = SceneObject::Create("TouchDispatcher")->AddComponent<PickupTouchDispatcher>();
    Injections().InjectInto(*dispatcher);
    Injections().Bind<IPickupTouchDispatcher>().ToValue(dispatcher.As<IPickupTouchDispatcher>()).CrossContext();
}

void SpotTheDifferenceContext::OnRemove() {
    Injections().Unbind<IPickupTouchDispatcher>();
    BaseContext::OnRemove();
}

}  // namespace tarnwick

/*
 * Wires the tray from two binding texts, a common one and one named after the mode: a mode scene
 * "Attic" adds "AtticTray". A crime scene must already be selected.
 */
#include "minigames/frame/interface_scenes.h"

#include "case/model/case_model_interface.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/file_utils.h"
#include "minigames/frame/game_mode_commands.h"

namespace tarnwick {

Promise<> LoadGameTrayCommand::LoadGameBindings() {
    const std::string modeTray = _caseModel->CurrentlySelectedCrimeScene->GameplayModeSceneName() + "Tray";
    return _gameBindingsProvider->LoadBindings(SceneName(), FileUtils::GameBindingsBundleId,
                                               BindingIdsOf({"TrayCommon", modeTray}));
}

}  // namespace tarnwick

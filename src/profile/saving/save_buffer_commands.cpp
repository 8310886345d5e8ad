/*
 * Passes a save request to the buffer once a profile exists and, if onboarding is enabled, the
 * tutorial is completed.
 */
#include "profile/saving/save_buffer_commands.h"

#include "frame/lifecycle/application_model.h"
#include "profile/player_model.h"

namespace tarnwick {

void RequestSaveCommand::Execute() {
    const auto& profile = _playerModel->GetPlayerProfile();
    if (profile && (!_applicationModel->EnabledOnboarding || profile->Properties.IsTutorialCompleted())) {
        _saveBuffer->RequestSave(GetSaveInfo());
    }
}

}  // namespace tarnwick

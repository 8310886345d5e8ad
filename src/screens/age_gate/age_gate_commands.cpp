/*
 * Routes start-up by whether age data is already stored, and on leaving the gate saves the age
 * before the landing menu is opened.
 */
#include "screens/age_gate/age_gate_commands.h"

#include "profile/age_gate_model.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {

void InitAgeGateCommand::Execute() {
    if (_ageGateModel->HasAgeGateData()) {
        _loadLandingMenuSceneSignal->Dispatch();
    } else {
        _loadAgeGateSceneSignal->Dispatch();
    }
}

void ExitAgeGateCommand::Execute() {
    _ageGateModel->SaveAgeGateData(*_age);
    LoadLandingMenuSceneCommand::Execute();
}

}  // namespace tarnwick

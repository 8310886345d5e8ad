/*
 * Cleans up after a crime-scene game; SetFoundCluesStateCommand has to run before
 * UnloadCurrentCrimeSceneCommand, because it reads clues through the selected scene, which the
 * other sets to null.
 */
#include "investigation/crime_scenes/crime_scene_commands.h"

#include "case/model/case_model_interface.h"
#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

void SetFoundCluesStateCommand::Execute() {
    for (const auto& clue : _caseModel->CurrentlySelectedCrimeScene->GetAvailableClues()) {
        clue->State.SetValue(CaseComponentState::Ready);
    }
}

void UnloadCurrentCrimeSceneCommand::Execute() {
    _caseModel->CurrentlySelectedCrimeScene = nullptr;
}

void ReleaseCrimeScenePoolsCommand::Execute() {
    for (const PoolType pool :
         {PoolType::GameSceneInputFeedback, PoolType::HintsArrow, PoolType::HintsParticleAnimation}) {
        _objectPool->ReleasePool(pool);
    }
}

}  // namespace tarnwick

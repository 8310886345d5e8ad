/*
 * Chooses which pickups can take part in a hidden-object game, fills the first tray slots, and
 * supplies a replacement on each later request. All steps share the play model: InitialPool and
 * Clues hold what is waiting, ActiveOverrides holds the script, and PickupsToFindCount says how
 * many more may enter. With an empty script pickups are drawn at random; otherwise the script's
 * order decides. The scene must be prepared before the first selection, which works on the
 * candidates chosen there.
 */
#include "minigames/hidden_object/generation_commands.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/hidden_object/hidden_object_pickup.h"

namespace tarnwick {

namespace {

bool IsTimed(const ICrimeSceneModel& crimeScene) {
    return crimeScene.VO().GameplayModeType == GameplayModeType::HiddenObjectBeatTheClock;
}

bool IsScripted(const IPlayModel& playModel, const Ref<Pickup>& pickup) {
    return std::ranges::count(playModel.ActiveOverrides, pickup->Name()) > 0;
}

/// The script's pickups that have not been in play yet, in its order.
Pickups RestOfScript(const IPlayModel& playModel) {
    Pickups rest;
    for (const std::string& name : playModel.ActiveOverrides) {
        // Script names without a waiting pickup are skipped. For one name, clues come before
        // ordinary pickups, and the check against rest keeps a name that is listed twice from
        // adding its pickup twice.
        for (const Pickups* waiting : {&playModel.Clues, &playModel.InitialPool}) {
            std::ranges::copy_if(*waiting, std::back_inserter(rest), [&](const Ref<Pickup>& pickup) {
                return pickup->Name() == name && std::ranges::count(rest, pickup) == 0;
            });
        }
    }
    return rest;
}

Ref<Pickup> NextPickupFromList(const IPlayModel& playModel) {
    const Pickups rest = RestOfScript(playModel);
    return rest.empty() ? nullptr : rest.front();
}

}  // namespace

void HOGPrepareGameSceneCommand::PrepareScene() {
    for (const Ref<UIPickup>& visual : _pickups) {
        // HOGCollectPickupCommand plays the leap and flight only for pickups of this type.
        visual->Node().AddComponent<HiddenObjectPickup>()->Init();
    }
    BasePrepareGameSceneCommand::PrepareScene();
    _playModel->InitialPool = ChooseCandidates();
}

Pickups HOGPrepareGameSceneCommand::ChooseCandidates() const {
    if (_applicationModel->IsUnrestrictedPickups) {
        return GetAllPickups();
    }
    // Beat the clock ignores the stars attained so far and draws as if all attainable stars were
    // there.
    if (IsTimed(CrimeScene())) {
        return GetDifficultyPickups(_gameConfigDatabase->CommonConfig->AttainableStars);
    }
    // A scripted game starts from all pickups, since SelectItemShownOnScene later cuts the pool
    // down to the script.
    return _playModel->ActiveOverrides.empty() ? GetDifficultyPickupsByPercent(CrimeScene().StarsAttained)
                                               : GetAllPickups();
}

void HOGGenerateInitialActivePickupsCommand::SelectPickups() {
    const int slots = _gameConfigDatabase->CommonConfig->VisibleTrayItemsCount;
    const bool playsClues = !IsTimed(*_caseModel->CurrentlySelectedCrimeScene);
    if (_playModel->ActiveOverrides.empty()) {
        if (playsClues) {
            GenerateInitialPool();
        }
        RandomSelectPickups(slots);
    } else {
        // The order matters: missing clues join the script first, as the next step hides or shows
        // pickups by it.
        FitScriptToClues(playsClues);
        SelectItemShownOnScene();
        // NextPickupFromList works out the remaining script afresh on each call, so this relies on
        // PutIntoPlay taking the pickup out of the waiting lists. A script shorter than the tray
        // ends the loop early.
        for (int slot = 0; slot < slots && NextPickupFromList(*_playModel); ++slot) {
            PutIntoPlay(*_playModel, NextPickupFromList(*_playModel));
        }
    }
    // Of 10 to find with 3 slots, 7 are left for HOGGenerateNewPickupCommand. With 2 the count
    // becomes -1, which that command treats like zero.
    _playModel->PickupsToFindCount -= slots;
}

void HOGGenerateInitialActivePickupsCommand::FitScriptToClues(bool playsClues) {
    for (const Ref<Pickup>& clue : _playModel->Clues) {
        if (playsClues && !IsScripted(*_playModel, clue)) {
            // Unscripted clues go to the end of the script, which in turn stretches the count
            // below to include them.
            _playModel->ActiveOverrides.push_back(clue->Name());
        }
    }
    const Pickups script = RestOfScript(*_playModel);
    // Counts the script up to and including its last clue, or gives 0 without one. If 6 pickups
    // are left and the last clue is fourth, a configured count of 3 rises to 4, so that the clue
    // is reached, and one of 10 falls to 6.
    const auto upToLastClue =
        script.rend() - std::find_if(script.rbegin(), script.rend(), std::mem_fn(&Pickup::IsClue));
    SetCountToFind(std::clamp(_playModel->TotalPickupsToFindCount, static_cast<int>(upToLastClue),
                              static_cast<int>(script.size())));
}

void HOGGenerateInitialActivePickupsCommand::SelectItemShownOnScene() {
    // Everything in the pool is hidden first and the scripted pickups are shown again last, so
    // objects outside the script vanish from the room.
    std::ranges::for_each(_playModel->InitialPool, &Pickup::Hide);
    std::erase_if(_playModel->InitialPool,
                  [this](const Ref<Pickup>& pickup) { return !IsScripted(*_playModel, pickup); });
    std::ranges::for_each(RestOfScript(*_playModel), &Pickup::Show);
}

void HOGGenerateNewPickupCommand::Execute() {
    IPlayModel& play = *_playModel;
    if (play.State.GetValue() == PlayState::TimerExpired || play.PickupsToFindCount <= 0) {
        return;
    }
    // When nothing is waiting any more, the pickup is null and the count stays as it is.
    if (const auto pickup = play.ActiveOverrides.empty() ? PickAtRandom(play.InitialPool) : NextPickupFromList(play)) {
        --play.PickupsToFindCount;
        PutIntoPlay(play, pickup);
    }
}

}  // namespace tarnwick

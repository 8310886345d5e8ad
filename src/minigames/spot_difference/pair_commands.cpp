/*
 * Prepares the pairs that a game is played on and handles a tap on one of them. Pickups are
 * attached to the objects and pooled, then matched by name into candidates, from which the
 * differences are drawn and the surplus is hidden. The chosen pairs go into the play model's
 * active pool. The tap, collect and hint commands look up the other twin there, so they depend on
 * the pair not having been removed yet.
 */
#include "minigames/spot_difference/pair_commands.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "engine/engine.h"
#include "engine/platform/random.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_signals.h"
#include "minigames/spot_difference/spot_difference_pickup.h"
#include "minigames/spot_difference/std_play_model.h"

namespace tarnwick {

namespace {

/// One step of selection sampling: whether to take the last of `left` candidates so that `wanted` of them are taken,
/// each as likely as another.
bool Draw(int wanted, int left) {
    // For 2 wanted of 5 the odds are 2/5, then 1/4 after a take or 2/4 after a pass.
    return Engine::Get<Random>().Value() <= static_cast<float>(wanted) / static_cast<float>(left);
}

}  // namespace

void STDPrepareGameSceneCommand::PrepareScene() {
    for (const Ref<UIPickup>& visual : _pickups) {
        const auto pickup = visual->Node().AddComponent<SpotTheDifferencePickup>();
        pickup->ConfigDatabase = _gameConfigDatabase.Shared();
        pickup->Init();
    }
    BasePrepareGameSceneCommand::PrepareScene();
    _playModel->InitialPool = GetAllPickups();
}

void STDGenerateInitialActivePickupsCommand::Execute() {
    MatchPairs();
    // Such a game could neither start nor end.
    if (_candidates.empty()) {
        throw std::runtime_error(fmt::format("The crime scene \"{}\" has no pair of objects to tell apart",
                                             _caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.AssetName));
    }
    BaseGenerateInitialActivePickupsCommand::Execute();
}

void STDGenerateInitialActivePickupsCommand::SelectPickups() {
    // Chosen pairs leave _candidates here, so HideScenery can only hide pairs that look alike on
    // both sides.
    ChooseDifferences();
    HideScenery();
}

void STDGenerateInitialActivePickupsCommand::MatchPairs() {
    // Drains the pool from the front and refills it with one pickup per match. Names A, B, A, C
    // give the candidate (second A, first A) and leave the first A, B and C in the pool. A third A
    // would stay as an entry of its own.
    Pickups& pool = _playModel->InitialPool;
    Pickups onePerName;
    while (!pool.empty()) {
        const Ref<Pickup> first = pool.front();
        pool.erase(pool.begin());
        onePerName.push_back(first);
        if (const auto twin = std::ranges::find(pool, first->Name(), &Pickup::Name); twin != pool.end()) {
            _candidates.emplace_back(*twin, first);
            pool.erase(twin);
        }
    }
    pool = std::move(onePerName);
}

void STDGenerateInitialActivePickupsCommand::ChooseDifferences() {
    std::vector<STDPlayModel::Pair> differences;
    int wanted = _playModel->PickupsToFindCount;
    for (auto left = std::ssize(_candidates); left > 0 && wanted > 0; --left) {
        if (Draw(wanted, static_cast<int>(left))) {
            // Copied, not referenced, because the erase below destroys the element. Walking from
            // the back keeps the indices still to be visited valid after an erase.
            const auto [key, value] = _candidates[left - 1];
            key->Activate();
            value->Activate();
            value->Hide();
            differences.emplace_back(key, value);
            _candidates.erase(_candidates.begin() + left - 1);
            --wanted;
        }
    }
    PairsOf(*_playModel).SetActivePool(std::move(differences));
}

void STDGenerateInitialActivePickupsCommand::HideScenery() {
    const int shown = _gameConfigDatabase->HiddenObjectGameConfig->NoOfObjectsShown.For(
        _caseModel->CurrentlySelectedCrimeScene->StarsAttained);
    // With 8 candidates left, 5 differences and 10 objects to show, 8 + 5 - 10 = 3 pairs are
    // hidden. A negative result means too few objects, and nothing is hidden.
    int toHide = std::max(0, static_cast<int>(_candidates.size()) + _playModel->PickupsToFindCount - shown);
    for (auto left = std::ssize(_candidates); left > 0 && toHide > 0; --left) {
        if (Draw(toHide, static_cast<int>(left))) {
            const auto& [key, value] = _candidates[left - 1];
            key->Hide();
            value->Hide();
            --toHide;
        }
    }
}

void STDProcessValidTouchCommand::Execute() {
    // A pickup whose pair has left the pool has no link, so tapping it again scores nothing.
    if (PairsOf(*_playModel).GetLinkedActive(_pickup.AsRef())) {
        _increaseScoreSignal->Dispatch();
        _increaseScoreMultiplierSignal->Dispatch();
        _collectPickupSignal->Dispatch(_pickup.AsRef());
    }
}

void STDCollectPickupCommand::Execute() {
    const Ref<Pickup> pickup = _pickup.AsRef();
    if (const auto twin = PairsOf(*_playModel).GetLinkedActive(pickup)) {
        if (const auto flying = twin.As<SpotTheDifferencePickup>(); flying && pickup.As<SpotTheDifferencePickup>()) {
            // Must be set before OnCollect, which reads it. A tap on the left twin makes the right
            // one fly; after a tap on the right, the left one appears in place.
            flying->HasMovementAnimation = pickup.As<SpotTheDifferencePickup>()->IsLeftSide;
        }
        twin->OnCollect();
    }
    pickup->OnCollect();
}

void STDTryCollectUserHintCommand::Execute() {
    const Ref<Pickup> pickup = _pickup.AsRef();
    const Ref<Pickup>& hinted = _hintsModel->UserHintPickup();
    // The null test comes first because GetLinkedActive is empty for an unpaired pickup, which
    // would equal an empty hint.
    if (hinted && (hinted == pickup || hinted == PairsOf(*_pairsModel).GetLinkedActive(pickup))) {
        _hintsModel->RequestStateChange(HintsState::Ready);
        _hintsModel->SetUserHintPickup(nullptr);
    }
}

}  // namespace tarnwick

/*
 * Turns the selected crime scene's texts into the pools that a game draws from. The prepare
 * command decodes the configuration, copies its tags onto the pickups and hands the clues to the
 * play model, and an override of PrepareScene then fills the initial pool. The generate command
 * must run after that, because it caps the number to find by the size of that pool. Its subclass
 * draws from the pool, and PutIntoPlay moves a pickup on into the active pool. The two sides share
 * no state but the play model.
 */
#include "minigames/frame/prepare_scene_commands.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "core/extensions/list_extensions.h"
#include "core/serialization/serializer.h"
#include "engine/platform/random.h"
#include "engine/scene/world.h"
#include "engine/text/unicode.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "profile/player_model.h"

namespace tarnwick {

std::shared_ptr<IClueModel> FindAvailableClue(const ICrimeSceneModel& crimeScene, const std::string& pickupName) {
    for (const auto& clue : crimeScene.GetAvailableClues()) {
        if (Unicode::ToLower(clue->VO().CrimeSceneObjectId) == Unicode::ToLower(pickupName)) {
            return clue;
        }
    }
    return nullptr;
}

const ICrimeSceneModel& LoadCrimeSceneTextCommand::CrimeScene() const {
    return *_caseModel->CurrentlySelectedCrimeScene;
}

std::string LoadCrimeSceneTextCommand::AssetName() const {
    return CrimeScene().VO().VisualsPrefab.AssetName + _suffix;
}

std::string LoadCrimeSceneTextCommand::BundleName() const {
    return CrimeScene().VO().VisualsPrefab.BundleName;
}

void LoadSceneConfigOverrideCommand::OnSuccess(const std::shared_ptr<TextAsset>& text) {
    for (const auto& scripts : Serializer::JsonDecode<std::vector<GameSceneConfigOverride>>(text->Text())) {
        // Within one block the first entry that applies is taken. Among several blocks for the
        // same mode, the last with a match wins, as it overwrites the earlier script.
        const auto script =
            std::ranges::find_if(scripts.ItemsOverrides, [this](const auto& entry) { return Applies(entry); });
        if (scripts.GameplayModeType == CrimeScene().VO().GameplayModeType && script != scripts.ItemsOverrides.end()) {
            _playModel->ActiveOverrides = script->Items;
        }
    }
}

bool LoadSceneConfigOverrideCommand::Applies(const GameSceneConfigItemsOverride& entry) const {
    const bool isInTutorial = _applicationModel->EnabledOnboarding && !_playerModel->Properties().IsTutorialCompleted();
    // An entry without a type applies to everyone at that star level, an "Onboarding" entry only
    // during the tutorial, and an entry of any other type to nobody.
    return entry.Stars == CrimeScene().StarsAttained &&
           (entry.Type.empty() || (entry.Type == "Onboarding" && isInTutorial));
}

void BasePrepareGameSceneCommand::OnSuccess(const std::shared_ptr<TextAsset>& text) {
    _config = Serializer::JsonDecode<GameSceneConfig>(text->Text());
    _config.Validate();
    _pickups = FindComponents<UIPickup>();
    // Tags go on before PrepareScene, because the choice by tag reads them from the objects.
    for (const Ref<UIPickup>& visual : _pickups) {
        std::ranges::copy(GetTagsFromConfig(visual->Node().name), std::back_inserter(visual->Node().tags));
    }
    PrepareScene();
}

void BasePrepareGameSceneCommand::PrepareScene() {
    _playModel->Stars = CrimeScene().StarsAttained;
    // This also removes the clues from _pickups, so an override that chooses its pool after
    // calling the base cannot draw a clue as an ordinary object.
    _playModel->SetClues(GetActiveClues());
}

std::vector<std::string> BasePrepareGameSceneCommand::GetTagsFromConfig(const std::string& item) const {
    const auto property = std::ranges::find(_config.ConfigProperties, item, &GameSceneConfigProperty::Id);
    return property == _config.ConfigProperties.end() ? std::vector<std::string>() : property->Tags;
}

Ref<Pickup> BasePrepareGameSceneCommand::FindPickup(const std::string& name) const {
    const auto visual = std::ranges::find(_pickups, name, [](const Ref<UIPickup>& each) { return each->Node().name; });
    return visual == _pickups.end() ? nullptr : (*visual)->GetComponent<Pickup>();
}

Pickups BasePrepareGameSceneCommand::GetClues() {
    Pickups clues;
    for (const GameSceneConfigProperty& property : _config.ConfigProperties) {
        // Several pickups may share one configured name. FindPickup returns the first that is
        // left, so the erase below brings up the next one, and without it the loop would not end.
        while (const auto clue = property.Difficulty == Difficulties::Clue ? FindPickup(property.Id) : nullptr) {
            const auto visual = clue->GetComponent<UIPickup>();
            visual->Hide();
            std::erase(_pickups, visual);
            clue->Node().tags.emplace_back(Pickup::kClueTag);
            clues.push_back(clue);
        }
    }
    return clues;
}

// The filter runs after GetClues has hidden every clue and taken it out of _pickups. A clue that
// is not available now therefore stays hidden and cannot turn up as an ordinary object.
Pickups BasePrepareGameSceneCommand::GetActiveClues() {
    Pickups clues = GetClues();
    std::erase_if(clues, [this](const Ref<Pickup>& clue) { return !FindAvailableClue(CrimeScene(), clue->Name()); });
    return clues;
}

Pickups BasePrepareGameSceneCommand::GetAllPickups() const {
    Pickups all;
    std::ranges::transform(_pickups, std::back_inserter(all),
                           [](const Ref<UIPickup>& visual) { return visual->GetComponent<Pickup>(); });
    return all;
}

Pickups BasePrepareGameSceneCommand::GetDifficultyPickups(int stars) const {
    Pickups pickups;
    for (const GameSceneConfigProperty& property : _config.ConfigProperties) {
        if (const auto pickup = FindPickup(property.Id); pickup && property.Star <= stars) {
            pickups.push_back(pickup);
        }
    }
    return pickups;
}

std::vector<Pickups> BasePrepareGameSceneCommand::GetPickupsByDifficulty(int stars) const {
    // One band for each level from 0 to stars: 2 stars give the bands 0, 1 and 2. A band may be
    // empty.
    std::vector<Pickups> bands(stars + 1);
    for (const GameSceneConfigProperty& property : _config.ConfigProperties) {
        if (const auto pickup = FindPickup(property.Id); pickup && property.Star <= stars) {
            bands[property.Star].push_back(pickup);
        }
    }
    return bands;
}

Pickups BasePrepareGameSceneCommand::GetDifficultyPickupsByPercent(int stars) const {
    if (stars < 0 || stars >= std::ssize(_config.Percent)) {
        throw std::runtime_error(fmt::format("The scene's configuration has no percentages for {} stars", stars));
    }
    Pickups drawn;
    // The row for this star level is read once per band, so it needs at least stars + 1 entries,
    // in band order.
    auto percent = _config.Percent[stars].begin();
    for (Pickups& band : GetPickupsByDifficulty(stars)) {
        ListExtensions::Shuffle(band);
        // The share is rounded down: 50 percent of a band of 5 gives 250 / 100, so 2 pickups. A
        // small band with a low share may give none. The shuffle makes the first ones a random
        // choice.
        std::copy_n(band.begin(), std::ssize(band) * *percent++ / 100, std::back_inserter(drawn));
    }
    return drawn;
}

Pickups BasePrepareGameSceneCommand::GetPickupWithOneOfTags(const std::vector<std::string>& tags,
                                                            bool hideOthers) const {
    Pickups tagged;
    for (const Ref<Pickup>& pickup : GetAllPickups()) {
        if (std::ranges::find_first_of(tags, pickup->Node().tags) != tags.end()) {
            tagged.push_back(pickup);
        } else if (hideOthers) {
            pickup->Hide();
        }
    }
    return tagged;
}

void BaseGenerateInitialActivePickupsCommand::Execute() {
    // The count comes first, since SelectPickups may call GenerateInitialPool, which reads it.
    SetCountToFind(GetNumPickupsToFind(_caseModel->CurrentlySelectedCrimeScene->StarsAttained));
    SelectPickups();
}

void BaseGenerateInitialActivePickupsCommand::SetCountToFind(int count) {
    _playModel->PickupsToFindCount = count;
    _playModel->TotalPickupsToFindCount = count;
}

int BaseGenerateInitialActivePickupsCommand::GetNumPickupsToFind(int stars) const {
    const int candidates = static_cast<int>(_playModel->InitialPool.size());
    if (_applicationModel->IsUnrestrictedPickups) {
        return candidates;
    }
    // Never more than there are candidates, or the game could not be finished.
    return std::min(_gameConfigDatabase->HiddenObjectGameConfig->NoOfObjectsToFind.For(stars), candidates);
}

// Walks the pool once from the back and takes each pickup with the chance count / left. For 2 out
// of 3, the first has a chance of 2/3; if it is passed over, the chance becomes 2/2 and both
// others are taken. With Value within 0 to 1, the count is thus met exactly. A count above the
// pool's size takes everything, and one of zero or less takes nothing.
Pickups BaseGenerateInitialActivePickupsCommand::GetRandomSelectPickups(int count) {
    Pickups& pool = _playModel->InitialPool;
    Pickups picks;
    for (auto left = std::ssize(pool); left > 0 && count > 0; --left) {
        if (Engine::Get<Random>().Value() <= static_cast<float>(count) / static_cast<float>(left)) {
            picks.push_back(pool[left - 1]);
            // Erasing shifts only entries that were already visited, so the next index is still
            // right.
            pool.erase(pool.begin() + left - 1);
            --count;
        }
    }
    return picks;
}

void BaseGenerateInitialActivePickupsCommand::RandomSelectPickups(int count) {
    for (const Ref<Pickup>& pickup : GetRandomSelectPickups(count)) {
        PutIntoPlay(*_playModel, pickup);
    }
}

// Clues take up part of the count and random objects fill the rest: 10 to find with 3 clues draws
// 7 objects. With 2 to find and 3 clues the difference is -1, no object is drawn, and the count
// rises to 3.
void BaseGenerateInitialActivePickupsCommand::GenerateInitialPool() {
    const Pickups clues = std::exchange(_playModel->Clues, {});
    Pickups pool = GetRandomSelectPickups(_playModel->TotalPickupsToFindCount - static_cast<int>(clues.size()));
    for (const Ref<Pickup>& clue : clues) {
        clue->Show();
        pool.push_back(clue);
    }
    // The clues were appended at the end, and would otherwise come up together.
    ListExtensions::Shuffle(pool);
    // A game cannot end before its last clue, however few objects were asked for.
    SetCountToFind(static_cast<int>(pool.size()));
    // Replaces what was left of the old pool, so objects that were not drawn are out of this game.
    _playModel->InitialPool = std::move(pool);
}

// The pickup is taken by value because a caller may pass an element of the very list that is
// erased from here.
void PutIntoPlay(IPlayModel& playModel, Ref<Pickup> pickup) {
    std::erase(playModel.InitialPool, pickup);
    std::erase(playModel.Clues, pickup);
    pickup->Activate();
    pickup->Show();
    // Comes last, as adding dispatches a signal whose listeners should find the pickup active and
    // shown.
    playModel.AddToActivePool(pickup);
}

}  // namespace tarnwick

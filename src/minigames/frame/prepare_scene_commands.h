#pragma once

#include "content/commands/load_asset_commands.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/scene_config.h"

namespace tarnwick {

class ApplicationModel;
class ICaseModel;
class ICrimeSceneModel;
class IClueModel;
class IGameConfigDatabase;
class IPlayModel;
class PlayerModel;
class UIPickup;

/// The available clue whose pickup has this name, in any letter case; null if there is none.
std::shared_ptr<IClueModel> FindAvailableClue(const ICrimeSceneModel& crimeScene, const std::string& pickupName);

/// Loads a text that travels with the selected crime scene's visuals and is named after them.
class LoadCrimeSceneTextCommand : public LoadAssetCommandBase<TextAsset> {
protected:
    explicit LoadCrimeSceneTextCommand(const char* suffix) : _suffix(suffix) {}

    const ICrimeSceneModel& CrimeScene() const;

    Inject<IPlayModel> _playModel{this};
    Inject<ApplicationModel> _applicationModel{this};

private:
    std::string AssetName() const final;
    std::string BundleName() const final;

    Inject<ICaseModel> _caseModel{this};
    const char* _suffix;
};

/// Gives the play model the script for this mode and star level, if the scene has one.
class LoadSceneConfigOverrideCommand : public LoadCrimeSceneTextCommand {
public:
    LoadSceneConfigOverrideCommand() : LoadCrimeSceneTextCommand("_Overrides") {}

private:
    void OnSuccess(const std::shared_ptr<TextAsset>& text) override;
    void OnFail(const Error& /*error*/) override {}
    bool Applies(const GameSceneConfigItemsOverride& entry) const;

    Inject<PlayerModel> _playerModel{this};
};

/// Reads the scene's configuration, tags the pickups and sets the clues apart. A subclass chooses among the rest.
class BasePrepareGameSceneCommand : public LoadCrimeSceneTextCommand {
public:
    BasePrepareGameSceneCommand() : LoadCrimeSceneTextCommand("_SceneConfig") {}

protected:
    /// An override gives each of `_pickups` its `Pickup`, calls this, and fills the initial pool.
    virtual void PrepareScene();

    Pickups GetAllPickups() const;
    /// Those of the bands up to `stars`, in the configuration's order.
    Pickups GetDifficultyPickups(int stars) const;
    /// The same, by band.
    std::vector<Pickups> GetPickupsByDifficulty(int stars) const;
    /// A random share of each of those bands. Throws if the configuration has no shares for `stars`.
    Pickups GetDifficultyPickupsByPercent(int stars) const;
    Pickups GetPickupWithOneOfTags(const std::vector<std::string>& tags, bool hideOthers) const;

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    /// The clues leave it in `PrepareScene`.
    std::vector<Ref<UIPickup>> _pickups;

private:
    void OnSuccess(const std::shared_ptr<TextAsset>& text) final;
    std::vector<std::string> GetTagsFromConfig(const std::string& item) const;
    Ref<Pickup> FindPickup(const std::string& name) const;
    Pickups GetClues();
    Pickups GetActiveClues();

    GameSceneConfig _config;
};

/// Settles how many pickups are to be found, and lets a subclass put the first ones into play.
class BaseGenerateInitialActivePickupsCommand : public Command {
public:
    void Execute() override;

protected:
    virtual void SelectPickups() = 0;

    void SetCountToFind(int count);
    /// Takes pickups out of the initial pool, each as likely as another.
    Pickups GetRandomSelectPickups(int count);
    /// The same, putting them into play.
    void RandomSelectPickups(int count);
    /// Cuts the initial pool down to what is to be found, with the clues mixed in.
    void GenerateInitialPool();

    Inject<IPlayModel> _playModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ICaseModel> _caseModel{this};

private:
    int GetNumPickupsToFind(int stars) const;

    Inject<ApplicationModel> _applicationModel{this};
};

/// Activates and shows the pickup, and moves it from the initial pool or the clues to the active pool.
void PutIntoPlay(IPlayModel& playModel, Ref<Pickup> pickup);

}  // namespace tarnwick

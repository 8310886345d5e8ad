#pragma once

#include "di/command.h"
#include "investigation/discoveries/new_case_component_popup.h"

namespace tarnwick {

class ICaseComponentModel;
class IClueModel;
class ICrimeSceneModel;
class IPopupManager;
struct PauseGameSignal;
struct RegisterPopupPayloadForCaseComponentIdSignal;
struct ResumeGameSignal;

/// The base of the commands that announce one component with its picture and name.
class DiscoveryPopupCommand : public Command {
protected:
    struct Announcement {
        NewCaseComponentPopupModel::CaseComponentType type;
        std::string titleKey;
        std::string sound;
        std::string payloadId;
        int priority = 0;
        bool startsQueue = false;
        /// A tap outside answers Continue; not over a game in play, where a quick tap is meant for the room.
        bool closesOnTapOutside = true;
        /// Shows nothing, and reports the popup as closed.
        bool countsAsSeen = false;
        Action onContinue;
    };

    /// Queues the popup. The component stays owed to the player until that has been closed.
    void Announce(const ICaseComponentModel& component, const Announcement& announcement);

private:
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<RegisterPopupPayloadForCaseComponentIdSignal> _registerPopupPayloadSignal{this};
};

/// Announces a clue. A running game pauses until the player continues.
class NewCluePopupCommand : public DiscoveryPopupCommand {
    void Execute() override;

    Inject<IClueModel> _clue{this};
    Inject<bool> _showNow{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
};

/// Announces a crime scene.
class NewCrimeScenePopupCommand : public DiscoveryPopupCommand {
    void Execute() override;
    virtual std::string PayloadId() const { return "CrimeScenePopup"; }
    virtual std::string Title() const { return "ID_NEW_CRIME_SCENE_POPUP_TITLE"; }

    Inject<ICrimeSceneModel> _crimeScene{this};
};

/// Announces a bonus scene of another game mode.
class NewGameTypePopupCommand : public NewCrimeScenePopupCommand {
public:
    static constexpr const char* PopupPayloadId = "BonusScenePopup";

private:
    std::string PayloadId() const override { return PopupPayloadId; }
    std::string Title() const override { return "ID_NEW_GAME_TYPE_POPUP_TITLE"; }
};

}  // namespace tarnwick

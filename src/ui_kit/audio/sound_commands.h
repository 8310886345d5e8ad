#pragma once

#include <string>

#include "di/command.h"
#include "engine/scene/component.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

/// Plays the sound `SoundName`, unless that is empty.
class PlaySoundByNameCommand : public Command {
public:
    void Execute() override;

protected:
    virtual std::string SoundName() const = 0;
    virtual void PlaySound(const std::string& name);
};

/// Plays the music clip `SoundName`.
class TriggerPlaylistClipCommand : public PlaySoundByNameCommand {
protected:
    void PlaySound(const std::string& name) override;
};

/// Starts the playlist `SoundName`.
class ChangePlayListCommand : public PlaySoundByNameCommand {
protected:
    void PlaySound(const std::string& name) override;
};

/// Starts the music under a dialog.
class PlayDialogMusicCommand : public TriggerPlaylistClipCommand {
    std::string SoundName() const override { return SoundEventNames::MainMenuTrack; }
};

/// Starts the music of the results.
class PlayResultMusicCommand : public ChangePlayListCommand {
    std::string SoundName() const override { return SoundEventNames::ResultScreenPlaylist; }
};

/// Changes the music when its object shows.
class ChangePlaylist : public Component {
public:
    bool AutoApplyOnEnable = true;
    std::string PlaylistControllerName = "CommonPlaylistController";
    std::string PlaylistName;
    bool StartPlaylist = false;
    bool StartWithRandomSong = false;

    void Describe(Fields& fields) override;
    /// Does nothing without the controller.
    void Apply();

private:
    void OnEnabled() override;
};

}  // namespace tarnwick

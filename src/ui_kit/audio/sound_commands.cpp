/*
 * Passes sound and playlist names on to the audio engine, from commands and from a component that
 * can apply itself when enabled.
 */
#include "ui_kit/audio/sound_commands.h"

#include "engine/audio/audio.h"
#include "engine/audio/playlist_controller.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void PlaySoundByNameCommand::Execute() {
    // An empty name means nothing to play, so PlaySound is not called.
    if (const std::string name = SoundName(); !name.empty()) {
        PlaySound(name);
    }
}

void PlaySoundByNameCommand::PlaySound(const std::string& name) {
    Audio::Get().PlaySound(name);
}

void TriggerPlaylistClipCommand::PlaySound(const std::string& name) {
    Audio::TriggerPlaylistClip(name);
}

void ChangePlayListCommand::PlaySound(const std::string& name) {
    Audio::ChangePlaylist(name);
}

void ChangePlaylist::Describe(Fields& fields) {
    fields.Add("AutoApplyOnEnable", AutoApplyOnEnable);
    fields.Add("PlaylistControllerName", PlaylistControllerName);
    fields.Add("PlaylistName", PlaylistName);
    fields.Add("StartPlaylist", StartPlaylist);
    fields.Add("StartWithRandomSong", StartWithRandomSong);
    fields.Method("Apply", this, &ChangePlaylist::Apply);
}

void ChangePlaylist::Apply() {
    if (const auto controller = Audio::FindPlaylistController(PlaylistControllerName)) {
        // StartWithRandomSong replaces the controller's own shuffle setting just for the switch.
        // With Shuffle false and StartWithRandomSong true, ChangePlaylist runs with true and
        // afterwards Shuffle is false again.
        const bool shuffle = std::exchange(controller->Shuffle, StartWithRandomSong);
        controller->ChangePlaylist(PlaylistName, StartPlaylist);
        controller->Shuffle = shuffle;
    }
}

void ChangePlaylist::OnEnabled() {
    if (AutoApplyOnEnable) {
        Apply();
    }
}

}  // namespace tarnwick

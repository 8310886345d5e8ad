/*
 * Chooses which clip is the current music, by playlist or by clip name, and sends its bytes to the
 * output only when the choice changes.
 */
#include "engine/audio/playlist_controller.h"

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/platform/audio_output.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void PlaylistController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Shuffle", Shuffle);
}

void PlaylistController::ChangePlaylist(const std::string& playlistName, bool start) {
    const Playlist* playlist = Audio::Get().FindPlaylist(playlistName);
    // An empty playlist counts as missing, which also keeps the modulo below from dividing by
    // zero.
    if (!playlist || playlist->empty()) {
        Log::Error("There is no playlist \"{}\"", playlistName);
        return;
    }
    // Remembered even without start, so a later TriggerPlaylistClip looks here first.
    _playlistName = playlistName;
    const auto index = static_cast<std::ptrdiff_t>(Shuffle ? _random() % playlist->size() : 0);
    Play(start ? playlist->begin()[index].second : nullptr);
}

void PlaylistController::TriggerPlaylistClip(const std::string& clipName) {
    const Audio& audio = Audio::Get();
    const Playlist* current = audio.FindPlaylist(_playlistName);
    // The current playlist has priority, so a clip found in several does not switch playlists
    // needlessly.
    const std::string holder = current && current->contains(clipName) ? _playlistName : audio.PlaylistWith(clipName);
    if (holder.empty()) {
        Log::Error("No playlist has the clip \"{}\"", clipName);
        return;
    }
    _playlistName = holder;
    Play(audio.FindPlaylist(holder)->at(clipName));
}

void PlaylistController::Play(const std::shared_ptr<AudioClip>& clip) {
    // Stores the new clip and compares the old one in a single step; the same clip again leaves
    // the output alone.
    if (std::exchange(_clip, clip) != clip) {
        Engine::Get<AudioOutput>().PlayMusic(clip ? clip->Bytes() : nullptr);
    }
}

}  // namespace tarnwick

#pragma once

#include <memory>
#include <random>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Plays the music, and keeps its hierarchy across scenes so that the music goes on. A clip loops until another is
/// asked for, and asking for the one that plays does not restart it.
class PlaylistController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the playlist's first clip, or any of them with `Shuffle`. Without `start`, the music stops.
    void ChangePlaylist(const std::string& playlistName, bool start = true);
    /// Changes to a playlist that has the clip, if the current one does not.
    void TriggerPlaylistClip(const std::string& clipName);

    const std::string& PlaylistName() const { return _playlistName; }
    /// Null while no music plays.
    const std::shared_ptr<AudioClip>& CurrentClip() const { return _clip; }

    bool Shuffle = false;

protected:
    void OnCreated() override { Node().KeepAcrossScenes(); }
    void OnDisabled() override { Play(nullptr); }

private:
    void Play(const std::shared_ptr<AudioClip>& clip);

    std::string _playlistName;
    std::shared_ptr<AudioClip> _clip;
    std::minstd_rand _random{Engine::Options().seed};
};

}  // namespace tarnwick

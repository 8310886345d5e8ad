#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A sound that the game plays by its clip's name.
struct SoundEvent {
    void Describe(Fields& fields);

    std::shared_ptr<AudioClip> Clip;
    /// How many may sound at once. Further requests are dropped.
    int Voices = 4;
};

/// Pieces of music by the names under which the game asks for them.
using Playlist = OrderedMap<std::string, std::shared_ptr<AudioClip>>;

/// Makes sounds and playlists known while it is enabled. Where banks share a name, the one enabled last holds.
class AudioBank : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<SoundEvent> Sounds;
    OrderedMap<std::string, Playlist> Playlists;
    /// The playlist that the music changes to when the bank is enabled, if any.
    std::string StartPlaylist;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tarnwick

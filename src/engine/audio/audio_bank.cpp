/*
 * Describes the fields of sound banks to the reflection system and adds each bank to Audio's
 * lookup for as long as it is enabled.
 */
#include "engine/audio/audio_bank.h"

#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void SoundEvent::Describe(Fields& fields) {
    fields.Add("Clip", Clip).Required();
    fields.Add("Voices", Voices);
}

void AudioBank::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Sounds", Sounds);
    fields.Add("Playlists", Playlists);
    fields.Add("StartPlaylist", StartPlaylist);
}

void AudioBank::OnEnabled() {
    // Must come before the playlist change, which searches only the banks already added.
    Audio::Get().AddBank(this);
    if (!StartPlaylist.empty()) {
        Audio::Get().ChangePlaylist(StartPlaylist);
    }
}

void AudioBank::OnDisabled() {
    Audio::Get().RemoveBank(this);
}

}  // namespace tarnwick

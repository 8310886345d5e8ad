#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_bank.h"

namespace tarnwick {

class PlaylistController;

/// Names one playing of a sound. Dropping the handle does not stop it.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(int voice) : _voice(voice) {}

    bool IsPlaying() const;
    void Stop() const;

private:
    int _voice = 0;
};

/// The volumes of all effects and of all music.
class AudioMixer {
public:
    /// The parameter is "SFXVolume" or "MusicVolume"; any other throws. 0 dB is full volume and -80 dB silence.
    void SetVolume(std::string_view parameter, float decibels);
    float Volume(std::string_view parameter) const { return _decibels.at(parameter); }

private:
    OrderedMap<std::string, float> _decibels{{"SFXVolume", 0}, {"MusicVolume", 0}};
};

/// Plays what the enabled `AudioBank`s declare: `Audio::Get().PlaySound("Click")`.
///
/// It keeps time itself, so it knows what is playing whether or not anything is heard. An unknown name is a logged
/// error, except while `IsPresent` is false.
class Audio : public Tracked {
public:
    Audio();
    static Audio& Get();

    /// False until the first bank is enabled. Requests are ignored until then.
    bool IsPresent() const { return !_banks.empty(); }

    /// An empty name plays nothing.
    SoundHandle PlaySound(std::string_view name);
    void StopAllOfSound(std::string_view name);
    int VoiceCount(std::string_view name) const;

    /// Empty if no active object of that name has a controller.
    static Ref<PlaylistController> FindPlaylistController(std::string_view name);
    // These two address the scene's first playlist controller, if it has one.
    static void ChangePlaylist(const std::string& playlistName);
    static void TriggerPlaylistClip(const std::string& clipName);

    AudioMixer& Mixer() { return _mixer; }

    /// Null for an unknown name.
    const SoundEvent* FindSound(std::string_view name) const;
    const Playlist* FindPlaylist(std::string_view name) const;
    /// The name of the first playlist that has the clip; empty if none does.
    std::string PlaylistWith(std::string_view clipName) const;

private:
    friend class AudioBank;
    friend class SoundHandle;

    struct Voice {
        int id;
        std::string soundName;
        float secondsLeft;
    };

    void AddBank(const Ref<AudioBank>& bank) { _banks.insert(_banks.begin(), bank); }
    void RemoveBank(const Ref<AudioBank>& bank) { std::erase(_banks, bank); }
    void StopVoice(int id);
    void Update();

    /// The latest first.
    std::vector<Ref<AudioBank>> _banks;
    std::vector<Voice> _voices;
    int _lastVoiceId = 0;
    AudioMixer _mixer;
};

}  // namespace tarnwick

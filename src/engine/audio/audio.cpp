/*
 * Decides which sounds may play, counts down how long each lasts, and passes the actual playing on
 * to AudioOutput. A voice's id links its entry in the list, the caller's handle and the output's
 * effect. Names are looked up through the enabled banks, the latest first. Music requests go to a
 * PlaylistController, which uses the same lookups.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/playlist_controller.h"
#include "engine/log.h"
#include "engine/platform/audio_output.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

AudioOutput& Output() {
    return Engine::Get<AudioOutput>();
}

// Each 20 dB down divides the gain by ten, so -20 gives 0.1. At -80 the formula would still leave
// 0.0001, hence the cut to 0.
float GainOf(float decibels) {
    constexpr float kSilence = -80;
    return decibels <= kSilence ? 0 : std::pow(10.0F, decibels / 20);
}

}  // namespace

// Ids begin at 1, so a default handle, which holds 0, matches no voice.
bool SoundHandle::IsPlaying() const {
    return std::ranges::count(Audio::Get()._voices, _voice, &Audio::Voice::id) > 0;
}

void SoundHandle::Stop() const {
    Audio::Get().StopVoice(_voice);
}

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
    // An unknown parameter throws here, before the output is touched.
    _decibels.at(parameter) = decibels;
    Output().SetGains(GainOf(Volume("SFXVolume")), GainOf(Volume("MusicVolume")));
}

Audio::Audio() {
    Engine::On(FramePhase::Audio).Add(this, &Audio::Update);
    Engine::OnPause().Add(this, [](bool paused) { Output().SetPaused(paused); });
}

Audio& Audio::Get() {
    return Engine::Get<Audio>();
}

SoundHandle Audio::PlaySound(std::string_view name) {
    if (name.empty() || !IsPresent()) {
        return {};
    }
    const SoundEvent* sound = FindSound(name);
    if (!sound) {
        Log::Error("There is no sound \"{}\"", name);
        return {};
    }
    // At the limit the new request is dropped and the older voices play on: with Voices = 4, a
    // fifth request returns an empty handle.
    if (VoiceCount(name) >= sound->Voices) {
        return {};
    }
    _voices.push_back({++_lastVoiceId, std::string(name), sound->Clip->Seconds()});
    Output().PlayEffect(_lastVoiceId, sound->Clip->Bytes());
    return SoundHandle(_lastVoiceId);
}

void Audio::StopAllOfSound(std::string_view name) {
    // A copy, because StopVoice erases from the list.
    for (const Voice& voice : std::vector(_voices)) {
        if (voice.soundName == name) {
            StopVoice(voice.id);
        }
    }
}

int Audio::VoiceCount(std::string_view name) const {
    return static_cast<int>(std::ranges::count(_voices, name, &Voice::soundName));
}

Ref<PlaylistController> Audio::FindPlaylistController(std::string_view name) {
    const auto object = FindObject(name);
    return object ? object->GetComponent<PlaylistController>() : nullptr;
}

void Audio::ChangePlaylist(const std::string& playlistName) {
    if (const auto controller = FindComponent<PlaylistController>()) {
        controller->ChangePlaylist(playlistName);
    }
}

void Audio::TriggerPlaylistClip(const std::string& clipName) {
    if (const auto controller = FindComponent<PlaylistController>()) {
        controller->TriggerPlaylistClip(clipName);
    }
}

// The first match wins, which is the bank enabled last. The pointer leads into that bank's own
// list, so use it at once and do not keep it.
const SoundEvent* Audio::FindSound(std::string_view name) const {
    for (const auto& bank : _banks) {
        for (const SoundEvent& sound : bank->Sounds) {
            if (sound.Clip->Name() == name) {
                return &sound;
            }
        }
    }
    return nullptr;
}

const Playlist* Audio::FindPlaylist(std::string_view name) const {
    for (const auto& bank : _banks) {
        if (const Playlist* playlist = bank->Playlists.Find(name)) {
            return playlist;
        }
    }
    return nullptr;
}

std::string Audio::PlaylistWith(std::string_view clipName) const {
    for (const auto& bank : _banks) {
        for (const auto& [name, playlist] : bank->Playlists) {
            // Asks FindPlaylist again because a later bank may hide this playlist behind one of
            // the same name. The returned name must lead to a playlist that really has the clip,
            // as TriggerPlaylistClip then fetches it with at().
            if (FindPlaylist(name)->contains(clipName)) {
                return name;
            }
        }
    }
    return {};
}

void Audio::StopVoice(int id) {
    // The output hears of a stop only while the voice is still counted, so stopping twice or after
    // the end does nothing.
    if (std::erase_if(_voices, [id](const Voice& voice) { return voice.id == id; }) > 0) {
        Output().StopEffect(id);
    }
}

void Audio::Update() {
    for (Voice& voice : _voices) {
        // Unscaled, so slowing or speeding up game time does not change how long a sound counts as
        // playing.
        voice.secondsLeft -= Engine::Time().unscaledDelta;
    }
    // These have run out by themselves, so the output gets no stop. Their places count as free for
    // VoiceCount from now on.
    std::erase_if(_voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
    Output().Update();
}

}  // namespace tarnwick

/*
 * Holds both audio switches as one Bus each, so that they share the same loading and storing code.
 * The getters answer from memory, while the setters store the value and set the mixer.
 * PostConstruct has to run before the flags reflect what is stored.
 */
#pragma once

#include "di/inject.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/settings_model.h"

namespace tarnwick {

class PlayerModel;
struct ApplicationPauseSignal;
struct NativeMusicPlayingNotificationSignal;
struct RequestSaveSignal;

/// Keeps the two switches on the device and in the profile, which wins, and sets the mixer by them.
class AudioSettingsService : public Injectable, public IAudioSettingsService {
public:
    void PostConstruct() override;

    void ApplyAudioSettings() override;
    bool SFXEnabled() const override { return _sfx.enabled; }
    void SetSFXEnabled(bool enabled) override { SetSoundBusEnabled(_sfx, enabled); }
    bool MusicEnabled() const override { return _music.enabled; }
    void SetMusicEnabled(bool enabled) override { SetSoundBusEnabled(_music, enabled); }
    bool SoundEnabled() const override;

private:
    struct Bus {
        // Names the setting on the device and in the profile alike.
        const char* storageKey;
        const char* mixerParameter;
        // Stays true until PostConstruct loads the stored value; it holds the player's choice, not
        // whether sound can be heard.
        bool enabled = true;
    };

    bool StoredSetting(const Bus& bus) const;
    void SetSoundBusEnabled(Bus& bus, bool enabled);

    Inject<PlayerModel> _playerModel{this};
    Inject<RequestSaveSignal> _savePlayerProfileSignal{this};
    Inject<NativeMusicPlayingNotificationSignal> _nativeMusicPlayingNotificationSignal{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Bus _sfx{SettingsModel::SFX_ENABLED_KEY, SettingsModel::SFX_MIXER_GROUP_VOLUME_PARAMETER};
    Bus _music{SettingsModel::MUSIC_ENABLED_KEY, SettingsModel::MUSIC_MIXER_GROUP_VOLUME_PARAMETER};
};

}  // namespace tarnwick

/*
 * Applies the stored sound and music switches to the mixer at construction, after each profile
 * update, when the application resumes and when the native music signal fires. Reading prefers the
 * profile over the device. Writing goes to the device and the mixer first, then to the profile if
 * AutoSaveSettings allows it.
 */
#include "ui_kit/audio/audio_settings_service.h"

#include "engine/audio/audio.h"
#include "frame/helpers/tarnwick_utils.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/native/native_bridge.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {

void AudioSettingsService::PostConstruct() {
    _nativeMusicPlayingNotificationSignal->Add(this, &AudioSettingsService::ApplyAudioSettings);
    _playerModel->PlayerProfileUpdatedSignal.Add(this, &AudioSettingsService::ApplyAudioSettings);
    _applicationPauseSignal->Add(this, [this](bool paused) {
        if (!paused) {
            ApplyAudioSettings();
        }
    });
    ApplyAudioSettings();
}

void AudioSettingsService::ApplyAudioSettings() {
    // The setters below would otherwise write the values just read back to the profile and request
    // a save on every reload.
    AutoSaveSettings = false;
    SetSFXEnabled(StoredSetting(_sfx));
    SetMusicEnabled(StoredSetting(_music));
    AutoSaveSettings = true;
}

bool AudioSettingsService::SoundEnabled() const {
    return !NativeBridge::IsDeviceMusicPlaying();
}

bool AudioSettingsService::StoredSetting(const Bus& bus) const {
    // A device that has never stored the key counts as on; the device value is also the fallback
    // handed to the profile.
    const bool onDevice = PlayerPrefsUtils::GetBool(bus.storageKey, true);
    return _playerModel->GetPlayerProfile() ? _playerModel->Properties().GetSettingsValue(bus.storageKey, onDevice)
                                            : onDevice;
}

void AudioSettingsService::SetSoundBusEnabled(Bus& bus, bool enabled) {
    bus.enabled = enabled;
    PlayerPrefsUtils::SetBool(bus.storageKey, enabled);
    // With enabled true and device music playing, the volume is MutedVolume while the flag and the
    // stored value stay true.
    Audio::Get().Mixer().SetVolume(
        bus.mixerParameter, enabled && SoundEnabled() ? SettingsModel::StandardVolume : SettingsModel::MutedVolume);
    if (_playerModel->GetPlayerProfile() && AutoSaveSettings) {
        _playerModel->Properties().SetSettingsValue(bus.storageKey, enabled);
        _savePlayerProfileSignal->Dispatch();
    }
}

}  // namespace tarnwick

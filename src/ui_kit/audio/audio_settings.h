#pragma once

namespace tarnwick {

/// The player's two switches, for sound effects and for music. Setting one stores and applies it.
class IAudioSettingsService {
public:
    virtual ~IAudioSettingsService() = default;

    void ToggleSFX() { SetSFXEnabled(!SFXEnabled()); }
    void ToggleMusic() { SetMusicEnabled(!MusicEnabled()); }
    /// Reads both again, from the profile or else from the device, and switches `AutoSaveSettings` on.
    virtual void ApplyAudioSettings() = 0;

    virtual bool SFXEnabled() const = 0;
    virtual void SetSFXEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    /// False while the device plays music of its own, which mutes the game whatever the switches say.
    virtual bool SoundEnabled() const = 0;

    /// While true, a change is also saved with the profile.
    bool AutoSaveSettings = true;
};

}  // namespace tarnwick

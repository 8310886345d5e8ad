#pragma once

namespace tarnwick {

/// The constants of the settings.
struct SettingsModel {
    // In decibels.
    static constexpr float MutedVolume = -80;
    static constexpr float StandardVolume = 0;

    // The same keys serve in the preferences and in the profile.
    static constexpr const char* SFX_ENABLED_KEY = "SFX_E";
    static constexpr const char* MUSIC_ENABLED_KEY = "MUSIC_E";

    static constexpr const char* SFX_MIXER_GROUP_VOLUME_PARAMETER = "SFXVolume";
    static constexpr const char* MUSIC_MIXER_GROUP_VOLUME_PARAMETER = "MusicVolume";

    // The publisher's legal and support pages. The game shows their addresses and opens none.
    static constexpr const char* TERMS_OF_USE_URL = "https://tarnwick.example/terms";
    static constexpr const char* PRIVACY_URL = "https://tarnwick.example/privacy";
    static constexpr const char* HELP_URL = "https://tarnwick.example/help";
    static constexpr const char* YCPR_URL = "https://tarnwick.example/privacy/california";
    static constexpr const char* DNSMI_URL = "https://tarnwick.example/privacy/do-not-sell";
    static constexpr const char* COPP_URL = "https://tarnwick.example/privacy/children";
    static constexpr const char* ADS_URL = "https://tarnwick.example/privacy/advertising";
};

}  // namespace tarnwick

#pragma once

namespace tarnwick {

/// The addresses of the publisher's legal and support pages. The game shows them and opens none.
struct SettingsModel {
    static constexpr const char* TERMS_OF_USE_URL = "https://tarnwick.example/terms";
    static constexpr const char* PRIVACY_URL = "https://tarnwick.example/privacy";
    static constexpr const char* HELP_URL = "https://tarnwick.example/help";
    static constexpr const char* YCPR_URL = "https://tarnwick.example/privacy/california";
    static constexpr const char* DNSMI_URL = "https://tarnwick.example/privacy/do-not-sell";
    static constexpr const char* COPP_URL = "https://tarnwick.example/privacy/children";
    static constexpr const char* ADS_URL = "https://tarnwick.example/privacy/advertising";
};

}  // namespace tarnwick

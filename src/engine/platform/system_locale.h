#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/enum_names.h"

namespace tarnwick {

// clang-format off
enum class SystemLanguage {
    Chinese = 6, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
    Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
    ChineseSimplified = 40, ChineseTraditional, Unknown,
};
// clang-format on
TARNWICK_ENUM(SystemLanguage, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek,
              Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian,
              Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
              ChineseSimplified, ChineseTraditional, Unknown);

/// The user's language and country: `Engine::Get<SystemLocale>()`. Tests assign another one to it.
class SystemLocale {
public:
    /// From the environment; "en_US" when it names no language, and on manual time.
    SystemLocale();
    /// From a name such as "pt_BR.UTF-8".
    explicit SystemLocale(std::string_view posixName);

    /// "pt"
    const std::string& LanguageCode() const { return _languageCode; }
    /// "BR", or empty.
    const std::string& CountryCode() const { return _countryCode; }
    /// "pt-BR"
    std::string Name() const;
    SystemLanguage Language() const;

private:
    std::string _languageCode;
    std::string _countryCode;
};

}  // namespace tarnwick

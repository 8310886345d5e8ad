/*
 * Turns a POSIX locale name into a language code, a country code and a `SystemLanguage`. The name
 * comes from the environment or the caller, loses its encoding and modifier, and is split once in
 * the constructor. The later queries work from the two stored codes alone.
 */
#include "engine/platform/system_locale.h"

#include <cstdlib>
#include <map>

#include "engine/engine.h"

namespace tarnwick {
namespace {

constexpr std::string_view kDefaultLocale = "en_US";

std::string_view LocaleFromEnvironment() {
    // The order is POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable set to an empty text counts as unset, so the search goes on to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return kDefaultLocale;
}

}  // namespace

SystemLocale::SystemLocale() : SystemLocale(Engine::Options().manual ? kDefaultLocale : LocaleFromEnvironment()) {}

SystemLocale::SystemLocale(std::string_view posixName) {
    // The suffix goes first, so that "C.UTF-8" is recognised as "C" below and becomes the default.
    // "de_DE@euro" leaves "de_DE".
    std::string_view name = posixName.substr(0, posixName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        name = kDefaultLocale;
    }
    // Either separator will do: "pt_BR" and "pt-BR" both give "pt" and "BR". A bare "pt" leaves
    // the country empty.
    const std::size_t separator = name.find_first_of("_-");
    _languageCode = name.substr(0, separator);
    if (separator != std::string_view::npos) {
        _countryCode = name.substr(separator + 1);
    }
}

std::string SystemLocale::Name() const {
    return _countryCode.empty() ? _languageCode : _languageCode + "-" + _countryCode;
}

SystemLanguage SystemLocale::Language() const {
    using enum SystemLanguage;
    static const std::map<std::string_view, SystemLanguage> kLanguages{
        {"zh", Chinese},
        {"zh-CN", ChineseSimplified},
        {"zh-SG", ChineseSimplified},
        {"zh-TW", ChineseTraditional},
        {"zh-HK", ChineseTraditional},
        {"cs", Czech},
        {"da", Danish},
        {"nl", Dutch},
        {"en", English},
        {"et", Estonian},
        {"fo", Faroese},
        {"fi", Finnish},
        {"fr", French},
        {"de", German},
        {"el", Greek},
        {"he", Hebrew},
        {"hu", Hungarian},
        {"is", Icelandic},
        {"id", Indonesian},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"lv", Latvian},
        {"lt", Lithuanian},
        {"nb", Norwegian},
        {"nn", Norwegian},
        {"no", Norwegian},
        {"pl", Polish},
        {"pt", Portuguese},
        {"ro", Romanian},
        {"ru", Russian},
        {"sr", SerboCroatian},
        {"hr", SerboCroatian},
        {"sk", Slovak},
        {"sl", Slovenian},
        {"es", Spanish},
        {"sv", Swedish},
    };
    // The full name goes first, since the country decides the script of Chinese: "zh-TW" is found
    // as it stands, while "pt-BR" has no entry and falls back on "pt".
    for (const std::string& code : {Name(), _languageCode}) {
        if (const auto entry = kLanguages.find(code); entry != kLanguages.end()) {
            return entry->second;
        }
    }
    return Unknown;
}

}  // namespace tarnwick

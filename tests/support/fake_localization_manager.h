/*
 * Stands in for the localization manager with one flat map that the test fills directly. Lookups
 * by key end in the one-argument `GetString`, while loading, unloading and changing the locale
 * leave the map and the answers as they were.
 */
#pragma once

#include <map>

#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

/// Answers from a map of texts instead of from tables.
class FakeLocalizationManager : public IExtendedLocalizationManager {
public:
    using Text = const std::string&;
    using Texts = std::vector<std::string>;

    std::map<std::string, std::string> texts;

    // A key without a text comes back as itself, so a test can look for the key on the screen.
    std::string GetString(Text key) const override { return texts.contains(key) ? texts.at(key) : key; }
    // The first argument is ignored: one key has the same text whatever is passed there.
    std::string GetString(Text, Text key) const override { return GetString(key); }
    // The extra values are not put into the text.
    std::string GetStringWithBalise(Text key, const Texts&) const override { return GetString(key); }
    std::string FindDelimiters(Text text, const Texts&) const override { return text; }
    std::string GetLocale() const override { return "en-us"; }
    std::string GetLocale(SystemLanguage) const override { return "en-us"; }
    std::string GetCountryCode() const override { return "us"; }

    std::string Load(const std::shared_ptr<TextAsset>&, Text) override { return {}; }
    std::string Load(const std::filesystem::path&, Text) override { return {}; }
    Routine LoadAsync(std::filesystem::path, std::string, std::string) override { return Nothing(); }
    bool UnLoad(Text) override { return false; }
    bool UnLoad(Text, Text) override { return false; }
    bool UnLoadWithFilePath(const std::filesystem::path&) override { return false; }
    std::optional<Texts> GetKeys(Text) const override { return {}; }
    std::optional<Texts> GetKeys(Text, Text) const override { return {}; }
    void SetLocale(SystemLanguage) override {}
    std::string FormatCurrency(float, Text) const override { return {}; }

private:
    // The `co_return` makes this a coroutine, one that ends without waiting for anything.
    static Routine Nothing() { co_return; }
};

}  // namespace tarnwick

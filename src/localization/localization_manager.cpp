/*
 * Files tables by file key and locale code, and answers look-ups from them. Both Load overloads
 * and LoadAsync end in File, which stores a table only if that key and code are not held yet.
 * Asynchronous loads read and parse on a worker, and touch the shared state only after the await.
 * The Localization functions work on one separate table kept in the Engine, which a successful
 * load replaces whole.
 */
#include "localization/localization_manager.h"

#include <map>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/asset.h"
#include "engine/scene/background_work.h"
#include "localization/table/binary_io.h"

namespace tarnwick {
namespace {

using LocalizationDataUtils::FormatToFourCharsCode;

// Serves both as the list of codes and as the set of languages the base class supports.
// ChineseTraditional, for one, has no entry, so here it ends up as "en-us".
const std::map<SystemLanguage, std::string>& LocalesByLanguage() {
    using enum SystemLanguage;
    static const std::map<SystemLanguage, std::string> locales{
        {Chinese, "zh-cn"},  {Czech, "cs-cz"},  {Danish, "da-dk"},    {Dutch, "nl-nl"},     {English, "en-us"},
        {Finnish, "fi-fi"},  {French, "fr-fr"}, {German, "de-de"},    {Hungarian, "hu-hu"}, {Italian, "it-it"},
        {Japanese, "ja-jp"}, {Korean, "ko-kr"}, {Norwegian, "nb-no"}, {Polish, "pl-pl"},    {Russian, "ru-ru"},
        {Spanish, "es-es"},  {Swedish, "sv-se"}};
    return locales;
}

// Drops the extension, then the locale and its separator: "en-us_common.bytes" gives the stem
// "en-us_common" and the key "common". A stem of exactly six characters gives an empty key.
std::string FileKeyOf(const std::filesystem::path& name) {
    constexpr std::size_t kLocalePrefixLength = 6;
    const std::string stem = name.stem().string();
    if (stem.size() < kLocalePrefixLength) {
        throw LocalizationError("The name of the table \"" + stem + "\" does not begin with a locale");
    }
    return stem.substr(kLocalePrefixLength);
}

/// Hands over the table on the main thread, or logs why it could not be read.
Routine ReadOnWorker(std::filesystem::path path, std::string locale, std::function<void(LocalizationData)> onRead) {
    // Owned by both this coroutine and the worker's lambda, which captures by copy, so the table
    // outlives whichever finishes first.
    const auto table = std::make_shared<LocalizationData>();
    const Promise<> reading = Engine::Get<BackgroundWork>().Run([=] {
        *table = LocalizationData::ReadFromFile(path);
        // Parses the locale's block on the worker as well. When File later asks for the same code,
        // the data is already there and the main thread has nothing to parse.
        table->LoadLocale(FormatToFourCharsCode(locale));
    });
    co_await reading;
    // The await also resumes after a failed read, so the outcome is checked before the table is
    // used.
    if (reading.IsResolved()) {
        onRead(std::move(*table));
    } else {
        Log::Error("{}", MessageOf(reading.Reason()));
    }
}

// Empty until the first successful load; the functions below then answer with the key, an empty
// text or nullopt.
std::optional<LocalizationData>& HeldTable() {
    return Engine::Get<std::optional<LocalizationData>>();
}

}  // namespace

// Keeps the device's language even if it has no texts; the substitute is chosen at each call of
// Language().
LocalizationManager::LocalizationManager() : _locale(Engine::Get<SystemLocale>().Language()) {}

std::string LocalizationManager::Load(const std::shared_ptr<TextAsset>& asset, const std::string& locale) {
    return File(FileKeyOf(asset->Name()), locale, [&] { return LocalizationData::ReadFromFile(asset); });
}

std::string LocalizationManager::Load(const std::filesystem::path& path, const std::string& locale) {
    return File(FileKeyOf(path), locale, [&] { return LocalizationData::ReadFromFile(path); });
}

// Reads the file even if its table is already filed; File then ignores the result. A given
// languageKey replaces the key from the file name, which then needs no locale prefix.
Routine LocalizationManager::LoadAsync(std::filesystem::path path, std::string locale, std::string languageKey) {
    const std::string fileKey = languageKey.empty() ? FileKeyOf(path) : languageKey;
    // The references point into this coroutine's frame, which lives on while it awaits. File calls
    // the inner function at most once, so it may move the table out.
    co_await ReadOnWorker(path, locale,
                          [&](LocalizationData table) { File(fileKey, locale, [&] { return std::move(table); }); });
}

bool LocalizationManager::UnLoad(const std::string& fileKey) {
    return _data.erase(fileKey) > 0;
}

bool LocalizationManager::UnLoad(const std::string& locale, const std::string& fileKey) {
    auto* tables = _data.Find(fileKey);
    if (!tables || tables->erase(FormatToFourCharsCode(locale)) == 0) {
        return false;
    }
    // Without this, a file key with no tables would remain, and UnLoad by file key would still
    // answer true for it.
    if (tables->empty()) {
        _data.erase(fileKey);
    }
    return true;
}

bool LocalizationManager::UnLoadWithFilePath(const std::filesystem::path& filePath) {
    return UnLoad(FileKeyOf(filePath));
}

std::string LocalizationManager::GetString(const std::string& key) const {
    return GetString(GetLocale(), key);
}

std::string LocalizationManager::GetString(const std::string& locale, const std::string& key) const {
    const std::string code = FormatToFourCharsCode(locale);
    for (const auto& [fileKey, tables] : _data) {
        const LocalizationData* table = tables.Find(code);
        // A table answers a missing key with the key itself, so an unchanged text means "try the
        // next file". If two files have the key, the one filed first wins.
        if (std::string text = table ? table->GetString(key) : key; text != key) {
            return text;
        }
    }
    return key;
}

std::optional<std::vector<std::string>> LocalizationManager::GetKeys(const std::string& locale) const {
    // Nullopt only before the first load. Once a table has been filed the flag stays set, so
    // unloading everything gives an empty list instead. A key found in two files is listed twice.
    if (!_hasEverLoaded) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const std::string& fileKey : _data.Keys()) {
        if (const auto ofFile = GetKeys(fileKey, locale)) {
            keys.insert(keys.end(), ofFile->begin(), ofFile->end());
        }
    }
    return keys;
}

std::optional<std::vector<std::string>> LocalizationManager::GetKeys(const std::string& fileKey,
                                                                     const std::string& locale) const {
    const LocalizationData* table = FindTable(fileKey, locale);
    return table ? std::optional(table->GetKeys()) : std::nullopt;
}

std::string LocalizationManager::GetLocale(SystemLanguage language) const {
    // The qualified call bypasses overrides. A derived class may support a language that is not in
    // this map, and at() would throw for it; the base's answer is always an entry.
    return LocalesByLanguage().at(LocalizationManager::GetSupportedLanguage(language));
}

SystemLanguage LocalizationManager::GetSupportedLanguage(SystemLanguage language) const {
    return LocalesByLanguage().contains(language) ? language : SystemLanguage::English;
}

// Answers the file key whether or not it had to read, so loading a table again neither refreshes
// nor replaces it.
std::string LocalizationManager::File(const std::string& fileKey, const std::string& locale,
                                      const std::function<LocalizationData()>& read) {
    const std::string code = FormatToFourCharsCode(locale.empty() ? GetLocale() : locale);
    if (!FindTable(fileKey, code)) {
        LocalizationData table = read();
        // Reading and parsing come before the maps are touched, so an exception leaves them
        // unchanged. A table without this locale is filed all the same, and answers its keys.
        table.LoadLocale(code);
        _data[fileKey][code] = std::move(table);
        _hasEverLoaded = true;
    }
    return fileKey;
}

// Takes either form of a code: "en-us" becomes "enus", and "enus" is too short to be changed
// again.
const LocalizationData* LocalizationManager::FindTable(const std::string& fileKey, const std::string& locale) const {
    const auto* tables = _data.Find(fileKey);
    return tables ? tables->Find(FormatToFourCharsCode(locale)) : nullptr;
}

void Localization::Load(const std::filesystem::path& path) {
    // A failed read throws to the caller before the assignment, so the held table stays.
    HeldTable() = LocalizationData::ReadFromFile(path);
}

Routine Localization::LoadAsync(std::filesystem::path path, std::string locale) {
    return ReadOnWorker(std::move(path), std::move(locale),
                        [](LocalizationData table) { HeldTable() = std::move(table); });
}

void Localization::SetLocale(const std::string& locale) {
    if (HeldTable()) {
        HeldTable()->LoadLocale(FormatToFourCharsCode(locale));
    }
}

std::string Localization::GetLocale() {
    return HeldTable() ? HeldTable()->CurrentLocaleCode() : "";
}

std::string Localization::GetString(const std::string& key) {
    return HeldTable() ? HeldTable()->GetString(key) : key;
}

std::optional<std::vector<std::string>> Localization::GetKeys() {
    return HeldTable() ? std::optional(HeldTable()->GetKeys()) : std::nullopt;
}

std::string Localization::SystemCurrentLocaleName() {
    return Engine::Get<SystemLocale>().Name();
}

}  // namespace tarnwick

/*
 * Reads and writes a whole table: a header, one definition with an offset per locale, then the
 * locales' blocks. Reading parses only the header and definitions; LoadLocale parses a block when
 * its locale is selected, which is why _source keeps the bytes. Look-ups use the current locale's
 * data and answer the key without it. Tables can also be built in memory from dictionaries. The
 * locale map is keyed by formatted codes, so callers of LoadLocale must format theirs first.
 */
#include "localization/table/localization_data.h"

#include "engine/platform/files.h"
#include "engine/scene/asset.h"
#include "localization/table/binary_io.h"

namespace tarnwick {
namespace {

// The header takes 2 + 11 + 1 + 2 bytes, a definition 5 + 3 + 8. GetBytes computes offsets from
// this, so it must change along with the sizes below.
constexpr int kRecordSize = 16;  // Of the header and of each definition.
constexpr int kVersionTagSize = 11;
constexpr int kHeaderPadding = 1;
constexpr int kCodeSize = 5;
constexpr int kDefinitionPadding = 3;

}  // namespace

LocalizationData LocalizationData::ReadFromFile(const std::filesystem::path& path) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        throw std::filesystem::filesystem_error("No localization table", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return ReadFromFile(std::make_shared<TextAsset>(*std::move(bytes)));
}

LocalizationData LocalizationData::ReadFromFile(std::shared_ptr<TextAsset> asset) {
    LocalizationData data;
    data._source = std::move(asset);
    TableReader reader(data._source->Bytes());
    data._header.Version = reader.Integer<std::int16_t>();
    data._header.VersionTag = reader.FixedText(kVersionTagSize);
    reader.Bytes(kHeaderPadding);
    data._header.LocalesCount = reader.Integer<std::int16_t>();
    for (int index = 0; index < data._header.LocalesCount; ++index) {
        const std::string code(reader.FixedText(kCodeSize));
        reader.Bytes(kDefinitionPadding);
        // The map key is the formatted code, while the definition keeps the code as read. If two
        // codes format alike, the later definition replaces the earlier one.
        data._localeMap[LocalizationDataUtils::FormatToFourCharsCode(code)] = {{code, reader.Integer<std::int64_t>()}};
    }
    return data;
}

void LocalizationData::SaveToFile(const std::filesystem::path& path) const {
    // A bare file name has no parent path until it is made absolute.
    const std::filesystem::path target = std::filesystem::absolute(path);
    std::filesystem::create_directories(target.parent_path());
    Files::Write(target, GetBytes());
}

std::string LocalizationData::GetBytes() const {
    // Starts from a fresh header, so the version fields of a table that was read are not carried
    // over; the count comes from the map.
    const LocalizationHeader header{.LocalesCount = static_cast<std::int16_t>(_localeMap.size())};
    TableWriter writer;
    writer.Integer(header.Version);
    writer.FixedText(header.VersionTag, kVersionTagSize);
    writer.Bytes.append(kHeaderPadding, '\0');
    writer.Integer(header.LocalesCount);

    // Offsets count from the start of the file. With two locales the first block is at 16 * 3 =
    // 48; if it is 100 bytes long, the second is at 148.
    const std::int64_t firstBlock = kRecordSize * (1 + header.LocalesCount);
    std::string blocks;
    for (const auto& [code, locale] : _localeMap) {
        writer.FixedText(code, kCodeSize);
        writer.Bytes.append(kDefinitionPadding, '\0');
        writer.Integer<std::int64_t>(firstBlock + std::ssize(blocks));
        // A locale that is not loaded is parsed from the source just for this, and is not kept in
        // memory.
        blocks += locale.Data ? locale.Data->GetBytes() : ReadBlock(locale).GetBytes();
    }
    return writer.Bytes + blocks;
}

// Answers null if the formatted code is taken, so "en-US" after "en_us" adds nothing.
Locale* LocalizationData::CreateAndAddNewLocale(const std::string& code) {
    const std::string formatted = LocalizationDataUtils::FormatToFourCharsCode(code);
    const auto [entry, isNew] = _localeMap.emplace(formatted, {{formatted}, LocaleData()});
    if (!isNew) {
        return nullptr;
    }
    ++_header.LocalesCount;
    return &entry->second;
}

void LocalizationData::LoadLocale(const std::string& code, bool unloadPrevious) {
    // The new block is read before anything else changes: if it is damaged, the exception leaves
    // the previous locale loaded and current. An unknown code still becomes current, and look-ups
    // then answer their keys.
    if (Locale* next = _localeMap.Find(code); next && !next->Data) {
        next->Data = ReadBlock(*next);
    }
    // A locale that was added in memory has no block to be read from again.
    Locale* previous = _localeMap.Find(_currentLocaleCode);
    if (unloadPrevious && previous && previous->Definition.Offset != 0 && code != _currentLocaleCode) {
        previous->Data.reset();
    }
    _currentLocaleCode = code;
}

std::string LocalizationData::GetString(const std::string& key) const {
    const LocaleData* data = CurrentData();
    return data ? data->GetString(key) : key;
}

std::vector<std::string> LocalizationData::GetKeys() const {
    const LocaleData* data = CurrentData();
    return data ? data->GetKeys() : std::vector<std::string>();
}

LocaleData LocalizationData::ReadBlock(const Locale& locale) const {
    return LocaleData::Read(TableReader(_source->Bytes(), locale.Definition.Offset));
}

// Null both for a locale the table lacks and for one whose block is not loaded.
const LocaleData* LocalizationData::CurrentData() const {
    const Locale* locale = _localeMap.Find(_currentLocaleCode);
    return locale && locale->Data ? &*locale->Data : nullptr;
}

// Every look-up comes through here, so the pattern "two letters, any character, two letters" is matched by hand.
std::string LocalizationDataUtils::FormatToFourCharsCode(std::string_view locale) {
    std::string code(locale);
    for (char& c : code) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto isLetter = [&](std::size_t at) { return code[at] >= 'a' && code[at] <= 'z'; };
    // "en-US" is "en-us" by now and becomes "enus". Adding to at, rather than subtracting from the
    // size, keeps the unsigned comparison right for texts shorter than five.
    for (std::size_t at = 0; at + 5 <= code.size(); ++at) {
        if (isLetter(at) && isLetter(at + 1) && isLetter(at + 3) && isLetter(at + 4)) {
            code.erase(at + 2, 1);
            // Together with the loop's own step, this moves past the four letters just joined.
            at += 3;
        }
    }
    return code;
}

LocaleData LocalizationDataUtils::FromKeyValueDictionary(const TextsByKey& texts) {
    LocaleData data;
    for (const auto& [key, text] : texts) {
        data.Add(key, text);
    }
    return data;
}

LocalizationData LocalizationDataUtils::FromKeyValueByLocaleDictionary(const TextsByLocale& textsByLocale) {
    LocalizationData data;
    for (const auto& [code, texts] : textsByLocale) {
        Locale* locale = data.CreateAndAddNewLocale(code);
        // Codes that differ as dictionary keys can still format alike, such as "en-us" and
        // "en_us".
        if (!locale) {
            throw LocalizationError("The locale " + code + " is given twice");
        }
        locale->Data = FromKeyValueDictionary(texts);
    }
    return data;
}

}  // namespace tarnwick

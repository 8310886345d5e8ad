/*
 * Gathers texts by locale and key, builds one table from them and writes it to a path. File
 * sources and in-memory sources differ only in how they get their table; both end in ExportData,
 * which does the writing. A source that cannot be read throws before the output is touched.
 */
#include "localization/table/transcoders.h"

#include <set>

#include "engine/platform/files.h"
#include "engine/reflect/json.h"

namespace tarnwick {
namespace {

// The set sorts the paths, so files are read in the same order however the directory lists them.
LocalizationData ParseJsonFiles(const std::set<std::filesystem::path>& paths) {
    LocalizationDataUtils::TextsByLocale textsByLocale;
    for (const std::filesystem::path& path : paths) {
        const auto content = Files::Read(path);
        if (!content) {
            throw std::runtime_error("There is no file " + path.string());
        }
        const Json source = Json::Parse(*content);
        // The file name without its ending is the locale: "texts/en-us.json" fills "en-us".
        auto& texts = textsByLocale[path.stem().string()];
        for (const auto& [key, text] : source.Members()) {
            texts.emplace(key, text.AsString());
        }
    }
    // Names that differ only in form collide here: "en-us.json" beside "en_US.json" gives "enus"
    // twice, which throws.
    return LocalizationDataUtils::FromKeyValueByLocaleDictionary(textsByLocale);
}

}  // namespace

// Without data nothing is written, and a file already at the path stays as it is.
bool BaseTranscoder::ExportData(const std::optional<LocalizationData>& data, const std::filesystem::path& outputPath) {
    if (data) {
        data->SaveToFile(outputPath);
    }
    return data.has_value();
}

bool FileTranscoder::Transcode(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const {
    return ExportData(ParseToLocalizationData(inputPath), outputPath);
}

bool FileTranscoder::TranscodeDirectory(const std::filesystem::path& path,
                                        const std::filesystem::path& destinationFile) const {
    return ExportData(ParseDirectoryToLocalizationData(path), destinationFile);
}

LocalizationData JsonTranscoder::ParseToLocalizationData(const std::filesystem::path& filePath) const {
    return ParseJsonFiles({filePath});
}

LocalizationData JsonTranscoder::ParseDirectoryToLocalizationData(const std::filesystem::path& directoryPath) const {
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(directoryPath)) {
        // The comparison is case-sensitive, so "en.JSON" is passed over, and subfolders are not
        // entered.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.insert(entry.path());
        }
    }
    return ParseJsonFiles(paths);
}

bool ExternalSourceTranscoder::Transcode(const std::filesystem::path& outputPath) const {
    // The order matters: an unsupported source is never asked to fetch.
    return IsSupported() && ExportData(FetchAndParseLocalizationData(), outputPath);
}

std::optional<LocalizationData> KeyValuePairsByLocaleTranscoder::FetchAndParseLocalizationData() const {
    // Absent texts answer false from Transcode, whereas an empty map still goes on to become a
    // table.
    if (!_keyValuePairsByLocale) {
        return std::nullopt;
    }
    return LocalizationDataUtils::FromKeyValueByLocaleDictionary(*_keyValuePairsByLocale);
}

std::unique_ptr<FileTranscoder> FileTranscoderFactory::GetTranscoder(const std::filesystem::path& path) {
    std::string ending = path.extension().string();
    // The path's ending comes as ".json", but the enumerators have no dot. An ending such as "txt"
    // throws below, while "shub" parses and then yields null, so callers must check the pointer.
    std::erase(ending, '.');
    if (const auto source = ParseEnum<FileTranscoderSource>(ending)) {
        return GetTranscoderBySource(*source);
    }
    throw std::invalid_argument(ending + " is not a supported file extention");
}

std::unique_ptr<FileTranscoder> FileTranscoderFactory::GetTranscoderBySource(FileTranscoderSource source) {
    return source == FileTranscoderSource::json ? std::make_unique<JsonTranscoder>() : nullptr;
}

}  // namespace tarnwick

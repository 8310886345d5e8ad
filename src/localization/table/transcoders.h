#pragma once

#include "engine/reflect/enum_names.h"
#include "localization/table/localization_data.h"

// What turns sources of texts into tables. Only the asset build runs these.
namespace tarnwick {

/// The formats of source files, named after their endings. Only JSON has a transcoder.
enum class FileTranscoderSource { json, shub };
TARNWICK_ENUM(FileTranscoderSource, json, shub);

/// Writes tables. Transcoding answers whether one was written, and throws for a source that cannot be read.
class BaseTranscoder {
public:
    virtual ~BaseTranscoder() = default;

    virtual bool IsSupported() const { return true; }
    static bool ExportData(const std::optional<LocalizationData>& data, const std::filesystem::path& outputPath);
};

/// Makes a table from files, each of which is named after its locale.
class FileTranscoder : public BaseTranscoder {
public:
    virtual FileTranscoderSource Source() const = 0;
    virtual LocalizationData ParseToLocalizationData(const std::filesystem::path& filePath) const = 0;
    virtual LocalizationData ParseDirectoryToLocalizationData(const std::filesystem::path& directoryPath) const = 0;

    bool Transcode(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const;
    bool TranscodeDirectory(const std::filesystem::path& path, const std::filesystem::path& destinationFile) const;
};

/// Reads files that hold one flat object of texts.
class JsonTranscoder : public FileTranscoder {
public:
    /// Transcoding files never asks.
    bool IsSupported() const override { return false; }
    FileTranscoderSource Source() const override { return FileTranscoderSource::json; }
    LocalizationData ParseToLocalizationData(const std::filesystem::path& filePath) const override;
    LocalizationData ParseDirectoryToLocalizationData(const std::filesystem::path& directoryPath) const override;
};

/// Makes a table from texts that it fetches itself.
class ExternalSourceTranscoder : public BaseTranscoder {
public:
    bool Transcode(const std::filesystem::path& outputPath) const;

private:
    virtual std::optional<LocalizationData> FetchAndParseLocalizationData() const = 0;
};

/// Makes a table from texts in memory.
class KeyValuePairsByLocaleTranscoder : public ExternalSourceTranscoder {
public:
    explicit KeyValuePairsByLocaleTranscoder(std::optional<LocalizationDataUtils::TextsByLocale> keyValuePairsByLocale)
        : _keyValuePairsByLocale(std::move(keyValuePairsByLocale)) {}

private:
    std::optional<LocalizationData> FetchAndParseLocalizationData() const override;

    std::optional<LocalizationDataUtils::TextsByLocale> _keyValuePairsByLocale;
};

/// Both answer null for a format without a transcoder.
namespace FileTranscoderFactory {

/// Throws for an ending that names no format.
std::unique_ptr<FileTranscoder> GetTranscoder(const std::filesystem::path& path);
std::unique_ptr<FileTranscoder> GetTranscoderBySource(FileTranscoderSource source);

}  // namespace FileTranscoderFactory
}  // namespace tarnwick

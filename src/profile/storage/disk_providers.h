#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/inject.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {

class AbstractLogger;

/// Reads records from the save folder.
class IReadDiskProvider {
public:
    /// Takes a file's JSON text, and tells whether it held the wanted record.
    using Decoder = FunctionRef<bool(std::string_view)>;

    virtual ~IReadDiskProvider() = default;

    /// Null when the key holds no such record.
    template <class T>
    std::shared_ptr<T> Read(const std::string& key) {
        std::shared_ptr<T> record;
        ReadText(key, [&](std::string_view text) {
            record = TarnwickJsonAdapter(kPlayerCopyResolver).JsonDecode<std::shared_ptr<T>>(text);
            return record != nullptr;
        });
        return record;
    }

    /// False when there is no file, or `decode` refuses it.
    virtual bool ReadText(const std::string& key, Decoder decode) = 0;
};

/// Writes records to the save folder. Disk errors are thrown.
class IWriteDiskProvider {
public:
    virtual ~IWriteDiskProvider() = default;

    /// The file that `Write` takes for a record.
    template <class T>
    static SaveFile FileOf(const std::string& key, const T& record) {
        return {key, TarnwickJsonAdapter(kPlayerCopyResolver).JsonEncode(record)};
    }

    /// Stores JSON texts that belong together, as `SaveFolder::Write` does.
    virtual void Write(std::vector<SaveFile> files) = 0;
};

/// Reads whichever form a save file has, and writes the current one. Every file of one `Write` carries the same save
/// stamp, under the key "save_stamp", so that the files of one save can be told from those of another.
class IDiskProvider : public IReadDiskProvider, public IWriteDiskProvider {
public:
    /// Finishes a `Write` of these keys that a crash cut short, or undoes it if no file was in place yet, so that the
    /// files are all of one save. Call it before reading them; `Write` calls it before it replaces several.
    virtual void CompleteWrite(const std::vector<std::string>& keys) = 0;
};

/// The save files' form: a gzip stream of ASCII text. Reading a damaged file throws.
class CompressedBinaryJSONDiskProvider : public IReadDiskProvider, public IWriteDiskProvider {
public:
    bool ReadText(const std::string& key, Decoder decode) override;
    void Write(std::vector<SaveFile> files) override;
};

/// The form of old save files: plain text. Reading a damaged file throws.
class JSONDiskProvider : public IReadDiskProvider, public IWriteDiskProvider {
public:
    bool ReadText(const std::string& key, Decoder decode) override;
    void Write(std::vector<SaveFile> files) override { SaveFolder::Write(files); }
};

/// Tries the readers in turn, the one that last worked first. A damaged file reads as null; a disk error is thrown,
/// because the file may well be sound.
class DiskProvider : public IDiskProvider, public Injectable {
public:
    bool ReadText(const std::string& key, Decoder decode) override;
    void Write(std::vector<SaveFile> files) override;
    void CompleteWrite(const std::vector<std::string>& keys) override;

private:
    bool TryReader(IReadDiskProvider& reader, const std::string& key, Decoder decode);
    /// The stamp in the file, in whichever form it is; nothing for a file without one.
    std::optional<std::int64_t> StampOf(const std::string& key);

    Inject<IReadDiskProvider> _compressedReader{this, "CompressedBinaryJSONDiskProvider"};
    Inject<IReadDiskProvider> _plainReader{this, "JSONDiskProvider"};
    Inject<IWriteDiskProvider> _writeDiskProvider{this};
    Inject<AbstractLogger> _logger{this};
    bool _isPlainReaderFirst = false;
    /// The highest stamp seen, so that each save's is new.
    std::int64_t _saveStamp = 0;
};

}  // namespace tarnwick

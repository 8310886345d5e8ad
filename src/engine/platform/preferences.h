#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace tarnwick {

/// Small values that belong to this device, kept in one file of at most `kLargestFile` both as read and as written.
/// They are written by `Save` and when the run ends.
class Preferences {
public:
    /// Far above what the game and its stand-in services keep, which is some kilobytes. The values are held for the
    /// whole run, at some hundred times their bytes, so a larger file would take the game past its memory.
    static constexpr std::size_t kLargestFile = std::size_t{256} << 10;

    /// The store in the run's data folder.
    Preferences();
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.contains(key); }

    /// A key that is missing, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what has changed, indented unless that would take it past `kLargestFile`; values that would not fit even
    /// so are not written. A failure is logged and answers false; the next call tries again. A file that could not be
    /// read, one with a NUL byte among them, is never written over.
    bool Save();

    /// Names the file and why it could not be read; empty when it was read, or there was none.
    const std::string& ReadProblem() const { return _readProblem; }

private:
    void Load();
    void Set(std::string_view key, Json value);

    std::filesystem::path _file;
    Json::Object _values;
    bool _hasChanges = false;
    std::string _readProblem;
};

}  // namespace tarnwick

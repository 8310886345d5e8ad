/*
 * Keeps a device's small settings in memory and mirrors them to one JSON file. The constructor
 * loads the file, setters and deletions change the map and mark it as changed, and Save writes the
 * whole map when it is marked. A file that cannot be read blocks later saves through _readProblem,
 * while one that is merely malformed is set aside and the store starts empty.
 */
#include "engine/platform/preferences.h"

#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"

namespace tarnwick {

Preferences::Preferences() : Preferences(Engine::Options().dataFolder / "preferences.json") {}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::filesystem::filesystem_error& error) {
        _readProblem = fmt::format("{0} cannot be read: {1}", _file.string(), error.what());
        Log::Error("{}", _readProblem);
    }
}

Preferences::~Preferences() {
    // Save catches standard exceptions and logs them, so a failed write does not throw out of the
    // destructor.
    Save();
}

void Preferences::Load() {
    try {
        if (const auto text = Files::Read(_file, kLargestFile)) {
            if (const std::string nul = NulByteProblem(*text); !nul.empty()) {
                _readProblem = fmt::format("{0} cannot be read: {1}", _file.string(), nul);
                Log::Error("{}", _readProblem);
                return;
            }
            _values = Json::Parse(*text).Members();
        }
    } catch (const JsonError& error) {
        // _readProblem stays empty here, unlike for a NUL byte, so Save may write a new file in
        // the old one's place.
        Log::Warning("The preferences are damaged ({}); kept as {}", error.what(), Files::SetAside(_file).string());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    // The range is checked before narrowing: a stored 3000000000 does not fit a 32-bit int and
    // gives the fallback, not a wrapped number.
    return value != nullptr && value->IsInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
    return value != nullptr && value->IsNumber() ? value->AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value != nullptr && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    // Marked even when the new value equals the old one.
    _hasChanges = true;
}

void Preferences::DeleteKey(std::string_view key) {
    // Removing a key that is not there causes no write, and an earlier unsaved change keeps its
    // mark.
    _hasChanges |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _values.clear();
    _hasChanges = true;
}

bool Preferences::Save() {
    if (!_readProblem.empty()) {
        return false;
    }
    try {
        if (_hasChanges) {
            const Json values(_values);
            // Indented for a person who opens it, unless that takes it past what the next start reads: indenting a
            // dense file makes it three or four times larger.
            std::string text = values.DumpIndented();
            // The limit is 256 << 10 = 262144 bytes. Values that take 300000 indented but 100000
            // compact are written compact.
            if (text.size() > kLargestFile) {
                text = values.Dump();
            }
            if (text.size() > kLargestFile) {
                // Caught below, so it is logged, the existing file is left alone and the changes
                // stay marked.
                throw std::length_error(fmt::format("they would take {} bytes, more than the {} that a start reads",
                                                    text.size(), kLargestFile));
            }
            Files::Write(_file, text, FileAccess::OwnerOnly);
            // Cleared only once the write has returned; if it throws, the mark remains and the
            // next call tries again.
            _hasChanges = false;
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
    // Also true when there was nothing to write.
    return !_hasChanges;
}

}  // namespace tarnwick

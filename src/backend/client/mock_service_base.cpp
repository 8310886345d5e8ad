/*
 * Stores text in the preferences under names built from the service name, and lists those names in
 * one more preference, the master key. The constructor reads the list back, saving extends it, and
 * clearing uses it to find what to delete, including entries from earlier runs.
 */
#include "backend/client/mock_service_base.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/preferences.h"

namespace tarnwick {
namespace {

// A data key must not contain this character, or the constructor would read it back as two keys.
constexpr char kKeySeparator = ';';

}  // namespace

MockServiceBase::MockServiceBase(std::string serviceName) : _serviceName(std::move(serviceName)) {
    std::istringstream keys(Engine::Get<Preferences>().GetString(MasterKey()));
    for (std::string key; std::getline(keys, key, kKeySeparator);) {
        _mockDataKeys.insert(key);
    }
}

std::string MockServiceBase::MasterKey() const {
    return fmt::format("{0}_MockData_Keys", _serviceName);
}

std::string MockServiceBase::CreateMockDataKey(const std::string& key) const {
    return fmt::format("{0}_MockData_Data_{1}", _serviceName, key);
}

void MockServiceBase::ClearDataFromPlayerPrefs() {
    auto& preferences = Engine::Get<Preferences>();
    // Empties the set as well, so that a key saved after clearing counts as new and is listed
    // again.
    for (const std::string& dataKey : std::exchange(_mockDataKeys, {})) {
        preferences.DeleteKey(dataKey);
    }
    preferences.DeleteKey(MasterKey());
}

void MockServiceBase::SaveText(const std::string& key, const std::string& text) {
    auto& preferences = Engine::Get<Preferences>();
    const std::string dataKey = CreateMockDataKey(key);
    preferences.SetString(dataKey, text);
    // False for a known key, which keeps each one listed once. Saving "x" and then "y" for a
    // service "S" gives "S_MockData_Data_x;S_MockData_Data_y".
    if (_mockDataKeys.insert(dataKey).second) {
        const std::string known = preferences.GetString(MasterKey());
        preferences.SetString(MasterKey(), known.empty() ? dataKey : known + kKeySeparator + dataKey);
    }
}

void MockServiceBase::ReadText(const std::string& key, const std::function<void(std::string_view)>& decode) const {
    auto& preferences = Engine::Get<Preferences>();
    const std::string dataKey = CreateMockDataKey(key);
    if (!preferences.HasKey(dataKey)) {
        return;
    }
    try {
        decode(preferences.GetString(dataKey));
    } catch (const JsonError&) {
        // The key stays in the set and the list, so a later SaveText only has to write the text.
        preferences.DeleteKey(dataKey);
        Log::Warning("[{0}] Found unparsable content for PlayerPrefs key {1}, ignoring it", _serviceName, dataKey);
    }
}

std::string MockServiceBase::LoadErrorText(const std::any& error) {
    // The pointer form answers null on another type, whereas the value form after it throws unless
    // an Error is held.
    const auto* loadError = std::any_cast<content::Error>(&error);
    return loadError ? loadError->ToString() : MessageOf(std::any_cast<Error>(error));
}

}  // namespace tarnwick

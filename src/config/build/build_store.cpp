#include <algorithm>
#include <cmath>
#include <set>

#include "config/build/build_keys.h"
#include "config/build/users_file_reader.h"
#include "core/extensions/string_extensions.h"
#include "core/serialization/json_adapter.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "engine/text/unicode.h"

namespace tarnwick::BuildInfo {
namespace {

constexpr const char* kFileName = "BuildInfo.json";
/// A shipped file holds some 2 kB; this leaves room for half a million settings, and keeps a stray file of gigabytes
/// out of memory.
constexpr std::size_t kLargestUsersFile = std::size_t{32} << 20;

/// Names a value's kind but not the value, which may be a secret.
std::string_view KindOf(const Json& value) {
    return value.IsNull()     ? "null"
           : value.IsBool()   ? "true or false"
           : value.IsNumber() ? "a number"
           : value.IsString() ? "a text"
           : value.IsArray()  ? "a list"
                              : "an object";
}

/// The keys of one run.
struct Store {
    explicit Store(std::string text) : fileContent(std::move(text)) {
        try {
            data = CreateFromJson(fileContent);
        } catch (const std::exception&) {
            data = Defaults();
        }
        shipped = data;
    }

    static std::shared_ptr<Store> CreateDefault() {
        auto store = std::make_shared<Store>(ReadResource());
        const auto userFile = Engine::Options().dataFolder / kFileName;
        try {
            if (const auto text = Files::Read(userFile, kLargestUsersFile)) {
                store->Merge(ReadUsersFile(userFile, *text));
            }
        } catch (const std::exception& error) {
            store->usersFileProblem = fmt::format("{0} cannot be read: {1}", userFile.string(), error.what());
            Log::Error("{}", store->usersFileProblem);
        }
        return store;
    }

    /// The user's own file is read as strictly as JSON is written, since what it holds may switch on the backend: a
    /// file that a forgiving reading took for nothing, or for less than it holds, would go unnoticed. Only the mark
    /// that some editors put before UTF-8 is read as nothing, and the commas that earlier versions took as optional are
    /// mended with a warning, so that a file that played before still does.
    static Json::Object ReadUsersFile(const std::filesystem::path& file, std::string_view text) {
        constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
        if (text.starts_with(kUtf8Mark)) {
            text.remove_prefix(kUtf8Mark.size());
        }
        if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
            throw std::runtime_error("it is written in UTF-16, and must be UTF-8");
        }
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            throw std::runtime_error("it is empty, and must hold an object");
        }
        const UsersFileText mended = MendUsersFileText(text);
        Json json = Json::Parse(mended.json);
        if (!json.IsObject()) {
            throw std::runtime_error(fmt::format("it holds {0}, and must hold an object", KindOf(json)));
        }
        for (const std::string& warning : mended.mended) {
            Log::Warning("{0}: {1}", file.string(), warning);
        }
        if (mended.mendedCount > mended.mended.size()) {
            Log::Warning("{0}: {1} more commas are mended in the same way", file.string(),
                         mended.mendedCount - mended.mended.size());
        }
        return std::move(json.Members());
    }

    void Merge(const Json::Object& values) {
        for (const auto& [key, value] : values) {
            data.insert_or_assign(key, value);
        }
    }

    static std::string ReadResource() {
        try {
            const auto asset = Resources::Load<TextAsset>(kFileName);
            return asset ? asset->Text() : "";
        } catch (const AssetError&) {
            return "";
        }
    }

    static Json::Object Defaults() {
        using detail::AppKey;
        return {{AppKey("Id"), "noid"},
                {AppKey("Name"), "Unnamed"},
                {AppKey("EnvId"), "DEV"},
                {AppKey("BuildConfiguration"), ""},
                {AppKey("VersionId"), "0.0.0"},
                {AppKey("BuildId"), "0"},
                {AppKey("MinimumVersionId"), "0.0.0"},
                {AppKey("MinimumBuildId"), "0"},
                {AppKey("BranchId"), "unknown"},
                {AppKey("CommitId"), "unknown"}};
    }

    std::string fileContent;
    Json::Object data;
    /// The keys before any file or update was merged, which stand in for a value of the wrong kind.
    Json::Object shipped;
    /// The keys whose value of the wrong kind has been logged.
    std::set<std::string> misfits;
    /// Why the data folder's file was left out; empty when there is none or it was read.
    std::string usersFileProblem;
};

const Json* Find(const std::string& key) {
    return Engine::Get<Store>().data.Find(key);
}

/// The key's value if it is of the wanted kind. One of another kind is logged, once a run, and the shipped value
/// stands in for it when that is of the wanted kind; otherwise the key counts as absent, so the caller's default is
/// used.
const Json* FindFitting(const std::string& key, bool (*fits)(const Json&), std::string_view wanted) {
    Store& store = Engine::Get<Store>();
    const Json* value = store.data.Find(key);
    if (value == nullptr || fits(*value)) {
        return value;
    }
    const Json* shipped = store.shipped.Find(key);
    const Json* standIn = shipped != nullptr && fits(*shipped) ? shipped : nullptr;
    if (store.misfits.insert(key).second) {
        Log::Warning("BuildInfo: key [{0}] holds {1} instead of {2}, so its {3} is used", key, KindOf(*value), wanted,
                     standIn != nullptr ? "shipped value" : "default");
    }
    return standIn;
}

std::optional<int> IntegerIn(const Json& value) {
    return value.IsArray() || value.IsObject() ? std::nullopt : StringExtensions::TryParseInt(value.ToString());
}

template <class T>
T FallbackFor(const std::string& key, std::optional<T> defaultValue) {
    if (!defaultValue) {
        throw std::runtime_error(
            fmt::format("BuildInfoBase: Key [{0}] was not found, and default value was not set. It is best to add a "
                        "config element as default.",
                        key));
    }
    return *std::move(defaultValue);
}

std::string DefaultKey(const std::string& key) {
    return StringExtensions::ReplaceAll(key, "{}", "default");
}

std::string PlatformKey(const std::string& key) {
    return StringExtensions::ReplaceAll(key, "{}", Unicode::ToLower(EnumName(AppBuildTargetPlatform())));
}

}  // namespace

std::string GetString(const std::string& key, std::optional<std::string> defaultValue) {
    const Json* value = FindFitting(
        key, [](const Json& value) { return !value.IsNull() && !value.IsArray() && !value.IsObject(); }, "a text");
    return value ? value->ToString() : FallbackFor(key, std::move(defaultValue));
}

bool GetBool(const std::string& key, bool defaultValue) {
    const Json* value = FindFitting(
        key, [](const Json& value) { return value.IsBool(); }, "true or false");
    return value ? value->AsBool() : defaultValue;
}

int GetInt(const std::string& key, int defaultValue) {
    const Json* value = FindFitting(
        key, [](const Json& value) { return IntegerIn(value).has_value(); }, "an integer");
    return value ? *IntegerIn(*value) : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue) {
    const Json* value = FindFitting(
        key, [](const Json& value) { return value.IsNumber() && std::isfinite(value.AsFloat()); }, "a number");
    return value ? value->AsFloat() : defaultValue;
}

TextList GetEnumerable(const std::string& key, std::optional<TextList> defaultValue) {
    const Json* value = FindFitting(
        key, [](const Json& value) { return value.IsArray() && std::ranges::all_of(value.Items(), &Json::IsString); },
        "a list of texts");
    if (!value) {
        return FallbackFor(key, std::move(defaultValue));
    }
    TextList texts;
    for (const Json& item : value->Items()) {
        texts.push_back(item.AsString());
    }
    return texts;
}

Json::Object GetDictionary(const std::string& key) {
    if (const Json* value = FindFitting(
            key, [](const Json& value) { return value.IsObject(); }, "an object")) {
        return value->Members();
    }
    throw std::out_of_range(fmt::format("GetDictionary: key [{0}])", key));
}

bool Contains(const std::string& key) {
    return Find(key) != nullptr;
}

Json GetAsObject(const std::string& key) {
    if (const Json* value = Find(key)) {
        return *value;
    }
    throw std::out_of_range(fmt::format("GetAsObject: key [{0}])", key));
}

Json::Object CreateFromJson(std::string_view text) {
    Json json = SimpleJsonAdapter().JsonDecode(text);
    return std::move(json.Members());
}

void UpdateData(const Json::Object& values) {
    Engine::Get<Store>().Merge(values);
}

void UpdateData(std::string_view json) {
    UpdateData(CreateFromJson(json));
}

void Load(std::string fileContent) {
    Engine::Get<Store>() = Store(std::move(fileContent));
}

const std::string& FileContent() {
    return Engine::Get<Store>().fileContent;
}

void CheckUsersFile() {
    if (const std::string& problem = Engine::Get<Store>().usersFileProblem; !problem.empty()) {
        throw std::runtime_error(problem);
    }
}

std::string detail::PlatformString(const std::string& key) {
    return GetString(PlatformKey(key), GetString(DefaultKey(key)));
}

TextList detail::PlatformList(const std::string& key) {
    return GetEnumerable(PlatformKey(key), GetEnumerable(DefaultKey(key)));
}

std::string detail::PlatformKeyInUse(const std::string& key) {
    return Contains(PlatformKey(key)) ? PlatformKey(key) : DefaultKey(key);
}

namespace {

const Json* ShippedValue(const std::string& key) {
    const Store& store = Engine::Get<Store>();
    const Json* shipped = store.shipped.Find(PlatformKey(key));
    return shipped != nullptr ? shipped : store.shipped.Find(DefaultKey(key));
}

/// The shipped value of a "{}" key, after a warning that names the key in use.
const Json* ShippedInstead(const std::string& key, std::string_view why) {
    const Json* shipped = ShippedValue(key);
    const std::string inUse = detail::PlatformKeyInUse(key);
    if (Engine::Get<Store>().misfits.insert(inUse).second) {
        Log::Warning("BuildInfo: key [{0}] {1}, so its {2} is used", inUse, why,
                     shipped != nullptr ? "shipped value" : "default");
    }
    return shipped;
}

TextList TextsIn(const Json* list) {
    TextList texts;
    if (list != nullptr && list->IsArray()) {
        for (const Json& item : list->Items()) {
            if (item.IsString()) {
                texts.push_back(item.AsString());
            }
        }
    }
    return texts;
}

}  // namespace

std::string detail::ShippedPlatformString(const std::string& key, std::string_view why) {
    const Json* shipped = ShippedInstead(key, why);
    return shipped != nullptr && shipped->IsString() ? shipped->AsString() : "";
}

TextList detail::ShippedPlatformList(const std::string& key, std::string_view why) {
    return TextsIn(ShippedInstead(key, why));
}

TextList detail::ShippedPlatformList(const std::string& key) {
    return TextsIn(ShippedValue(key));
}

bool detail::PlatformBool(const std::string& key) {
    return GetBool(PlatformKey(key), GetBool(DefaultKey(key)));
}

int detail::PlatformInt(const std::string& key) {
    return GetInt(PlatformKey(key), GetInt(DefaultKey(key)));
}

}  // namespace tarnwick::BuildInfo

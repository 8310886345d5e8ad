#include "config/build/build_keys.h"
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

/// The keys of one run.
struct Store {
    explicit Store(std::string text) : fileContent(std::move(text)) {
        try {
            data = CreateFromJson(fileContent);
        } catch (const std::exception&) {
            data = Defaults();
        }
    }

    static std::shared_ptr<Store> CreateDefault() {
        auto store = std::make_shared<Store>(ReadResource());
        const auto userFile = Engine::Options().dataFolder / kFileName;
        Guarded(userFile.string(), [&] {
            if (const auto text = Files::Read(userFile)) {
                store->Merge(CreateFromJson(*text));
            }
        });
        return store;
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
};

const Json* Find(const std::string& key) {
    return Engine::Get<Store>().data.Find(key);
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
    const Json* value = Find(key);
    if (value && value->IsNull()) {
        throw std::runtime_error(fmt::format("BuildInfoBase: Key [{0}] had a [null] value in the configuration", key));
    }
    return value ? value->ToString() : FallbackFor(key, std::move(defaultValue));
}

bool GetBool(const std::string& key, bool defaultValue) {
    const Json* value = Find(key);
    return value ? value->AsBool() : defaultValue;
}

int GetInt(const std::string& key, int defaultValue) {
    const Json* value = Find(key);
    if (const auto number = value ? StringExtensions::TryParseInt(value->ToString()) : defaultValue) {
        return *number;
    }
    throw value->Mismatch("an integer");
}

float GetFloat(const std::string& key, float defaultValue) {
    const Json* value = Find(key);
    return value ? value->AsFloat() : defaultValue;
}

TextList GetEnumerable(const std::string& key, std::optional<TextList> defaultValue) {
    const Json* value = Find(key);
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
    return GetAsObject(key).Members();
}

Json GetAsObject(const std::string& key) {
    if (const Json* value = Find(key)) {
        return *value;
    }
    throw std::out_of_range(fmt::format("GetAsObject: key [{0}])", key));
}

Json::Object CreateFromJson(std::string_view text) {
    return SimpleJsonAdapter().JsonDecode(text).Members();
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

std::string detail::PlatformString(const std::string& key) {
    return GetString(PlatformKey(key), GetString(DefaultKey(key)));
}

TextList detail::PlatformList(const std::string& key) {
    return GetEnumerable(PlatformKey(key), GetEnumerable(DefaultKey(key)));
}

bool detail::PlatformBool(const std::string& key) {
    return GetBool(PlatformKey(key), GetBool(DefaultKey(key)));
}

int detail::PlatformInt(const std::string& key) {
    return GetInt(PlatformKey(key), GetInt(DefaultKey(key)));
}

}  // namespace tarnwick::BuildInfo

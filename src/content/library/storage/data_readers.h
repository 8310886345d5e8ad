#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/library/content_task.h"
#include "content/library/storage/load_options.h"
#include "core/serialization/serializer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace tarnwick {

inline constexpr std::string_view kFileProtocol = "file://";

/// Turns what lies at a path into a `T`. Nothing happens before the task's first step.
template <class T>
class IDataReader {
public:
    using Value = T;

    virtual ~IDataReader() = default;
    virtual ContentTask<T> Load(std::string path, LoadOptions options) const = 0;
};

// The file system's readers take a URL.

/// Reads a file's bytes.
class FileSystemBinaryDataReader : public IDataReader<ByteArray> {
public:
    ContentTask<ByteArray> Load(std::string url, LoadOptions options) const override;
};

/// Reads a file's text.
class FileSystemTextDataReader : public IDataReader<std::string> {
public:
    ContentTask<std::string> Load(std::string url, LoadOptions options) const override;
};

/// Reads a picture file.
class FileSystemTextureReader : public IDataReader<std::shared_ptr<Texture>> {
public:
    ContentTask<Value> Load(std::string url, LoadOptions options) const override;
};

/// Opens a bundle, from its file or through the bundle cache. A damaged one is an error.
class FileSystemAssetBundleReader : public IDataReader<std::shared_ptr<Bundle>> {
public:
    /// With a folder whose bundles take the place of those under `shippedFolder`, a bundle that has a shipped copy is
    /// an error unless each of its assets can be read, and each scene and template built.
    explicit FileSystemAssetBundleReader(
        bool forceUseLoadFromCacheOrDownload,
        std::optional<std::pair<std::filesystem::path, std::filesystem::path>> replacesShipped = {})
        : _forceUseLoadFromCacheOrDownload(forceUseLoadFromCacheOrDownload),
          _replacesShipped(std::move(replacesShipped)) {}

    BundleTask Load(std::string url, LoadOptions options) const override;

    static BundleTask LoadFromCacheOrDownload(std::string url, AssetHash hash);
    static BundleTask LoadFromFile(std::string url, AssetHash hash);

private:
    bool _forceUseLoadFromCacheOrDownload;
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> _replacesShipped;
    /// Whether each replacement, as it was when checked, can be used: a bundle such as the static data's is opened
    /// again and again.
    std::shared_ptr<std::map<std::string, std::pair<std::filesystem::file_time_type, std::string>>> _checked =
        std::make_shared<std::map<std::string, std::pair<std::filesystem::file_time_type, std::string>>>();
};

// The readers of the resources take a resource's name.

/// Reads a text resource's bytes.
class ResourceBinaryDataReader : public IDataReader<ByteArray> {
public:
    ContentTask<ByteArray> Load(std::string name, LoadOptions options) const override;
};

/// Reads a text resource's text.
class ResourceTextDataReader : public IDataReader<std::string> {
public:
    ContentTask<std::string> Load(std::string name, LoadOptions options) const override;
};

namespace detail {

/// Loads a resource of type `Stored`, and gives what `convert` makes of it.
template <class T, class Stored, class Convert>
ContentTask<T> ReadResource(std::string name, content::ErrorCode codeIfMissing, Convert convert) {
    const auto load = Resources::LoadAsync<Stored>(name);
    while (load.IsPending()) {
        co_yield ContentStatus<T>::CreateActive();
    }
    co_yield load.IsResolved() && load.Value()
        ? ContentStatus<T>::CreateSuccess(convert(load.Value()))
        : ContentStatus<T>::CreateError({"Failed to load from resources", codeIfMissing});
}

}  // namespace detail

/// Reads a resource that is an asset of type `T`.
template <class T>
class ResourceVendricObjectReader : public IDataReader<std::shared_ptr<T>> {
public:
    ContentTask<std::shared_ptr<T>> Load(std::string name, LoadOptions) const override {
        return detail::ReadResource<std::shared_ptr<T>, T>(std::move(name), content::ErrorCode::WWW, std::identity());
    }
};

namespace ResourceExtensions {

/// Nothing for a missing or empty resource; a text that cannot be decoded throws.
template <class T>
std::optional<T> LoadJson(std::string_view name) {
    const auto resource = Resources::Load<TextAsset>(name);
    const std::string text = resource ? resource->Text() : "";
    return text.empty() ? std::nullopt : std::optional(Serializer::JsonDecode<T>(text));
}

}  // namespace ResourceExtensions
}  // namespace tarnwick

/*
 * Turns a file URL or a resource name into bytes, text, a texture or an open bundle, each as a
 * task that the caller steps. Fetch waits for a download and hands its bytes to a converter, while
 * a bundle on disk is opened in place. A bundle that replaces a shipped one is also inspected by
 * CheckReplacement, and the verdict is kept in a map that copies of the reader share. Attempt
 * turns exceptions into error statuses with the code its caller chose.
 */
#include "content/library/storage/data_readers.h"

#include <fmt/core.h>

#include "engine/platform/download.h"
#include "engine/reflect/json.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/bundle.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

using content::ErrorCode;

/// Gives what `make` returns, or an error with `code` if it throws.
template <class Make, class T = std::invoke_result_t<Make>>
ContentTask<T> Attempt(ErrorCode code, Make make) {
    // A coroutine may not yield inside a catch handler, so the outcome is kept here and yielded
    // once, after the try block.
    auto status = ContentStatus<T>::CreateActive();
    try {
        status = ContentStatus<T>::CreateSuccess(make());
    } catch (const std::exception& error) {
        status = ContentStatus<T>::CreateError({error.what(), code});
    }
    co_yield status;
}

/// Gives what `convert` makes of the bytes at the URL.
template <class Convert, class T = std::invoke_result_t<Convert, const std::string&>>
ContentTask<T> Fetch(std::string url, Convert convert) {
    const Download download(url);
    while (!download.IsDone()) {
        co_yield ContentStatus<T>::CreateActive().SetProgress(download.Progress());
    }
    auto outcome = download.Error().empty() ? Attempt(ErrorCode::WWW, [&] { return convert(download.Bytes()); })
                                            : FailedTask<T>({download.Error(), ErrorCode::WWW});
    // Attempt yields just once, so a single step runs the converter and brings its final status.
    // The converter and the download it refers to live in this coroutine's frame until then.
    outcome.Advance();
    co_yield outcome.Status();
}

// The file is opened when the task is stepped, not here, so the lambda owns its path.
BundleTask OpenBundle(std::filesystem::path file, std::uint32_t crc, ErrorCode codeIfDamaged) {
    return Attempt(codeIfDamaged, [file = std::move(file), crc] { return Bundle::Open(file, crc); });
}

std::string WithoutProtocol(const std::string& url) {
    return url.starts_with(kFileProtocol) ? url.substr(kFileProtocol.size()) : url;
}

/// Throws unless the bundle holds an asset where its shipped copy does, and each of its assets can be read, each
/// picture decoded and each scene and template built: a bundle that opens can still hold what the game cannot use, and
/// it would then stand in the shipped copy's way for good.
void CheckReplacement(const Bundle& bundle, const std::filesystem::path& file, const std::filesystem::path& shipped) {
    // With an error code the query does not throw, so a shipped path that cannot be examined
    // counts as no shipped copy, and the contents are not inspected.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(shipped, ignored)) {
        return;
    }
    const std::vector<std::string> files = bundle.Library()->Files();
    // An empty replacement is an error only if the shipped bundle has files. The order of the
    // tests spares opening the shipped one in the usual case.
    if (files.empty() && !Bundle::Open(shipped)->Library()->Files().empty()) {
        throw AssetError(fmt::format("{0} holds nothing", file.string()));
    }
    // The decoders and builders name the file and the place in it; a text is parsed only where it is read.
    for (const std::string& own : files) {
        const std::shared_ptr<Asset> asset = bundle.Library()->Load(own);
        // The results of building, checking and parsing are dropped, as only an exception matters
        // here. An asset of another kind passes once Load has returned it.
        if (const auto objects = std::dynamic_pointer_cast<AuthoredObjects>(asset)) {
            objects->Build();
        } else if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
            try {
                sprite->GetTexture()->CheckFile();
            } catch (const std::exception& error) {
                throw AssetError(fmt::format("{0} in {1}: {2}", own, file.string(), error.what()));
            }
        } else if (const auto text = std::dynamic_pointer_cast<TextAsset>(asset); text && own.ends_with(".json")) {
            try {
                Json::Parse(text->Text());
            } catch (const std::exception& error) {
                throw AssetError(fmt::format("{0} in {1}: {2}", own, file.string(), error.what()));
            }
        }
    }
}

}  // namespace

ContentTask<ByteArray> FileSystemBinaryDataReader::Load(std::string url, LoadOptions) const {
    return Fetch(std::move(url), [](const std::string& bytes) { return ByteArray{bytes}; });
}

ContentTask<std::string> FileSystemTextDataReader::Load(std::string url, LoadOptions) const {
    // Going through TextAsset makes a file's text the same way as ResourceTextDataReader makes a
    // resource's.
    return Fetch(std::move(url), [](const std::string& bytes) { return TextAsset(bytes).Text(); });
}

ContentTask<std::shared_ptr<Texture>> FileSystemTextureReader::Load(std::string url, LoadOptions) const {
    return Fetch(std::move(url),
                 [](const std::string& bytes) { return std::make_shared<Texture>(PictureFile(bytes).Decode()); });
}

BundleTask FileSystemAssetBundleReader::Load(std::string url, LoadOptions options) const {
    using enum AssetBundleCompressionType;
    const AssetBundleCompressionType compression = options.BundleCompressionType;
    // lzma takes the cache route whatever the flag says. The flag sends every other type there
    // too, even an unknown one, which is refused only past this point.
    if (_forceUseLoadFromCacheOrDownload || compression == lzma) {
        return LoadFromCacheOrDownload(std::move(url), options.Hash);
    }
    if (compression != uncompressed && compression != lz4) {
        return FailedTask<Value>({fmt::format("Unknown AssetBundleCompressionType=[{0}]", EnumName(compression))});
    }
    if (_replacesShipped) {
        const std::filesystem::path file = WithoutProtocol(url);
        const auto& [folder, shippedFolder] = *_replacesShipped;
        // This runs at the task's first step, so it holds copies of the paths and a share of the
        // map instead of relying on the reader still being there.
        return Attempt(ErrorCode::UnhandledException, [=, checked = _checked, crc = options.Hash.Crc] {
            auto bundle = Bundle::Open(file, crc);
            const auto written = std::filesystem::last_write_time(file);
            // A known entry is left as it is by try_emplace. A new file or a changed write time
            // leads to an inspection; otherwise the stored verdict stands, where empty text means
            // usable and other text is the error to throw again. The bundle itself, with its
            // checksum, is opened each time.
            auto [known, isNew] = checked->try_emplace(file.string(), written, "");
            if (isNew || known->second.first != written) {
                known->second = {written, ""};
                try {
                    // With folder "/data" and shipped folder "/app", "/data/ui/a" is compared with
                    // "/app/ui/a".
                    CheckReplacement(*bundle, file, shippedFolder / file.lexically_relative(folder));
                } catch (const std::exception& error) {
                    known->second.second = error.what();
                }
            }
            if (!known->second.second.empty()) {
                throw AssetError(known->second.second);
            }
            return bundle;
        });
    }
    return LoadFromFile(std::move(url), options.Hash);
}

BundleTask FileSystemAssetBundleReader::LoadFromCacheOrDownload(std::string url, AssetHash hash) {
    // A local file is read as quickly where it is as from a copy.
    if (url.starts_with(kFileProtocol)) {
        return OpenBundle(WithoutProtocol(url), hash.Crc, ErrorCode::WWW);
    }
    const std::filesystem::path cached = BundleCache::PathOf(url, hash.Hash);
    if (std::filesystem::exists(cached)) {
        return OpenBundle(cached, hash.Crc, ErrorCode::WWW);
    }
    return Fetch(url, [url, hash, cached](const std::string& bytes) {
        BundleCache::Store(url, hash.Hash, bytes);
        try {
            return Bundle::Open(cached, hash.Crc);
        } catch (const AssetError&) {
            // If the file stayed, the next load would find it with the exists test above and open
            // it again instead of downloading a new copy.
            std::filesystem::remove(cached);
            throw;
        }
    });
}

BundleTask FileSystemAssetBundleReader::LoadFromFile(std::string url, AssetHash hash) {
    return OpenBundle(WithoutProtocol(url), hash.Crc, ErrorCode::UnhandledException);
}

ContentTask<ByteArray> ResourceBinaryDataReader::Load(std::string name, LoadOptions) const {
    return detail::ReadResource<ByteArray, TextAsset>(std::move(name), ErrorCode::Other,
                                                      [](const auto& text) { return ByteArray{text->Bytes()}; });
}

ContentTask<std::string> ResourceTextDataReader::Load(std::string name, LoadOptions) const {
    // A missing resource gives the code WWW here but Other in the binary reader above.
    return detail::ReadResource<std::string, TextAsset>(std::move(name), ErrorCode::WWW,
                                                        [](const auto& text) { return text->Text(); });
}

}  // namespace tarnwick

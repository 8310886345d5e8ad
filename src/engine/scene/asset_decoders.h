#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json_io.h"
#include "engine/scene/asset.h"

namespace tarnwick {

/// One file of a bundle, on its way to becoming an asset.
struct AssetFile {
    std::string Name;
    std::string Bytes;
    /// The file of the same name with the decoder's sidecar ending, if there is one.
    std::optional<std::string> Sidecar;
    /// Reads the file again from its bundle, for an asset that would rather not hold its bytes. Empty for a file that
    /// came from nowhere else.
    std::function<std::string()> ReadAgain = nullptr;
    /// Given to a decoder that reads parts, for a file from a bundle, whose `Bytes` are then left empty: up to `count`
    /// bytes of the file from `offset` on, fewer where it ends.
    std::function<std::string(std::size_t offset, std::size_t count)> ReadPart = nullptr;
    /// With `ReadPart`, the file's size.
    std::size_t Size = 0;
};

/// Turns the files of one ending into assets, in one of two ways. Any exception is reported with the file's name.
struct AssetDecoder {
    /// For self-contained files. May run on a worker, so it must not touch the engine or OpenGL.
    std::function<std::shared_ptr<Asset>(AssetFile file)> Decode = nullptr;
    /// For JSON that may name other assets, which the reader resolves. Runs on the main thread.
    std::function<std::shared_ptr<Asset>(const Json& json, JsonReader& reader)> Read = nullptr;
    std::string SidecarEnding = {};
    /// Whether it would rather read only the parts of a file that it needs, as a header, through `ReadPart`.
    bool ReadsParts = false;
};

/// The run's decoders by file ending (".png", ".animator.json"). A file that none claims is a `TextAsset`.
class AssetDecoders {
public:
    /// Starts with scenes, templates and data assets.
    AssetDecoders();

    void Add(std::string ending, AssetDecoder decoder);

    /// The longest known ending of a file name, sidecars' included; otherwise what follows its last point.
    std::string_view EndingOf(std::string_view fileName) const;
    bool IsSidecar(std::string_view ending) const;
    const AssetDecoder& For(std::string_view ending) const;

private:
    OrderedMap<std::string, AssetDecoder> _decoders;
    AssetDecoder _text;
};

}  // namespace tarnwick

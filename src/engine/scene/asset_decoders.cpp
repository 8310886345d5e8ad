/*
 * Chooses how a bundle's file becomes an asset, by the ending of its name. EndingOf finds the
 * ending, and For turns it into a decoder, with plain text for an ending that was not added. The
 * constructor registers the built-in JSON kinds, and Add brings in more or replaces one.
 */
#include "engine/scene/asset_decoders.h"

#include <algorithm>

#include "engine/reflect/codec.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

// The reader's link resolver must be an AssetLibrary, or the cast throws std::bad_cast. The new
// object is given shared ownership of that library.
template <class T>
std::shared_ptr<Asset> ReadObjects(const Json& json, JsonReader& reader) {
    return std::make_shared<T>(json, dynamic_cast<AssetLibrary&>(*reader.Links()).shared_from_this());
}

std::shared_ptr<Asset> ReadData(const Json& json, JsonReader& reader) {
    if (!json.Contains("$type")) {
        throw JsonError("\"$type\" must name the asset's class");
    }
    std::shared_ptr<Asset> asset;
    reader.Read(asset, json);
    return asset;
}

}  // namespace

AssetDecoders::AssetDecoders() {
    _text.Decode = [](AssetFile file) { return std::make_shared<TextAsset>(std::move(file.Bytes)); };
    Add(Scene::kEnding, {.Read = ReadObjects<Scene>});
    Add(Template::kEnding, {.Read = ReadObjects<Template>});
    Add(".data.json", {.Read = ReadData});
}

void AssetDecoders::Add(std::string ending, AssetDecoder decoder) {
    _decoders.insert_or_assign(std::move(ending), std::move(decoder));
}

std::string_view AssetDecoders::EndingOf(std::string_view fileName) const {
    // A slash after the last point means that the point belongs to a folder, so "a.b/c" has no
    // ending of its own. For "hero.data.json" this finds ".json", which the loop lengthens to
    // ".data.json".
    const std::size_t point = fileName.find_last_of("./");
    std::size_t length = point != fileName.npos && fileName[point] == '.' ? fileName.size() - point : 0;
    for (const auto& [ending, decoder] : _decoders) {
        for (const std::string* known : {&ending, &decoder.SidecarEnding}) {
            length = fileName.ends_with(*known) ? std::max(length, known->size()) : length;
        }
    }
    return fileName.substr(fileName.size() - length);
}

bool AssetDecoders::IsSidecar(std::string_view ending) const {
    // Decoders without a sidecar have an empty SidecarEnding, which a file without an ending would
    // otherwise match.
    return !ending.empty() &&
           std::ranges::any_of(_decoders, [&](const auto& entry) { return entry.second.SidecarEnding == ending; });
}

const AssetDecoder& AssetDecoders::For(std::string_view ending) const {
    const AssetDecoder* decoder = _decoders.Find(ending);
    return decoder ? *decoder : _text;
}

}  // namespace tarnwick

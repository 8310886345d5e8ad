#include "engine/render/sprite.h"

#include "engine/reflect/fields.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {
namespace {

/// Enough of a PNG or WebP file's start to hold its header, which lies at the same place in every file; that of a
/// JPEG file follows segments of any length, so more of its start is read.
constexpr std::size_t kFixedHeaderBytes = 1 << 10;

bool IsJpeg(std::string_view start) {
    return start.starts_with("\xff\xd8");
}

/// The contents of a ".sprite.json".
struct SpriteOptions {
    Vec4 border;
    float scale = 1;
    bool readable = false;

    void Describe(Fields& fields) {
        fields.Add("border", border);
        fields.Add("scale", scale);
        fields.Add("readable", readable);
    }
};

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, float texelsPerUnit, SliceBorder borderTexels)
    : _texture(std::move(texture)),
      _texelsPerUnit(texelsPerUnit),
      _border{borderTexels.bottomLeft / texelsPerUnit, borderTexels.topRight / texelsPerUnit} {
    if (!_texture || !(texelsPerUnit > 0)) {
        throw std::invalid_argument("A sprite needs a texture and a scale above zero");
    }
}

std::shared_ptr<Sprite> Sprite::Decode(AssetFile file) {
    SpriteOptions options;
    if (file.Sidecar) {
        JsonReader().Read(options, Json::Parse(*file.Sidecar));
    }
    const auto access = options.readable ? Texture::Access::Readable : Texture::Access::DrawOnly;
    const std::size_t size = file.ReadPart ? file.Size : file.Bytes.size();
    std::string bytes = file.ReadPart ? file.ReadPart(0, kFixedHeaderBytes) : std::move(file.Bytes);
    if (file.ReadPart && IsJpeg(bytes)) {
        bytes = file.ReadPart(0, PictureFile::kHeaderBytes);
    }
    auto texture = std::make_shared<Texture>(PictureFile(std::move(bytes), std::move(file.ReadAgain), size), access);
    texture->SetName(file.Name);
    const auto [left, bottom, right, top] = options.border;
    return std::make_shared<Sprite>(std::move(texture), options.scale, SliceBorder{{left, bottom}, {right, top}});
}

}  // namespace tarnwick

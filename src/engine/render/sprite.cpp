#include "engine/render/sprite.h"

#include "engine/reflect/fields.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {
namespace {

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
    std::string bytes = file.ReadPart ? file.ReadPart(0, PictureFile::kHeaderBytes) : std::move(file.Bytes);
    auto texture = std::make_shared<Texture>(PictureFile(std::move(bytes), std::move(file.ReadAgain)), access);
    texture->SetName(file.Name);
    const auto [left, bottom, right, top] = options.border;
    return std::make_shared<Sprite>(std::move(texture), options.scale, SliceBorder{{left, bottom}, {right, top}});
}

}  // namespace tarnwick

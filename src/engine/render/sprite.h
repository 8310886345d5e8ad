#pragma once

#include <memory>

#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tarnwick {

struct AssetFile;

/// The edges of a picture that keep their size when it is stretched.
struct SliceBorder {
    Vec2 bottomLeft;
    Vec2 topRight;
};

/// A texture with the size it has on a canvas and the way it stretches.
class Sprite : public Asset {
public:
    explicit Sprite(std::shared_ptr<Texture> texture, float texelsPerUnit = 1, SliceBorder borderTexels = {});

    /// Reads a picture and its optional ".sprite.json", on any thread.
    static std::shared_ptr<Sprite> Decode(AssetFile file);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    float TexelsPerUnit() const { return _texelsPerUnit; }
    Vec2 TexelSize() const { return {static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())}; }
    /// In canvas units.
    Vec2 Size() const { return TexelSize() / _texelsPerUnit; }
    /// In canvas units.
    const SliceBorder& Border() const { return _border; }

    std::shared_ptr<Asset> Inner() const override { return _texture; }

private:
    std::shared_ptr<Texture> _texture;
    float _texelsPerUnit;
    SliceBorder _border;
};

}  // namespace tarnwick

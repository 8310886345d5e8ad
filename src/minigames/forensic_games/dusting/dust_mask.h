#pragma once

#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tarnwick {

/// A copy of a cover's picture that a brush rubs away. Rubbing counts wherever the picture is not transparent.
class DustMask {
public:
    explicit DustMask(const Pixels& cover);

    /// What is left of the cover.
    const std::shared_ptr<Texture>& Remains() const { return _remains; }
    /// The texels of the cover that no dab has touched.
    int ClearPixelCount() const { return _clearPixelCount; }

    /// Rubs by the brush's alpha, stretched to `size` around `centre`, both in texels. Any part of it may miss.
    void Dab(const Pixels& brush, Vec2 centre, Vec2 size);

private:
    /// Answers the texel as it then looks.
    Color32 Rub(int x, int y, std::uint8_t strength);

    Pixels _cover;
    /// Its alpha is how far each texel is rubbed off.
    Pixels _mask;
    std::shared_ptr<Texture> _remains;
    int _clearPixelCount = 0;
};

}  // namespace tarnwick

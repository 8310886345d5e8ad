/*
 * Keeps the cover's original texels beside a mask of the strongest rub each has had, and works out
 * the visible texture from both. A dab is clipped to the cover, rubbed texel by texel and uploaded
 * as one block.
 */
#include "minigames/forensic_games/dusting/dust_mask.h"

#include <algorithm>

namespace tarnwick {

DustMask::DustMask(const Pixels& cover)
    : _cover(cover),
      _mask(cover.Width(), cover.Height()),
      _remains(std::make_shared<Texture>(cover)),
      _clearPixelCount(
          static_cast<int>(std::ranges::count_if(cover.Data(), [](Color32 texel) { return texel.a > 0; }))) {}

void DustMask::Dab(const Pixels& brush, Vec2 centre, Vec2 size) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    const int dabLeft = static_cast<int>(std::lround(centre.x - size.x / 2));
    const int dabBottom = static_cast<int>(std::lround(centre.y - size.y / 2));
    // A dab 10 wide around x = 2 starts at -3, so only columns 0 to 6 are drawn, and the brush is
    // read from its fourth tenth on.
    const int left = std::max(dabLeft, 0);
    const int bottom = std::max(dabBottom, 0);
    const int right = std::min(dabLeft + width, _cover.Width());
    const int top = std::min(dabBottom + height, _cover.Height());
    // Also catches a size below one texel, which would otherwise divide by zero below.
    if (left >= right || bottom >= top) {
        return;
    }

    Pixels block(right - left, top - bottom);
    for (int y = bottom; y < top; ++y) {
        const int brushY = (y - dabBottom) * brush.Height() / height;
        for (int x = left; x < right; ++x) {
            block.At(x - left, y - bottom) = Rub(x, y, brush.At((x - dabLeft) * brush.Width() / width, brushY).a);
        }
    }
    _remains->SetPixels(left, bottom, block);
}

Color32 DustMask::Rub(int x, int y, std::uint8_t strength) {
    Color32 texel = _cover.At(x, y);
    std::uint8_t& rubbed = _mask.At(x, y).a;
    // Must come before the mask is raised, so that a texel is counted off only once.
    if (texel.a > 0 && rubbed == 0 && strength > 0) {
        --_clearPixelCount;
    }
    rubbed = std::max(rubbed, strength);
    // Starts from the original alpha, so equal dabs do not add up: 200 rubbed by 100 is 121
    // however often it is repeated.
    texel.a = static_cast<std::uint8_t>(texel.a * (255 - rubbed) / 255);
    return texel;
}

}  // namespace tarnwick

#pragma once

#include <cmath>

#include "engine/math/rect.h"
#include "engine/render/pixels.h"

/// The reference load: one full-screen background and three hundred moving sprites.
namespace tarnwick::load {

inline constexpr int kWidth = 1334;
inline constexpr int kHeight = 750;
inline constexpr Vec2 kScreenSize{kWidth, kHeight};
inline constexpr int kSpriteCount = 300;
inline constexpr int kSpriteSize = 128;

inline Pixels Background() {
    return {kWidth, kHeight, {47, 111, 126, 255}};
}

inline Pixels SpritePicture() {
    return {kSpriteSize, kSpriteSize, {217, 164, 65, 200}};
}

/// In pixels from the bottom left.
inline Rect SpriteArea(int sprite, int frame) {
    const Vec2 size{kSpriteSize, kSpriteSize};
    const Vec2 room = kScreenSize - size;
    const auto x = static_cast<float>(sprite * 97 + frame * 3);
    const auto y = static_cast<float>(sprite * 61 + frame * 2);
    return Rect::FromSize({std::fmod(x, room.x), std::fmod(y, room.y)}, size);
}

}  // namespace tarnwick::load

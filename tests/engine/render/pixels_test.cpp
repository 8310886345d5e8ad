#include <gtest/gtest.h>

#include "engine/render/blur.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {
namespace {

TEST(PixelsTest, SpriteKeepsItsTexelsAndTakesItsOptionsFromTheSidecar) {
    Pixels pixels(8, 4, {10, 20, 30, 0});
    pixels.At(1, 0) = {255, 0, 0, 255};
    const std::string png = pixels.EncodePng();

    const auto sprite = Sprite::Decode({"hit", png, R"({"border": [2, 0, 4, 2], "scale": 2, "readable": true})"});
    EXPECT_EQ(sprite->GetTexture()->GetPixels(), pixels);
    EXPECT_EQ(sprite->GetTexture()->GetPixel(1, -5).a, 1);
    EXPECT_EQ(sprite->Size(), (Vec2{4, 2}));
    EXPECT_EQ(sprite->Border().topRight, (Vec2{2, 1}));

    EXPECT_THROW(Sprite::Decode({"plain", png})->GetTexture()->GetPixels(), std::logic_error);
    EXPECT_THROW(Sprite::Decode({"cut", "not a picture"}), std::runtime_error);
    EXPECT_THROW(sprite->GetTexture()->SetPixels(7, 0, Pixels(2, 2)), std::out_of_range);
}

TEST(PixelsTest, RowZeroIsTheBottomOfTheFile) {
    using namespace std::string_view_literals;
    const Pixels redOverBlue = Pixels::Decode("P6 1 2 255\n\xff\0\0\0\0\xff"sv);
    EXPECT_EQ(redOverBlue.At(0, 0), (Color32{0, 0, 255, 255}));
}

TEST(PixelsTest, BlurSpreadsEvenlyAsFarAsItsRadiusWithoutBleedingHiddenColour) {
    Pixels dot(9, 7, {0, 255, 0, 0});
    dot.At(4, 3) = {255, 0, 0, 255};
    const Pixels blurred = GaussianBlur(dot, 2);
    EXPECT_EQ(blurred.At(3, 3), blurred.At(4, 4));
    EXPECT_EQ(blurred.At(3, 3).g, 0);
    EXPECT_GT(blurred.At(3, 3).a, blurred.At(2, 3).a);
    EXPECT_GT(blurred.At(2, 3).a, 0);
    EXPECT_EQ(blurred.At(1, 3).a, 0);

    const Pixels plain(3, 2, {90, 120, 200, 255});
    EXPECT_EQ(GaussianBlur(plain, 8), plain);
}

}  // namespace
}  // namespace tarnwick

#include <gtest/gtest.h>

#include "engine/platform/files.h"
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

TEST(PixelsTest, EachFormatHasRowZeroAtTheBottomAndRefusesHalfAFile) {
    for (const std::string format : {"png", "jpg", "webp"}) {
        SCOPED_TRACE(format);
        const std::string bytes =
            Files::Read(TARNWICK_SOURCE_DIR "/tests/engine/render/pictures/red_over_blue." + format).value();
        const Pixels pixels = PictureFile(bytes).Decode();
        ASSERT_EQ(pixels.Width(), 16);
        ASSERT_EQ(pixels.Height(), 32);
        EXPECT_GT(pixels.At(8, 0).b, 240);
        EXPECT_GT(pixels.At(8, 31).r, 240);
        EXPECT_EQ(pixels.At(8, 31).a, 255);

        EXPECT_THROW(PictureFile(bytes.substr(0, bytes.size() / 2)).Decode(), std::runtime_error);
    }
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

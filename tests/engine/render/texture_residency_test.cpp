#include "engine/render/texture_residency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

constexpr int kSide = 64;
/// Drawn at a quarter of its texels along a side, the picture is decoded at a quarter of its size.
constexpr float kSmall = kSide / 4.0F;
constexpr float kLarge = kSide * 2.0F;
/// As long as a room is drawn at the end of its opening zoom before it may shrink.
constexpr int kPicturesBeforeShrinking = 60;
/// A second of frames.
constexpr int kFramesKeptOutOfSight = 30;

class TextureResidencyTest : public EngineTest {
protected:
    /// Draws the picture `side` pixels wide, in each of `frames`, each followed by the decoding that starts a frame.
    void Draw(float side, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            DrawBeside(side);
            Step();
            residency.DecodeAhead();
        }
    }

    /// Draws the picture `side` pixels wide in the frame under way.
    void DrawBeside(float side) {
        DrawList list;
        list.Reset(4 * kSide, 4 * kSide);
        list.AddQuad(texture, Rect::FromSize({}, {side, side}));
        residency.BeginPicture(list);
    }

    std::unique_ptr<Window> window = Window::Offscreen();
    TextureResidency residency{[](const DrawList&, const GlTexture&) {}};
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(
        PictureFile(Pixels(kSide, kSide, {200, 40, 40, 255}).EncodePng()), Texture::Access::DrawOnly);
};

TEST_F(TextureResidencyTest, PictureDrawnSmallerForAWhileIsDecodedAgainAtThatSize) {
    Draw(kLarge);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
    // A picture that has been shown large is not decoded again at each step as it shrinks or grows back.
    Draw(kSmall, kPicturesBeforeShrinking - 1);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
    Draw(kSmall, 2);
    EXPECT_EQ(residency.ScaleOf(*texture), 0.25F);
    Draw(kLarge);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
}

TEST_F(TextureResidencyTest, PictureDrawnSmallerIsDecodedAgainOverTheFramesThatFollowWhileItsLargerCopyIsDrawn) {
    std::vector<bool> decodedAhead;
    residency.WatchDecoding([&](const PictureDecoded& decoded) { decodedAhead.push_back(decoded.ahead); });
    Draw(kLarge);
    Draw(kSmall, kPicturesBeforeShrinking);
    const std::size_t before = decodedAhead.size();
    // Its time has come, as a room's does after its opening zoom.
    DrawBeside(kSmall);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
    EXPECT_TRUE(residency.IsDecodingAhead(*texture));
    Step();
    residency.DecodeAhead();
    EXPECT_EQ(residency.ScaleOf(*texture), 0.25F);
    EXPECT_THAT(std::vector(decodedAhead.begin() + static_cast<std::ptrdiff_t>(before), decodedAhead.end()),
                testing::ElementsAre(true));
}

TEST_F(TextureResidencyTest, PictureIsDecodedAgainSmallerOnlyWhereAFrameFirstDrawsIt) {
    Draw(kLarge);
    Draw(kSmall, kPicturesBeforeShrinking - 1);
    DrawBeside(kSmall);
    // Its time has come, but the frame's first list showed it large.
    DrawBeside(kSmall);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
    Step();
    Draw(kSmall);
    EXPECT_EQ(residency.ScaleOf(*texture), 0.25F);
}

TEST_F(TextureResidencyTest, PictureDrawnLargeNowAndThenKeepsItsSize) {
    Draw(kLarge);
    for (int round = 0; round < 3; ++round) {
        Draw(kSmall, kPicturesBeforeShrinking - 1);
        Draw(kLarge);
    }
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
}

TEST_F(TextureResidencyTest, PictureThatCannotBeDecodedAgainKeepsItsSize) {
    texture = std::make_shared<Texture>(Pixels(kSide, kSide, {200, 40, 40, 255}), Texture::Access::DrawOnly);
    Draw(kLarge);
    Draw(kSmall, 2 * kPicturesBeforeShrinking);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
}

TEST_F(TextureResidencyTest, ListsDrawnSmallerThanTheScreenKeepTheScreensShareOutOfSight) {
    const auto otherTexture = std::make_shared<Texture>(Pixels(kSide, kSide, {0, 0, 200, 255}));
    const auto drawOther = [&](int side) {
        DrawList list;
        list.Reset(side, side);
        list.AddQuad(otherTexture, Rect::FromSize({}, {kSmall, kSmall}));
        residency.BeginPicture(list);
    };
    Draw(kLarge);
    Step();
    // The screen shows something else, and a small copy of it is drawn beside, as a blurred snapshot under a dialog
    // is. Two such small lists would not hold the picture; a screen does.
    for (int frame = 0; frame <= kFramesKeptOutOfSight; ++frame) {
        drawOther(4 * kSide);
        drawOther(kSide / 4);
        Step();
    }
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
}

TEST_F(TextureResidencyTest, PictureStaysOutOfSightForASecondOrLongerIfItComesBack) {
    // The picture holds more texels than two of these screens.
    const auto drawFrame = [&](bool withPicture) {
        DrawList list;
        list.Reset(kSide / 2, kSide / 2);
        if (withPicture) {
            list.AddQuad(texture, Rect::FromSize({}, {kLarge, kLarge}));
        }
        residency.BeginPicture(list);
        Step();
    };
    const auto drawFramesWithout = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            drawFrame(false);
        }
    };
    drawFrame(true);
    // A screen rebuilt behind a loading screen shows its pictures again soon.
    drawFramesWithout(kFramesKeptOutOfSight - 1);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
    // Seen once, it goes after that.
    drawFramesWithout(1);
    EXPECT_EQ(residency.ScaleOf(*texture), 0);
    drawFrame(true);
    drawFramesWithout(2 * kFramesKeptOutOfSight);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
}

TEST_F(TextureResidencyTest, OfPicturesTooLargeToKeepTheOneThatComesBackMostOftenStays) {
    const auto often = texture;
    const auto lately = std::make_shared<Texture>(PictureFile(Pixels(kSide, kSide, {0, 90, 40, 255}).EncodePng()),
                                                  Texture::Access::DrawOnly);
    // Each picture holds more texels than two of these screens.
    const auto drawFrame = [&](const std::shared_ptr<Texture>& shown) {
        DrawList list;
        list.Reset(kSide / 2, kSide / 2);
        if (shown) {
            list.AddQuad(shown, Rect::FromSize({}, {kLarge, kLarge}));
        }
        residency.BeginPicture(list);
        Step();
    };
    for (int round = 0; round < 3; ++round) {
        drawFrame(often);
        drawFrame(nullptr);
    }
    drawFrame(lately);
    drawFrame(nullptr);
    drawFrame(lately);
    for (int frame = 0; frame < kFramesKeptOutOfSight; ++frame) {
        drawFrame(nullptr);
    }
    EXPECT_EQ(residency.ScaleOf(*often), 1);
    EXPECT_EQ(residency.ScaleOf(*lately), 0);
}

TEST_F(TextureResidencyTest, PictureThatComesBackButIsTooLargeToKeepKeepsAHalfCopyThatIsDrawnUntilItIsDecodedAgain) {
    // As a loading screen's backdrop beside its lens, which comes back more often.
    const auto lens = texture;
    const auto backdrop = std::make_shared<Texture>(
        PictureFile(Pixels(8 * kSide, 8 * kSide, {0, 90, 40, 255}).EncodePng()), Texture::Access::DrawOnly);
    std::vector<bool> backdropAhead;
    residency.WatchDecoding([&](const PictureDecoded& decoded) {
        if (&decoded.texture == backdrop.get()) {
            backdropAhead.push_back(decoded.ahead);
        }
    });
    // One of these screens holds the lens and half the backdrop, but not the whole backdrop.
    const auto drawFrame = [&](const std::vector<std::shared_ptr<Texture>>& shown) {
        DrawList list;
        list.Reset(6 * kSide, 6 * kSide);
        for (const auto& picture : shown) {
            list.AddQuad(picture, Rect::FromSize({}, {static_cast<float>(picture->Width()),
                                                      static_cast<float>(picture->Height())}));
        }
        residency.BeginPicture(list);
        Step();
        residency.DecodeAhead();
    };
    for (int round = 0; round < 3; ++round) {
        drawFrame({backdrop, lens});
        drawFrame({});
        drawFrame({lens});
        drawFrame({});
    }
    for (int frame = 0; frame < kFramesKeptOutOfSight; ++frame) {
        drawFrame({});
    }
    EXPECT_EQ(residency.ScaleOf(*lens), 1);
    EXPECT_EQ(residency.ScaleOf(*backdrop), 0.5F);
    // Back in sight, it is drawn from that copy while it is decoded again, and whole in the frame after.
    drawFrame({backdrop, lens});
    EXPECT_EQ(residency.ScaleOf(*backdrop), 0.5F);
    drawFrame({backdrop, lens});
    EXPECT_EQ(residency.ScaleOf(*backdrop), 1);
    EXPECT_THAT(backdropAhead, testing::ElementsAre(false, true));
}

TEST_F(TextureResidencyTest, PicturesThatTogetherWouldHoldTooMuchAreDecodedAtLessDetailThanTheyAreDrawnAt) {
    // Four pictures of 36 MB each, drawn whole at a texel a pixel: the copies of the first two fit in 112 MB; each
    // after them is decoded at half the detail, and again while that would still not fit. A PNG is decoded whole before
    // it is made smaller, so only an eighth leaves room for its decoding.
    constexpr int kSquare = 3000;
    const std::string png = Pixels(kSquare, kSquare, {20, 20, 20, 255}).EncodePng();
    std::vector<std::shared_ptr<Texture>> pictures;
    DrawList list;
    list.Reset(kSquare, kSquare);
    for (int index = 0; index < 4; ++index) {
        pictures.push_back(std::make_shared<Texture>(PictureFile(png), Texture::Access::DrawOnly));
        list.AddQuad(pictures.back(), Rect::FromSize({}, {kSquare, kSquare}));
    }
    residency.BeginPicture(list);
    std::vector<float> scales;
    double held = 0;
    for (const auto& picture : pictures) {
        scales.push_back(residency.ScaleOf(*picture));
        held += static_cast<double>(kSquare) * kSquare * 4 * scales.back() * scales.back();
    }
    EXPECT_THAT(scales, testing::ElementsAre(1, 1, 0.125F, 0.125F));
    EXPECT_LT(held, 112 << 20);
}

TEST_F(TextureResidencyTest, PictureCutShortIsToldOfOnceWithItsNameAndNotDecodedAgain) {
    const std::string png = Pixels(kSide, kSide, {200, 40, 40, 255}).EncodePng();
    texture = std::make_shared<Texture>(PictureFile(png.substr(0, png.size() / 2)), Texture::Access::DrawOnly);
    texture->SetName("badge_open");
    int decodings = 0;
    residency.WatchDecoding([&](const PictureDecoded&) { ++decodings; });
    Draw(kLarge, 5);
    ExpectProblem("badge_open: The picture is damaged");
    EXPECT_EQ(decodings, 1);
    // A new picture is stored.
    texture->SetPixels(Pixels(kSide, kSide, {20, 40, 200, 255}));
    Draw(kLarge);
    EXPECT_EQ(residency.ScaleOf(*texture), 1);
}

/// A room built behind a loading cover, drawn at one texel a pixel.
class DecodingAheadTest : public TextureResidencyTest {
protected:
    DecodingAheadTest() { DrawRoom(Room::Left); }

    enum class Room { Hidden, Shown, Left };

    void DrawRoom(Room room) {
        DrawList list;
        list.Reset(700, 400);
        if (room != Room::Left) {
            list.AddQuad(this->room, Rect::FromSize({50, 70}, {600, 260}));
        }
        if (room != Room::Shown) {
            list.AddQuad(texture, Rect::FromSize({}, {700, 400}));
        }
        residency.BeginPicture(list);
    }
    void NextFrame() {
        Step();
        residency.DecodeAhead();
    }

    std::shared_ptr<Texture> room = std::make_shared<Texture>(
        PictureFile(Files::Read(TARNWICK_SOURCE_DIR "/tests/engine/render/pictures/stripes_and_noise.jpg").value()),
        Texture::Access::DrawOnly);
};

TEST_F(DecodingAheadTest, PictureDrawnHiddenIsDecodedInTheFramesThatFollowAtTheScaleItIsDrawnAt) {
    NextFrame();
    DrawRoom(Room::Hidden);
    EXPECT_TRUE(residency.IsDecodingAhead(*room));
    EXPECT_EQ(residency.ScaleOf(*room), 0);
    for (int frame = 0; frame < 3 && residency.IsDecodingAhead(*room); ++frame) {
        NextFrame();
        DrawRoom(Room::Hidden);
    }
    EXPECT_FALSE(residency.IsDecodingAhead(*room));
    EXPECT_EQ(residency.ScaleOf(*room), 1);
    // Shown, it is not decoded again.
    NextFrame();
    DrawRoom(Room::Shown);
    EXPECT_EQ(residency.ScaleOf(*room), 1);
}

TEST_F(DecodingAheadTest, PictureInSightBeforeItIsReadyIsDecodedAtOnce) {
    NextFrame();
    DrawRoom(Room::Hidden);
    Step();
    DrawRoom(Room::Shown);
    EXPECT_FALSE(residency.IsDecodingAhead(*room));
    EXPECT_EQ(residency.ScaleOf(*room), 1);
}

TEST_F(DecodingAheadTest, PictureOfAScreenThatLeavesBeforeItShowsIsLetGo) {
    NextFrame();
    DrawRoom(Room::Hidden);
    for (int frame = 0; frame < kFramesKeptOutOfSight; ++frame) {
        NextFrame();
        DrawRoom(Room::Left);
    }
    EXPECT_FALSE(residency.IsDecodingAhead(*room));
    EXPECT_EQ(residency.ScaleOf(*room), 0);
}

}  // namespace
}  // namespace tarnwick

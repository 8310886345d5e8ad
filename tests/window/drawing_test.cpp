/*
 * Draws small scenes and compares the pixels read back with colours worked out by hand, or with an
 * earlier screenshot. Coordinates count from the bottom left, and the screen is 64 by 64 unless a
 * test enlarges it. ExpectOnScreen steps the scene before it takes the screenshot, so changes made
 * to images show in the probes that follow. The tests on copied pictures also read the renderer's
 * counters, since a copy should look the same as drawing afresh. There, Invalidate is what asks
 * for a whole frame instead of just the changed parts.
 */
#include "engine/render/canvas_group.h"
#include "engine/render/effects.h"
#include "engine/render/mask.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "support/canvas_test.h"

namespace tarnwick {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rect kScreen{{0, 0}, {64, 64}};

/// Draws on a small screen and reads the picture back.
class DrawingTest : public CanvasTest {
protected:
    struct Probe {
        int x;
        int y;
        Color32 color;
    };

    DrawingTest() { Engine::Display().size = kScreen.Size(); }

    // Compares the worst of the three colour channels and allows an error of 3, since half of 255
    // may come out as 127 or 128. Alpha is not compared, so an empty `{}` probe stands for black.
    static void Expect(const Pixels& picture, std::initializer_list<Probe> probes) {
        for (const auto& [x, y, wanted] : probes) {
            const Color32 seen = picture.At(x, y);
            const int error = std::max({abs(seen.r - wanted.r), abs(seen.g - wanted.g), abs(seen.b - wanted.b)});
            EXPECT_LE(error, 3) << fmt::format("({}, {}) is {} {} {}", x, y, seen.r, seen.g, seen.b);
        }
    }

    // Takes one step first, so that changes made since the last frame are in the picture.
    void ExpectOnScreen(std::initializer_list<Probe> probes) {
        Step();
        Expect(Engine::Get<Renderer>().Screenshot(), probes);
    }

    /// An opaque picture of 45 by 37 texels, each of its own colour.
    static Pixels NoisePixels() {
        Pixels noise(45, 37);
        for (int y = 0; y < noise.Height(); ++y) {
            for (int x = 0; x < noise.Width(); ++x) {
                // Red jumps from texel to texel and green is its complement: (2, 1) gives 146 +
                // 151 + 14 = 311, so red 55 and green 200. Blue is five times the column, at most
                // 220, so it does not wrap and sets the columns apart.
                const auto value = static_cast<std::uint8_t>((x * 73 + y * 151 + x * y * 7) % 256);
                noise.At(x, y) = {value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(x * 5), 255};
            }
        }
        return noise;
    }

    // Every call makes a texture of its own, so two images given Noise() do not share one.
    static std::shared_ptr<Sprite> Noise() {
        return std::make_shared<Sprite>(std::make_shared<Texture>(NoisePixels(), Texture::Access::DrawOnly));
    }

    /// Twelve texels square: a blue middle in a red border of four.
    static std::shared_ptr<Sprite> Frame() {
        const auto texture = std::make_shared<Texture>(Pixels(12, 12, {255, 0, 0, 255}));
        // Texels 4 to 7 each way become blue, matching the slice border of four on every side.
        texture->SetPixels(4, 4, Pixels(4, 4, {0, 0, 255, 255}));
        return std::make_shared<Sprite>(texture, 1, SliceBorder{{4, 4}, {4, 4}});
    }
};

TEST_F(DrawingTest, BlendsColoursGroupsAndMasks) {
    const Ref<Image> back = AddImage(canvas, {{0, 0}, {32, 32}}, kRed);
    back->Node().AddComponent<Mask>();
    const Ref<Image> front = AddImage(back, {{16, 0}, {64, 16}});
    front->SetRendererColor(kBlue);
    // Half alpha on the group, not on the colour: blue over red at (24, 8) gives (127, 0, 128).
    // The image reaches x = 64, but the mask on its parent ends it at 32, so (40, 8) stays black.
    front->Node().AddComponent<CanvasGroup>()->Alpha = 0.5F;
    // Added to the red below rather than replacing it, which makes (8, 24) magenta.
    AddImage(back, {{0, 16}, {16, 32}}, kBlue)->Blend = BlendMode::Additive;
    ExpectOnScreen({{8, 8, {255, 0, 0}}, {24, 8, {127, 0, 128}}, {8, 24, {255, 0, 255}}, {40, 8, {}}, {8, 56, {}}});
}

TEST_F(DrawingTest, ImageTypesCoverWhatTheyShould) {
    constexpr Color32 kBorder{255, 0, 0};
    constexpr Color32 kMiddle{0, 0, 255};
    const Ref<Image> image = AddImage(canvas, kScreen);
    image->SetSprite(Frame());
    // The border keeps its 4 pixels, so 13 is already in the middle. Stretched as a whole, the
    // border would be 64 * 4 / 12 = 21 pixels wide and 13 would be red.
    ExpectOnScreen({{2, 32, kBorder}, {13, 32, kMiddle}, {32, 61, kBorder}});

    image->Type = ImageType::Tiled;
    // The whole sprite repeats every 12 pixels: 12 falls on texel 0, in the border, and 54 on
    // texel 6, in the middle.
    ExpectOnScreen({{6, 6, kMiddle}, {12, 6, kBorder}, {54, 54, kMiddle}});

    image->Type = ImageType::Filled;
    image->SetFillAmount(0.3F);
    // 0.3 of 64 is 19.2, so pixel 15 is drawn and pixel 22 is not. The border stays 4 wide here
    // too.
    ExpectOnScreen({{2, 32, kBorder}, {15, 32, kMiddle}, {22, 32, {}}});

    image->FillMethod = ImageFill::Radial;
    // The fill of 0.3 still holds and is now 108 degrees, clockwise from the top. Seen from the
    // centre, (62, 28) lies at about 97 degrees and is drawn; (62, 10), at about 125, and (28,
    // 62), just before the top, are not.
    ExpectOnScreen({{62, 62, kBorder}, {62, 28, kBorder}, {62, 10, {}}, {28, 62, {}}});

    image->Type = ImageType::Simple;
    image->PreserveAspect = true;
    image->GetTransform().SetSize({64, 32});
    // A square sprite in 64 by 32 is drawn 32 by 32, from x = 16 to 48. It is not sliced now, so
    // its border is 32 / 3, nearly 11 pixels wide, and 24 still lies in it.
    ExpectOnScreen({{14, 32, {}}, {24, 32, kBorder}, {32, 32, kMiddle}});
}

TEST_F(DrawingTest, ShrunkenTextureIsAveragedAndFollowsItsChanges) {
    Pixels stripes(512, 512, {0, 0, 0, 255});
    for (int y = 0; y < stripes.Height(); y += 4) {
        std::ranges::fill(stripes.Row(y), Color32{255, 255, 255, 255});
    }
    const auto texture = std::make_shared<Texture>(stripes);
    AddImage(canvas, kScreen)->SetSprite(std::make_shared<Sprite>(texture));
    // Each pixel covers 8 by 8 texels, of which two rows in eight are white: 255 / 4 is about 64.
    // Picking single texels would give black or white instead.
    ExpectOnScreen({{20, 20, {64, 64, 64}}});

    // The smaller picture drawn on screen has to follow the new texels. Green at alpha 128 over
    // black gives 128.
    texture->SetPixels(Pixels(512, 512, {0, 255, 0, 128}));
    ExpectOnScreen({{20, 20, {0, 128, 0}}});
}

TEST_F(DrawingTest, PictureKeptInVideoMemoryAloneIsAveragedWhenItShrinksAfterAChange) {
    // Its left half black and white rows by turns, its right half blue, and a block of red at the top right added
    // once it is in video memory, where its first picture is no longer kept.
    Pixels picture(512, 512, {0, 0, 255, 255});
    for (int y = 0; y < picture.Height(); y += 2) {
        std::ranges::fill(picture.Row(y).first(256), Color32{255, 255, 255, 255});
    }
    for (int y = 1; y < picture.Height(); y += 2) {
        std::ranges::fill(picture.Row(y).first(256), Color32{0, 0, 0, 255});
    }
    const auto texture = std::make_shared<Texture>(std::move(picture), Texture::Access::DrawOnly);
    // At full size just the lower left 64 by 64 of the picture is on screen, so single rows can be
    // told apart: row 8 white, row 9 black.
    const Ref<Image> image = AddImage(canvas, {{0, 0}, {512, 512}});
    image->SetSprite(std::make_shared<Sprite>(texture));
    ExpectOnScreen({{8, 8, {255, 255, 255}}, {8, 9, {0, 0, 0}}});

    // The block is written to a texture whose first pixels were moved away above, so the average
    // needed next has to combine it with what video memory holds.
    texture->SetPixels(256, 256, Pixels(256, 256, {255, 0, 0, 255}));
    // Now eight texels go to a pixel. The striped half averages to 128 on the left, and the right
    // half shows blue below and red above.
    image->GetTransform().SetOffsets({0, 0}, {64, 64});
    ExpectOnScreen(
        {{16, 16, {128, 128, 128}}, {48, 16, {0, 0, 255}}, {48, 48, {255, 0, 0}}, {16, 48, {128, 128, 128}}});
}

TEST_F(DrawingTest, PictureDrawnTexelForPixelShowsEachTexelAndIsFilteredWhereverItIsNot) {
    const Pixels noise = NoisePixels();
    // 45 by 37 pixels, just the size of the picture, so each texel falls on one pixel and the
    // comparison below can be exact.
    const Ref<Image> image = AddImage(canvas, {{5, 7}, {50, 44}});
    image->SetSprite(Noise());
    Step();
    const Pixels whole = Engine::Get<Renderer>().Screenshot();
    int differing = 0;
    for (int y = 0; y < noise.Height(); ++y) {
        for (int x = 0; x < noise.Width(); ++x) {
            differing += whole.At(x + 5, y + 7) == noise.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);

    // Along a row, `texel` texels from the picture's left edge, filtered between the two nearest texels' centres.
    const auto filtered = [&](float texel, int y) {
        // Texel centres lie at halves. For texel 5 this gives 4.5, so left is 4 and the weight
        // 0.5; for 2.75 it gives 2.25, so left is 2 and a quarter comes from texel 3. Both
        // neighbours must lie within the picture, as nothing is clamped here.
        const float between = texel - 0.5F;
        const int left = static_cast<int>(std::floor(between));
        const float weight = between - static_cast<float>(left);
        const auto mix = [&](auto channel) {
            return static_cast<std::uint8_t>(std::lrint(static_cast<float>(channel(noise.At(left, y))) * (1 - weight) +
                                                        static_cast<float>(channel(noise.At(left + 1, y))) * weight));
        };
        return Color32{mix([](Color32 color) { return color.r; }), mix([](Color32 color) { return color.g; }),
                       mix([](Color32 color) { return color.b; }), 255};
    };
    // Half a pixel off, each pixel is half of one texel and half of the next; twice as wide, it is mostly of one.
    image->GetTransform().SetOffsets({5.5F, 7}, {50.5F, 44});
    // Pixel 10 has its centre at 10.5, which is 5 from the left edge at 5.5; pixel 30 is 25 from
    // it. Rows are still aligned: 20 - 7 = 13 and 9 - 7 = 2.
    ExpectOnScreen({{10, 20, filtered(5, 13)}, {30, 9, filtered(25, 2)}});
    image->GetTransform().SetOffsets({5, 7}, {95, 44});
    // Two pixels to a texel now: (10.5 - 5) / 2 = 2.75 and (30.5 - 5) / 2 = 12.75.
    ExpectOnScreen({{10, 20, filtered(2.75F, 13)}, {30, 9, filtered(12.75F, 2)}});
}

TEST_F(DrawingTest, OpaquePictureThatStaysPutIsDrawnAlikeFrameAfterFrame) {
    // Stretched, its texels blend into colours of their own at every pixel, and its edges lie between pixels.
    const Ref<Image> image = AddImage(canvas, {{3.3F, 2.6F}, {60.7F, 61.2F}});
    image->SetSprite(Noise());
    AddImage(canvas, {{20, 20}, {30, 30}}, kBlue);
    Renderer& renderer = Engine::Get<Renderer>();
    Step();
    const Pixels first = renderer.Screenshot();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Nothing in the scene has changed, so without this the screenshot could repeat the last
        // frame instead of drawing the picture again. The comparison is exact, with no tolerance
        // for a slightly different blend.
        renderer.Invalidate();
        EXPECT_EQ(renderer.Screenshot(), first) << "frame " << frame;
    }
}

TEST_F(DrawingTest, OpaquePictureCopiedWhilePartlyCoveredIsDrawnFromTheCopyWhereTheCoverWas) {
    // As the landing menu's harbour is, copied while the loading cover still slides away over it. A cover hides
    // enough to be left undrawn beneath only on a larger screen.
    constexpr Rect kLarge{{0, 0}, {256, 256}};
    Engine::Display().size = kLarge.Size();
    const Ref<Image> picture = AddImage(canvas, kLarge);
    picture->SetSprite(Noise());
    const Ref<Image> cover = AddImage(canvas, {{0, 0}, {128, 256}});
    cover->SetSprite(Noise());
    // Off at first, so that the reference screenshot shows the picture without its cover.
    cover->SetEnabled(false);
    Renderer& renderer = Engine::Get<Renderer>();
    Step();
    const Pixels uncovered = renderer.Screenshot();
    cover->SetEnabled(true);
    Step();
    // The result is not looked at. The call makes sure that a frame with the cover in place is
    // drawn before the cover goes.
    renderer.Screenshot();
    cover->SetEnabled(false);
    Step();
    EXPECT_EQ(renderer.Screenshot(), uncovered);
    EXPECT_GT(renderer.RedrawnShare(), 0);
    // Equal shares mean that everything drawn again, the area the cover had hidden included, came
    // from the copy.
    EXPECT_DOUBLE_EQ(renderer.CopiedShare(), renderer.RedrawnShare());
}

TEST_F(DrawingTest, FrameThatDrawsAgainOnlyWhereALittleChangedCopiesAPictureUnderManyLayers) {
    // Drawn whole, the list would cost four screens' worth of pixels and more: layers of two pictures by turns, so
    // that each is a batch of its own.
    const Ref<Image> picture = AddImage(canvas, kScreen);
    picture->SetSprite(Noise());
    const std::shared_ptr<Sprite> frame = Frame();
    for (int layer = 0; layer < 4; ++layer) {
        // At an alpha of 0.2 the layers hide nothing, so the picture beneath is still needed
        // wherever something is drawn again.
        const Ref<Image> veil = AddImage(canvas, kScreen, {1, 1, 1, 0.2F});
        if (layer % 2 == 1) {
            veil->SetSprite(frame);
        }
    }
    const Ref<Image> mover = AddImage(canvas, {{8, 8}, {12, 12}}, kRed);
    Renderer& renderer = Engine::Get<Renderer>();
    Step();
    const Pixels first = renderer.Screenshot();
    mover->GetTransform().SetOffsets({40, 40}, {44, 44});
    Step();
    renderer.Screenshot();
    // Back where it started, so the frame has to equal the first one exactly. What changed is two
    // squares of 4 by 4, 32 of 4096 pixels, far below the tenth allowed.
    mover->GetTransform().SetOffsets({8, 8}, {12, 12});
    Step();
    EXPECT_EQ(renderer.Screenshot(), first);
    EXPECT_LT(renderer.RedrawnShare(), 0.1);
    EXPECT_GT(renderer.CopiedShare(), 0);
}

TEST_F(DrawingTest, WhatLiesStillOverACopiedPictureIsDrawnWithinASecondCopyInFramesDrawnWhole) {
    // As the objects lying in a room are: a veil, a sliced frame and a tinted square, and over them one that moves.
    const Ref<Image> picture = AddImage(canvas, kScreen);
    picture->SetSprite(Noise());
    AddImage(canvas, {{2.5F, 3}, {30, 40.5F}}, {1, 1, 1, 0.3F});
    AddImage(canvas, {{10, 10}, {34, 34}}, {1, 1, 1, 0.8F})->SetSprite(Frame());
    AddImage(canvas, {{30.2F, 12}, {50, 40.7F}}, {1, 0, 0, 0.6F});
    const Ref<Image> mover = AddImage(canvas, {{8, 40}, {12, 44}});
    mover->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(4, 4, {0, 0, 255, 255}))));
    Renderer& renderer = Engine::Get<Renderer>();
    Step();
    const Pixels first = renderer.Screenshot();
    // Enough whole frames for the renderer to start using the second copy on the way. Each is
    // compared with the first, so the change from drawing to copying must not show.
    for (int frame = 0; frame < 20; ++frame) {
        renderer.Invalidate();
        Step();
        EXPECT_EQ(renderer.Screenshot(), first) << "frame " << frame;
    }
    // The veil, the frame and the square, which lie between the picture and the mover. The mover
    // lies above them and is not counted.
    EXPECT_EQ(renderer.LayersCopied(), 3);
    // Drawn again only where the mover was and is, from the first copy and the layers.
    mover->GetTransform().SetOffsets({20, 20}, {24, 24});
    Step();
    renderer.Screenshot();
    EXPECT_LT(renderer.RedrawnShare(), 0.5);
    EXPECT_EQ(renderer.LayersCopied(), 0);
    mover->GetTransform().SetOffsets({8, 40}, {12, 44});
    Step();
    EXPECT_EQ(renderer.Screenshot(), first);
    renderer.Invalidate();
    Step();
    EXPECT_EQ(renderer.Screenshot(), first);
    // A single whole frame is enough to use the layers' copy again: the frames drawn in part did
    // not discard it.
    EXPECT_EQ(renderer.LayersCopied(), 3);
}

TEST_F(DrawingTest, SecondCopyOfWhatLiesOverAPictureGivesWayAtOnceWhenOneOfThemChanges) {
    // A blue picture beneath; red at half over the lower left, and white at half over the upper right, across it.
    AddImage(canvas, kScreen)
        ->SetSprite(std::make_shared<Sprite>(
            std::make_shared<Texture>(Pixels(64, 64, {0, 0, 255, 255}), Texture::Access::DrawOnly)));
    const Ref<Image> lower = AddImage(canvas, {{8, 8}, {40, 40}}, {1, 0, 0, 0.5F});
    AddImage(canvas, {{24, 24}, {56, 56}}, {1, 1, 1, 0.5F});
    Renderer& renderer = Engine::Get<Renderer>();
    // Invalidates before the step inside ExpectOnScreen, so each of the frames is drawn whole and
    // probed.
    const auto drawWhole = [&](std::initializer_list<Probe> probes, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            renderer.Invalidate();
            ExpectOnScreen(probes);
        }
    };
    // Both in one batch, as plain colours are.
    drawWhole({{16, 16, {128, 0, 128}}, {32, 32, {191, 128, 191}}, {48, 48, {128, 128, 255}}}, 20);
    EXPECT_EQ(renderer.LayersCopied(), 1);
    // The copy still holds the red square, so the very next frame must do without it, hence 0
    // layers below. Once the scene has been still for a while, a new copy is used.
    lower->SetColor({0, 1, 0, 0.5F});
    drawWhole({{16, 16, {0, 128, 128}}, {32, 32, {128, 191, 191}}, {48, 48, {128, 128, 255}}});
    EXPECT_EQ(renderer.LayersCopied(), 0);
    drawWhole({{16, 16, {0, 128, 128}}, {32, 32, {128, 191, 191}}, {48, 48, {128, 128, 255}}}, 20);
    EXPECT_EQ(renderer.LayersCopied(), 1);
    lower->SetEnabled(false);
    // Checked first without Invalidate, in a frame that may draw just the changed part, and then
    // in a whole one.
    ExpectOnScreen({{16, 16, {0, 0, 255}}, {32, 32, {128, 128, 255}}, {48, 48, {128, 128, 255}}});
    drawWhole({{16, 16, {0, 0, 255}}, {32, 32, {128, 128, 255}}, {48, 48, {128, 128, 255}}});
}

TEST_F(DrawingTest, PictureFromAFileIsDecodedAgainWholeWhenItGrows) {
    // Columns of one texel, red and blue by turns: squeezed they mix, and whole they show apart.
    Pixels columns(64, 64, {255, 0, 0, 255});
    for (int x = 1; x < columns.Width(); x += 2) {
        for (int y = 0; y < columns.Height(); ++y) {
            columns.At(x, y) = {0, 0, 255, 255};
        }
    }
    const auto texture = std::make_shared<Texture>(PictureFile(columns.EncodePng()), Texture::Access::DrawOnly);
    const Ref<Image> image = AddImage(canvas, {{0, 0}, {16, 16}});
    image->SetSprite(std::make_shared<Sprite>(texture));
    // Four columns go to a pixel, two red and two blue, which mix to half of each.
    ExpectOnScreen({{8, 8, {128, 0, 127}}});

    image->GetTransform().SetSize({64, 64});
    // At full size each column has its own pixel again: even ones red, odd ones blue. A picture
    // kept at the smaller size could show just the mixture.
    ExpectOnScreen({{20, 20, {255, 0, 0}}, {21, 20, {0, 0, 255}}});
}

TEST_F(DrawingTest, TiltedEdgeIsSmooth) {
    // The upper edge crosses the screen at about y = 32, and the image extends past both sides so
    // that its ends do not show. At 3 degrees the edge takes about 19 pixels to rise by one, so a
    // smooth edge passes through many shades along row 32, where a hard one would give two.
    AddImage(canvas, {{-32, -32}, {96, 32}})->GetTransform().rotation = 3;
    Step();
    const Pixels picture = Engine::Get<Renderer>().Screenshot();
    std::set<int> shades;
    for (const Color32 pixel : picture.Row(32)) {
        shades.insert(pixel.r);
    }
    EXPECT_GT(shades.size(), 10U);
}

TEST_F(DrawingTest, HolesCutOnlyHoledGraphicsOfTheirOwnCanvas) {
    AddImage(canvas, kScreen, kRed);
    // Draws nothing itself: at (8, 8) the red image shows, as it is not of the holed kind, while
    // the blue one is cut away.
    AddImage(canvas, {{0, 0}, {32, 64}})->Blend = BlendMode::Hole;
    AddImage(canvas, kScreen, kBlue)->Blend = BlendMode::Holed;
    // The hole also spans (8, 56), but it belongs to the other canvas, so this image stays white
    // there.
    AddImage(AddCanvas(), {{0, 32}, {64, 64}})->Blend = BlendMode::Holed;
    ExpectOnScreen({{8, 8, {255, 0, 0}}, {56, 8, {0, 0, 255}}, {8, 56, {255, 255, 255}}});
}

TEST_F(DrawingTest, WhatAFullScreenCoverHidesShowsWhereverTheCoverDoesNotHideIt) {
    struct Case {
        const char* name;
        Color coverColor;
        BlendMode coverBlend;
        std::optional<Rect> hole;
        Color32 bottomLeft;
        Color32 topRight;
    };
    // An opaque cover makes the red beneath unnecessary. A translucent cover lets it through
    // everywhere, and a holed one just inside its hole, so in those cases it must still be drawn.
    const Case cases[] = {
        {"opaque", kBlue, BlendMode::Normal, {}, {0, 0, 255}, {0, 0, 255}},
        {"translucent", {0, 0, 1, 0.5F}, BlendMode::Normal, {}, {127, 0, 128}, {127, 0, 128}},
        {"holed without holes", kBlue, BlendMode::Holed, {}, {0, 0, 255}, {0, 0, 255}},
        {"holed at the bottom left", kBlue, BlendMode::Holed, Rect{{4, 4}, {20, 20}}, {255, 0, 0}, {0, 0, 255}},
        {"holed at the top right", kBlue, BlendMode::Holed, Rect{{44, 44}, {60, 60}}, {0, 0, 255}, {255, 0, 0}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        const Ref<Canvas> drawn = AddCanvas();
        AddImage(drawn, kScreen, kRed);
        if (tried.hole) {
            // Added before the cover, so that the hole comes ahead of the graphic it cuts.
            AddImage(drawn, *tried.hole)->Blend = BlendMode::Hole;
        }
        AddImage(drawn, kScreen, tried.coverColor)->Blend = tried.coverBlend;
        // What lies on the cover is drawn whole.
        AddImage(drawn, {{30, 0}, {34, 64}});
        ExpectOnScreen({{12, 12, tried.bottomLeft}, {52, 52, tried.topRight}, {32, 12, {255, 255, 255}}});
        // Removed at once, so that the next case does not draw on top of this one.
        drawn->Node().DestroyImmediately();
    }
}

TEST_F(DrawingTest, RoundHolesAndRingsShowEveryPixelThatTheyShouldAtTheirEdges) {
    // Between two radii, in parts of half the side.
    const auto ring = [](float inner, float outer, std::uint8_t alpha) {
        constexpr int kSide = 64;
        Pixels pixels(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Measured from the centre of the pixel and divided by half the side, so 1 is the
                // circle that touches the edges. Pixel (51, 51) gives 27.6 / 32 = 0.86, on the
                // ring from 0.8 to 0.95; (2, 2) gives 1.3, outside even the round hole.
                const float distance = std::hypot(x + 0.5F - kSide / 2, y + 0.5F - kSide / 2) / (kSide / 2);
                if (distance >= inner && distance <= outer) {
                    pixels.At(x, y) = {255, 255, 255, alpha};
                }
            }
        }
        return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(pixels), Texture::Access::DrawOnly));
    };
    for (const std::uint8_t alpha : {255, 128}) {
        SCOPED_TRACE(alpha);
        const Ref<Canvas> drawn = AddCanvas();
        AddImage(drawn, kScreen, kRed);
        const Ref<Image> hole = AddImage(drawn, kScreen);
        hole->SetSprite(ring(0, 1, alpha));
        hole->Blend = BlendMode::Hole;
        AddImage(drawn, kScreen, kBlue)->Blend = BlendMode::Holed;
        AddImage(drawn, kScreen)->SetSprite(ring(0.8F, 0.95F, 255));
        // A hole at alpha 128 cuts away just half of the blue, and the rest blends with the red
        // beneath.
        const Color32 middle = alpha == 255 ? Color32{255, 0, 0} : Color32{127, 0, 128};
        // The middle, within the round hole's edge, on the ring, the corner outside both.
        ExpectOnScreen({{32, 32, middle}, {32, 8, middle}, {51, 51, {255, 255, 255}}, {2, 2, {0, 0, 255}}});
        drawn->Node().DestroyImmediately();
    }
}

TEST_F(DrawingTest, OutlineHasItsOwnColourWhateverTheSprites) {
    const Ref<Image> image = AddImage(canvas, {{16, 16}, {48, 48}});
    image->SetSprite(Frame());
    image->Node().AddComponent<Outline>()->EffectColor = {0, 1, 0, 1};
    // The sprite is red and blue, yet the outline is pure green. It reaches pixel 13, outside the
    // left edge at 16, but not pixel 10, and the image still covers it from 16 on.
    ExpectOnScreen({{10, 32, {}}, {13, 32, {0, 255, 0}}, {32, 50, {0, 255, 0}}, {17, 32, {255, 0, 0}}});
}

TEST_F(DrawingTest, ParticlesFlyFromTheirEmitter) {
    const Ref<ParticleEmitter> emitter =
        SceneObject::Create("Sparks", canvas->Object())->AddComponent<ParticleEmitter>();
    // With no area to spread over, the particles start from a single point in the middle of the
    // screen.
    emitter->GetTransform().sizeDelta = {};
    emitter->DirectionRange = {90, 90};
    emitter->SizeRange = {8, 8};
    emitter->SpeedRange = {40, 40};
    emitter->EndColor = Color::White();
    RunFor(1);
    // At 40 a second straight up, particles pass 20 above the middle after half a second. They are
    // 8 wide, so the column spans 28 to 36 and leaves 48 black, as is everything below the start.
    ExpectOnScreen({{32, 52, {255, 255, 255}}, {32, 20, {}}, {48, 52, {}}});
}

TEST_F(DrawingTest, CameraRendersItsLayersIntoATextureThatCanBeReadAndShown) {
    const Ref<Camera> camera = AddMainCamera();
    const auto texture = std::make_shared<RenderTexture>(16, 16);
    camera->BackgroundColor = kBlue;
    camera->CullingMask = {Layer::Default};
    camera->TargetTexture = texture;
    AddImage(AddCanvas(RenderMode::Camera), {{0, 0}, {32, 32}}, kRed);
    const Ref<Canvas> culled = AddCanvas(RenderMode::Camera);
    culled->Node().layer = Layer::UI;
    // White and as large as the screen, it would hide both colours probed below if the camera drew
    // its layer.
    AddImage(culled, kScreen);
    camera->Render();
    // The texture is a quarter of the screen's size each way, so the red square of 32 covers
    // texels 0 to 7. Row 12 shows the camera's background.
    Expect(texture->ReadPixels(), {{4, 4, {255, 0, 0}}, {4, 12, {0, 0, 255}}});

    canvas->Node().AddComponent<RawImage>()->SetTexture(texture);
    // Shown over the whole screen, each texel is 4 pixels wide: pixel 16 falls on texel 4 and
    // pixel 48 on texel 12, the same two points as above.
    ExpectOnScreen({{16, 16, {255, 0, 0}}, {16, 48, {0, 0, 255}}});
}

}  // namespace
}  // namespace tarnwick

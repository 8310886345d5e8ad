#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <webp/encode.h>
#include <zlib.h>

#include <atomic>
#include <thread>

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

TEST(PixelsTest, ASpriteFromABundleReadsLittleMoreThanItsPicturesHeader) {
    // A PNG or WebP header lies at the file's start; a JPEG one may lie after segments of any length.
    for (const auto& [format, mostRead] : {std::pair{"png", std::size_t{1} << 10},
                                           {"webp", std::size_t{1} << 10},
                                           {"jpg", (std::size_t{1} << 10) + PictureFile::kHeaderBytes}}) {
        SCOPED_TRACE(format);
        const std::string bytes =
            Files::Read(TARNWICK_SOURCE_DIR "/tests/engine/render/pictures/red_over_blue." + std::string(format))
                .value() +
            std::string(2 * PictureFile::kHeaderBytes, '\0');
        std::size_t read = 0;
        AssetFile file{.Name = "red_over_blue",
                       .ReadAgain = [&] { return bytes; },
                       .ReadPart =
                           [&](std::size_t offset, std::size_t count) {
                               const std::string part = bytes.substr(offset, count);
                               read += part.size();
                               return part;
                           },
                       .Size = bytes.size()};
        const auto sprite = Sprite::Decode(std::move(file));
        EXPECT_EQ(sprite->Size(), (Vec2{16, 32}));
        EXPECT_LE(read, mostRead);
    }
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
        EXPECT_THROW(PictureFile(bytes.substr(0, bytes.size() / 2)).Check(), std::runtime_error);
        EXPECT_NO_THROW(PictureFile(bytes).Check());
        // The file's start is enough for its size, and too little of it has the whole read again.
        for (const std::size_t start : {bytes.size() - 1, std::size_t{6}}) {
            SCOPED_TRACE(start);
            int reads = 0;
            const PictureFile file(bytes.substr(0, start), [&] {
                ++reads;
                return bytes;
            });
            EXPECT_EQ(file.Width(), 16);
            EXPECT_EQ(file.Height(), 32);
            EXPECT_EQ(reads, start < 10 ? 1 : 0);
            EXPECT_EQ(file.Decode(), pixels);
        }

        // Smaller, but never below the scale asked for, and still the right way up.
        for (const float scale : {0.5F, 0.3F, 0.1F}) {
            const Pixels smaller = PictureFile(bytes).Decode(scale);
            EXPECT_GE(smaller.Width(), 16 * scale);
            EXPECT_LE(smaller.Width(), 16 * scale * 2);
            EXPECT_EQ(smaller.Height(), smaller.Width() * 2);
            EXPECT_GT(smaller.At(smaller.Width() / 2, 0).b, 200);
            EXPECT_GT(smaller.At(smaller.Width() / 2, smaller.Height() - 1).r, 200);
        }
        EXPECT_EQ(PictureFile(bytes).Decode(2).Width(), 16);
    }
}

TEST(PixelsTest, AHeaderThatDeclaresMorePixelsThanTheGameDrawsOrItsFileCanHoldIsRefusedBeforeTheyAreAllocated) {
    const auto bigEndian = [](std::string& bytes, std::size_t at, std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            bytes[at + byte] = static_cast<char>(value >> (8 * (size - 1 - byte)));
        }
    };
    /// The three files of 16 by 32 pixels, whose headers declare `side` pixels a side and are otherwise sound.
    const auto declaring = [&](std::uint32_t side) {
        const auto read = [](const std::string& format) {
            return Files::Read(TARNWICK_SOURCE_DIR "/tests/engine/render/pictures/red_over_blue." + format).value();
        };
        std::string png = read("png");
        bigEndian(png, 16, side, 4);
        bigEndian(png, 20, side, 4);
        bigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)),
                  4);
        std::string jpeg = read("jpg");
        const std::size_t frame = jpeg.find("\xFF\xC0");
        bigEndian(jpeg, frame + 5, side, 2);
        bigEndian(jpeg, frame + 7, side, 2);
        std::string webp = read("webp");
        for (const std::size_t at : {std::size_t{26}, std::size_t{28}}) {
            webp[at] = static_cast<char>(side & 0xFF);
            webp[at + 1] = static_cast<char>(side >> 8);
        }
        return std::array{png, jpeg, webp};
    };
    const auto refused = [](const char* why) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(why));
    };
    // A gigabyte of texels, however large the file: a PNG of 16383 a side that deflates a bit a pixel fits in 33 KB.
    for (const std::string& bytes : declaring(16383)) {
        EXPECT_THAT([&] { PictureFile{bytes}; }, refused("more than the game draws"));
        EXPECT_THAT([&] { PictureFile(bytes, [&] { return bytes; }); }, refused("more than the game draws"));
    }
    // 100 MB of texels, which a file of a few hundred bytes cannot hold. Where only the header has been read, and no
    // size is known, the memory that decoding them would take refuses them.
    for (const std::string& bytes : declaring(5000)) {
        EXPECT_THAT([&] { PictureFile{bytes}; }, refused("can hold"));
        EXPECT_THAT(
            [&] {
                PictureFile(
                    bytes, [&] { return bytes; }, bytes.size());
            },
            refused("can hold"));
        EXPECT_THAT([&] { PictureFile(bytes, [&] { return bytes; }); }, refused("more than a picture may"));
    }
    // Fewer, which decoding may take, but still more than the PNG file holds: the decoding refuses them instead.
    const std::string png = declaring(2000)[0];
    const PictureFile file(png, [&] { return png; });
    ASSERT_EQ(file.Width(), 2000);
    EXPECT_THAT([&] { file.Decode(); }, refused("can hold"));
    EXPECT_THAT([&] { file.StartDecoding(1).Finish(); }, refused("can hold"));
}

/// A lossless WebP file of noise over stripes, with alpha that varies, as large panels are stored.
std::string NoisyLosslessWebp(int width, int height) {
    Pixels pixels(width, height);
    std::uint32_t noise = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525 + 1013904223;
            const auto stripe = static_cast<std::uint8_t>(y / 10 % 2 == 0 ? 40 : 200);
            pixels.At(x, y) = {stripe, static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(x),
                               static_cast<std::uint8_t>(noise >> 16 | 1)};
        }
    }
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels.Data().data()), width,
                                                    height, width * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

TEST(PixelsTest, DecodingInStepsGivesTheVeryPixelsOfDecodingAtOnce) {
    // A JPEG file is read a band of rows at a time, at the reader's own scaling factors, and a WebP file a run of its
    // bytes at a time; a PNG file in one step.
    const auto read = [](const std::string& name) {
        return Files::Read(TARNWICK_SOURCE_DIR "/tests/engine/render/pictures/" + name).value();
    };
    struct Case {
        std::string name;
        std::string bytes;
        int stepsWhole;
        int stepsShrunk;
    };
    for (const Case& picture : {Case{"stripes_and_noise.jpg", read("stripes_and_noise.jpg"), 3, 1},
                                Case{"red_over_blue.jpg", read("red_over_blue.jpg"), 1, 1},
                                Case{"red_over_blue.png", read("red_over_blue.png"), 1, 1},
                                Case{"red_over_blue.webp", read("red_over_blue.webp"), 1, 1},
                                Case{"noise lossless", NoisyLosslessWebp(600, 260), 3, 3}}) {
        SCOPED_TRACE(picture.name);
        const PictureFile file(picture.bytes);
        for (const float scale : {1.0F, 0.5F, 0.3F, 0.1F}) {
            SCOPED_TRACE(scale);
            PictureFile::Decoding decoding = file.StartDecoding(scale);
            int steps = 1;
            while (!decoding.Step()) {
                ++steps;
            }
            EXPECT_EQ(steps, scale == 1 ? picture.stepsWhole : picture.stepsShrunk);
            EXPECT_EQ(decoding.Finish(), file.Decode(scale));
        }
        const std::string cut = picture.bytes.substr(0, picture.bytes.size() / 2);
        EXPECT_THROW(PictureFile(cut).StartDecoding().Finish(), std::runtime_error);
    }
}

TEST(PixelsTest, DecodingsShareTheMemoryThatTheyMayTakeAtOnceAndEachFindsRoomAtLast) {
    // A lossless WebP decoder builds the whole picture before it converts it: 32 MB each, where those in steps may
    // take 48 MB together.
    Pixels plain(2000, 2000, {40, 90, 200, 255});
    std::uint32_t noise = 1;
    for (Color32& texel : plain.Row(0)) {
        noise = noise * 1664525 + 1013904223;
        texel = {static_cast<std::uint8_t>(noise >> 24), 0, 0, 255};
    }
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(plain.Data().data()), 2000,
                                                    2000, 2000 * 4, &encoded);
    const std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    const PictureFile file(bytes);
    const Pixels whole = file.Decode();
    EXPECT_EQ(file.DecodingBytes(), std::size_t{32'000'000});
    EXPECT_GT(file.DecodingBytes(0.5F), file.DecodingBytes()) << "the first halving is made beside the picture";

    const auto stepsToFinish = [](PictureFile::Decoding& decoding) {
        int steps = 1;
        while (!decoding.Step()) {
            ++steps;
        }
        return steps;
    };
    PictureFile::Decoding alone = file.StartDecoding();
    const int steps = stepsToFinish(alone);
    ASSERT_GT(steps, 20);
    EXPECT_EQ(alone.Finish(), whole);

    PictureFile::Decoding first = file.StartDecoding();
    PictureFile::Decoding second = file.StartDecoding();
    EXPECT_FALSE(first.Step());
    for (int step = 0; step < 20; ++step) {
        EXPECT_FALSE(second.Step());
    }
    EXPECT_EQ(first.Finish(), whole);
    EXPECT_EQ(stepsToFinish(second), steps) << "the second waited for the first, and decoded nothing meanwhile";
    EXPECT_EQ(second.Finish(), whole);
    // Needed now, a decoding takes its room as one at once does, while another in steps holds its own.
    PictureFile::Decoding third = file.StartDecoding();
    EXPECT_FALSE(third.Step());
    PictureFile::Decoding fourth = file.StartDecoding();
    EXPECT_EQ(fourth.Finish(), whole);
    EXPECT_EQ(third.Finish(), whole);

    // A decoding at once on another thread waits for room, and none is left waiting.
    PictureFile::Decoding holding = file.StartDecoding();
    EXPECT_FALSE(holding.Step());
    std::vector<std::jthread> threads;
    std::atomic<int> decoded = 0;
    for (int thread = 0; thread < 3; ++thread) {
        threads.emplace_back([&] { decoded += file.Decode() == whole ? 1 : 0; });
    }
    threads.clear();
    EXPECT_EQ(decoded, 3);
    EXPECT_EQ(holding.Finish(), whole);
}

TEST(PixelsTest, HalvingWeighsTexelsByTheirAlphaAndKeepsTheLastOddRowAndColumn) {
    Pixels picture(3, 3, {0, 0, 0, 0});
    picture.At(0, 0) = {200, 0, 0, 255};
    picture.At(2, 2) = {0, 90, 0, 128};
    picture.At(2, 0) = {0, 0, 250, 255};
    const Pixels half = picture.Halved();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 2);
    EXPECT_EQ(half.At(0, 0), (Color32{200, 0, 0, 64}));
    EXPECT_EQ(half.At(1, 1), (Color32{0, 90, 0, 128}));
    EXPECT_EQ(half.At(1, 0), (Color32{0, 0, 250, 128}));
    EXPECT_EQ(half.At(0, 1), (Color32{}));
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

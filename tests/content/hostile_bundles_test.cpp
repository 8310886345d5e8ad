#include <sys/resource.h>
#include <webp/encode.h>
#include <zip.h>
#include <zlib.h>

#include <chrono>

#include <jpeglib.h>

#include "engine/platform/files.h"
#include "engine/render/picture_file.h"
#include "engine/scene/archive.h"
#include "engine/scene/bundle.h"
#include "support/bundle_file.h"
#include "support/game_test.h"
#include "support/one_bit_png.h"
#include "support/peak_memory.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

/// The largest square picture that the game takes whole, 128 MB of texels.
constexpr int kLargestSquare = 5792;

/// A lossless WebP file of the largest square, of one colour, which a chunk of no meaning brings to 28 KB.
std::string LosslessWebp() {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    config.method = 0;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = kLargestSquare;
    picture.height = kLargestSquare;
    WebPPictureAlloc(&picture);
    std::fill_n(picture.argb, static_cast<std::size_t>(kLargestSquare) * kLargestSquare, 0xFF336699U);
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    const std::string simple(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    const auto littleEndian = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int byte = 0; byte < bytes; ++byte) {
            text += static_cast<char>(value >> (8 * byte));
        }
        return text;
    };
    const std::string side = littleEndian(kLargestSquare - 1, 3);
    const std::string chunks = "VP8X" + littleEndian(10, 4) + std::string(4, '\0') + side + side + "PADS" +
                               littleEndian(28 << 10, 4) + std::string(28 << 10, '\0') + simple.substr(12);
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WEBP" + chunks;
}

/// A progressive JPEG file of the largest square, of three channels at full resolution each, whose reader keeps every
/// coefficient until the last scan.
std::string ProgressiveJpeg() {
    jpeg_compress_struct writer{};
    jpeg_error_mgr errors{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &bytes, &size);
    writer.image_width = kLargestSquare;
    writer.image_height = kLargestSquare;
    writer.input_components = 3;
    writer.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, 90, TRUE);
    for (int component = 0; component < 3; ++component) {
        writer.comp_info[component].h_samp_factor = 1;
        writer.comp_info[component].v_samp_factor = 1;
    }
    jpeg_simple_progression(&writer);
    jpeg_start_compress(&writer, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(kLargestSquare) * 3, 128);
    while (writer.next_scanline < writer.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&writer, rows, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

/// Every file below the folder with its bytes, symbolic links as their targets.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        contents[entry.path()] = entry.is_symlink()        ? fs::read_symlink(entry.path()).string()
                                 : entry.is_regular_file() ? Files::Read(entry.path()).value_or("")
                                                           : "";
    }
    return contents;
}

class HostileBundleTest : public GameTest {
protected:
    /// The shipped bundle's files, each changed by `change`; an empty text leaves a file out.
    static std::map<std::string, std::string> Shipped(
        const std::string& bundle, const std::function<std::string(const std::string&, std::string)>& change) {
        const Archive shipped(Bundle::StreamingFolder() / "bundle" / bundle, 0);
        std::map<std::string, std::string> files;
        for (const std::string& entry : shipped.Entries()) {
            if (std::string bytes = change(entry, shipped.Read(entry)); !bytes.empty()) {
                files[entry] = std::move(bytes);
            }
        }
        return files;
    }

    /// A deflated entry whose directory declares 3000 MB.
    static std::string Inflated(const std::map<std::string, std::string>& files) {
        TemporaryFolder folder;
        const fs::path path = folder.Path() / "bundle";
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : files) {
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(zip);
        std::string bytes = Files::Read(path).value();
        constexpr std::uint32_t kDeclared = 3000U << 20;
        for (const auto& [signature, offset] : {std::pair{std::string("PK\x03\x04", 4), 22}, {"PK\x01\x02", 24}}) {
            for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
                for (int byte = 0; byte < 4; ++byte) {
                    bytes[at + offset + byte] = static_cast<char>(kDeclared >> (8 * byte));
                }
            }
        }
        return bytes;
    }

    TemporaryFolder outside;
    TemporaryFolder screenshots;
};

TEST_F(HostileBundleTest, ABundleInTheDataFolderThatCannotBeUsedIsToldOfAndTheShippedCopyTakesItsPlace) {
    const std::string landing = "included/landingmenu_scene";
    const std::string staticData = "included/staticdata_assets";
    // Loaded only at Play.
    const std::string map = "included/sagamap_scene";
    const auto unchanged = [](const std::string&, std::string bytes) { return bytes; };
    const auto garbled = [&](const std::string& bundle, const std::string& file, const std::string& bytes) {
        return [=](const fs::path& path) {
            WriteBundleFile(path / "bundle" / bundle,
                            Shipped(bundle, [&](const std::string& entry, std::string shipped) {
                                return entry == file ? bytes : shipped;
                            }));
        };
    };
    // A picture of the map's case nodes, cut to half its bytes, in place of the shipped one: its header reads.
    const auto cutBadge = [&](const std::string& ending, const std::function<std::string(std::string)>& convert) {
        return [=](const fs::path& path) {
            std::string whole;
            std::map<std::string, std::string> files = Shipped(map, [&](const std::string& entry, std::string bytes) {
                if (entry != "badge_open.webp") {
                    return bytes;
                }
                whole = convert(std::move(bytes));
                return std::string();
            });
            files["badge_open" + ending] = whole.substr(0, whole.size() / 2);
            WriteBundleFile(path / "bundle" / map, files);
        };
    };
    const auto asPng = [](std::string webp) { return PictureFile(std::move(webp)).Decode().EncodePng(); };
    const auto asJpeg = [](const std::string&) {
        return Files::Read(TARNWICK_SOURCE_DIR "/tests/engine/render/pictures/stripes_and_noise.jpg").value();
    };
    const auto asIs = [](std::string webp) { return webp; };
    // Each is told of unless it is whole: a directory that declares too much, with sound bytes, is read as it is.
    const std::tuple<const char*, std::string, std::function<void(const fs::path&)>> cases[] = {
        {"of no bytes", landing, [&](const fs::path& path) { Files::Write(path / "bundle" / landing, ""); }},
        {"of garbage", landing,
         [&](const fs::path& path) { Files::Write(path / "bundle" / landing, std::string(4096, '\x17')); }},
        {"without entries", landing,
         [&](const fs::path& path) {
             // The end of a central directory that lists nothing.
             Files::Write(path / "bundle" / landing, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
         }},
        {"whose scene is no object", landing, garbled(landing, "LandingMenu.scene.json", "[1,2,3]")},
        {"whose static data is nested too deep", staticData,
         garbled(staticData, "Text.json", std::string(200, '[') + std::string(200, ']'))},
        {"whose scene has a field of no component", map,
         garbled(map, "SagaMap.scene.json", R"({"name": "SagaMap", "SagaMapContextView": {"Bogus": 1}})")},
        {"that declares 3000 MB", landing,
         [&](const fs::path& path) { Files::Write(path / "bundle" / landing, Inflated(Shipped(landing, unchanged))); }},
        {"whose PNG picture is cut short", map, cutBadge(".png", asPng)},
        {"whose WebP picture is cut short", map, cutBadge(".webp", asIs)},
        {"whose JPEG picture is cut short", map, cutBadge(".jpg", asJpeg)},
        {"behind a link out of the folder", landing,
         [&](const fs::path& path) {
             Files::Write(outside.Path() / "landing", "garbage");
             fs::create_symlink(outside.Path() / "landing", path / "bundle" / landing);
         }},
    };
    for (const auto& [what, bundle, write] : cases) {
        const bool isWhole = std::string_view(what) == "that declares 3000 MB";
        SCOPED_TRACE(what);
        fs::remove_all(dataFolder.Path() / "bundle");
        fs::create_directories(dataFolder.Path() / "bundle" / "included");
        write(dataFolder.Path());
        const auto outsideBefore = Contents(outside.Path());
        const std::size_t memoryBefore = PeakMemory();
        const auto start = std::chrono::steady_clock::now();

        Start();
        if (!isWhole) {
            game->Logs().Expect(fmt::format("{} of storageId=[persistent] cannot be used", bundle));
        }
        if (std::string_view(what).ends_with("cut short")) {
            game->Logs().Expect("badge_open.");
        }
        WaitForLandingMenu();
        if (bundle == map) {
            CompleteTutorial();
            game->Tap("LandingMenu/**/Play");
            game->Aim("Nodes/**/Unlocked");
            // Only a frame that is drawn decodes the pictures that it shows.
            game->Screenshot(screenshots.Path() / "map.png");
        }
        game->Logs().CheckExpectations();
        // Generous for the sanitizers' builds: the game without such a bundle takes less than a second.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_LT(PeakMemory() - memoryBefore, std::size_t{300} << 20);
        EXPECT_EQ(Contents(outside.Path()), outsideBefore);
    }
}

TEST_F(HostileBundleTest, APictureWhoseHeaderDeclaresMoreThanTheGameDrawsIsToldOfAndTheMapStillOpens) {
    const std::string map = "included/sagamap_scene";
    // A PNG of 40 KB whose header declares 16384 pixels a side, a gigabyte of texels; its data ends long before.
    std::string deflated(40 << 10, '\0');
    uLongf deflatedSize = deflated.size();
    const std::string rows(40 << 20, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize,
                       reinterpret_cast<const Bytef*>(rows.data()), rows.size()),
              Z_OK);
    deflated.resize(deflatedSize);
    const std::string png = "\x89PNG\r\n\x1a\n" +
                            PngChunk("IHDR", std::string("\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 13)) +
                            PngChunk("IDAT", deflated) + PngChunk("IEND", "");
    ASSERT_GT(png.size(), std::size_t{33} << 10);
    // The shipped bundles are found through a running game.
    Start();
    std::map<std::string, std::string> files =
        Shipped(map, [](const std::string& entry, std::string bytes) { return entry == "kite.webp" ? "" : bytes; });
    files["kite.png"] = png;
    fs::create_directories(dataFolder.Path() / "bundle" / "included");
    WriteBundleFile(dataFolder.Path() / "bundle" / map, files);
    const std::size_t memoryBefore = PeakMemory();

    Start();
    game->Logs().Expect(fmt::format("{} of storageId=[persistent] cannot be used", map));
    game->Logs().Expect("kite.png");
    WaitForLandingMenu();
    CompleteTutorial();
    game->Tap("LandingMenu/**/Play");
    game->Aim("Nodes/**/Unlocked");
    game->Logs().CheckExpectations();
    EXPECT_LT(PeakMemory() - memoryBefore, std::size_t{300} << 20);
}

/// The same on each shape of screen that the game is played on: the larger the screen, the more detail pictures are
/// decoded at.
class ShapedHostileBundleTest : public HostileBundleTest, public testing::WithParamInterface<Vec2> {
protected:
    ShapedHostileBundleTest() { screenSize = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedHostileBundleTest,
                         testing::Values(Vec2{1280, 720}, Vec2{2048, 1536}, Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

TEST_P(ShapedHostileBundleTest, SmallPicturesThatDecodeLargeKeepTheGameUnder300MbAndTheMapOpens) {
    const std::string map = "included/sagamap_scene";
    const std::size_t mostMemory = std::size_t{300} << 20;
    // The shipped bundles are found through a running game.
    Start();
    const std::map<std::string, std::string> shipped =
        Shipped(map, [](const std::string&, std::string bytes) { return bytes; });
    const std::string png = OneBitPng(kLargestSquare);
    // Just within what one picture may take to decode.
    const std::string smallerPng = OneBitPng(3000);
    const std::string webp = LosslessWebp();
    const std::string jpeg = ProgressiveJpeg();
    ASSERT_LT(png.size(), std::size_t{8} << 10);
    ASSERT_LT(webp.size(), std::size_t{30} << 10);
    ASSERT_LT(jpeg.size(), std::size_t{1} << 20);
    /// The shipped bundle with each picture that `picks` names in place of its own.
    const auto replaced = [&](const std::function<std::string(std::string_view name)>& picks,
                              const std::string& ending) {
        std::map<std::string, std::string> files;
        for (const auto& [entry, bytes] : shipped) {
            const std::string name = entry.substr(0, entry.find('.'));
            if (entry.ends_with(".webp") && !picks(name).empty()) {
                files[name + ending] = picks(name);
            } else {
                files[entry] = bytes;
            }
        }
        return files;
    };
    // Each decodes to 128 MB, and is told of with what its decoder would keep beside, as its header tells: the whole
    // picture again for a lossless WebP file, two bytes a coefficient for a JPEG file read in several scans, a first
    // halving where it is drawn at half or less. The shipped copy takes its place.
    const struct {
        const char* what;
        std::map<std::string, std::string> files;
        const char* picture;
        const char* told;
    } cases[] = {
        {"as shipped", shipped, nullptr, nullptr},
        {"with a lossless WebP file of 5792x5792",
         replaced([&](std::string_view name) { return name == "bandstand" ? webp : ""; }, ".webp"), "bandstand.webp in",
         "whose decoding takes 287 MB"},
        {"with a progressive JPEG file of 5792x5792",
         replaced([&](std::string_view name) { return name == "bandstand" ? jpeg : ""; }, ".jpg"), "bandstand.jpg in",
         "whose decoding takes 319 MB"},
        {"with eleven one-bit PNG files of 5792x5792", replaced([&](std::string_view) { return png; }, ".png"),
         ".png in", "whose decoding takes 159 MB"},
        {"with eleven one-bit PNG files of 3000x3000", replaced([&](std::string_view) { return smallerPng; }, ".png"),
         nullptr, nullptr},
    };
    for (const auto& [what, files, picture, told] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dataFolder.Path() / "bundle");
        fs::create_directories(dataFolder.Path() / "bundle" / "included");
        WriteBundleFile(dataFolder.Path() / "bundle" / map, files);
        // The peak is the whole game's, from its start, but not that of making the pictures or of the game before.
        game.reset();
        ASSERT_TRUE(ForgetPeakMemory());
        Start();
        if (told) {
            game->Logs().Expect(fmt::format("{} of storageId=[persistent] cannot be used", map));
            game->Logs().Expect(picture);
            game->Logs().Expect(told);
        }
        WaitForLandingMenu();
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        game->Aim("Nodes/**/Unlocked");
        // Only a frame that is drawn decodes the pictures that it shows.
        game->Screenshot(outside.Path() / "map.png");
        game->Step();
        game->Screenshot(outside.Path() / "map.png");
        game->Logs().CheckExpectations();
        const std::size_t peak = PeakResidentMemory();
        RecordProperty(what, std::to_string(peak >> 20) + " MB");
        if (kPeakIsTheGames) {
            EXPECT_LT(peak, mostMemory);
        }
    }
}

}  // namespace
}  // namespace tarnwick

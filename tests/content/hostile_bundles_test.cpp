#include <sys/resource.h>
#include <zip.h>
#include <zlib.h>

#include <chrono>

#include "engine/platform/files.h"
#include "engine/scene/archive.h"
#include "engine/scene/bundle.h"
#include "support/bundle_file.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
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
        WaitForLandingMenu();
        if (bundle == map) {
            CompleteTutorial();
            game->Tap("LandingMenu/**/Play");
            game->Aim("Nodes/**/Unlocked");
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
    const auto chunk = [](std::string_view type, const std::string& data) {
        const auto bigEndian = [](std::uint32_t value) {
            return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 8), static_cast<char>(value)};
        };
        const std::string typed = std::string(type) + data;
        return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
               bigEndian(static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    };
    std::string deflated(40 << 10, '\0');
    uLongf deflatedSize = deflated.size();
    const std::string rows(40 << 20, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize,
                       reinterpret_cast<const Bytef*>(rows.data()), rows.size()),
              Z_OK);
    deflated.resize(deflatedSize);
    const std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", std::string("\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 13)) +
                            chunk("IDAT", deflated) + chunk("IEND", "");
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

}  // namespace
}  // namespace tarnwick

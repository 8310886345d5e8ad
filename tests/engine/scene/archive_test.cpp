#include "engine/scene/archive.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <vector>

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

/// The most memory that the process has held at once, in bytes.
std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

TEST(ArchiveTest, AnEntryThatDeclaresMoreThanItsBytesCanHoldIsReadAsLargeAsItIs) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "bundle";
    const std::string text(2000, 'x');
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(zip, "Scene.json", zip_source_buffer(zip, text.data(), text.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    const std::string sound = Files::Read(path).value();

    // 3000 MB, in the local header and the central directory alike: the size alone, or the stored size as well.
    struct Offsets {
        int local;
        int central;
    };
    constexpr Offsets kSize{22, 24};
    constexpr Offsets kStoredSize{18, 20};
    for (const std::vector<Offsets>& forged : {std::vector{kSize}, std::vector{kSize, kStoredSize}}) {
        SCOPED_TRACE(forged.size());
        std::string bytes = sound;
        constexpr std::uint32_t kDeclared = 3000U << 20;
        for (const Offsets& offsets : forged) {
            for (const auto& [signature, offset] :
                 {std::pair{std::string("PK\x03\x04", 4), offsets.local}, {"PK\x01\x02", offsets.central}}) {
                const std::size_t at = bytes.find(signature) + offset;
                for (int byte = 0; byte < 4; ++byte) {
                    bytes[at + byte] = static_cast<char>(kDeclared >> (8 * byte));
                }
            }
        }
        Files::Write(path, bytes);

        const Archive archive(path, 0);
        EXPECT_EQ(archive.SizeOf("Scene.json"), kDeclared);
        const std::size_t before = PeakMemory();
        // The library may take the entry for damaged once it ends early; either way it is no larger than it is.
        try {
            EXPECT_EQ(archive.Read("Scene.json"), text);
        } catch (const std::runtime_error&) {
        }
        EXPECT_LT(PeakMemory() - before, std::size_t{100} << 20);
    }
}

}  // namespace
}  // namespace tarnwick

/*
 * Draws one small scene repeatedly and checks both the pixels and the program files left on disk
 * between draws. The fixture points XDG_CACHE_HOME at a temporary folder before a test body runs,
 * so the first Draw of a test compiles and the later ones meet whatever the files then hold. Tests
 * alter those files or the environment between draws, and the picture must come out the same.
 */
#include "engine/render/program_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDamage = "not a program";

class ProgramCacheTest : public EngineTest {
protected:
    // Members are built before this body runs, so the folder already has a path. The final 1
    // replaces a value the variable may already have.
    ProgramCacheTest() { setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1); }
    ~ProgramCacheTest() override { unsetenv("XDG_CACHE_HOME"); }

    /// A tinted half over a plain one, so that every attribute of the programs counts.
    static Pixels Draw() {
        const auto picture = std::make_shared<Texture>(Pixels(2, 2, {200, 120, 40, 255}));
        DrawList list;
        list.Reset(8, 8);
        list.AddQuad(picture, Rect::FromSize({}, {8, 8}));
        // Covers x from 4 to 8 over the first quad, at half alpha, so the result also depends on
        // blending.
        list.AddQuad(picture, Rect::FromSize({4, 0}, {4, 8}), DrawList::kWholeTexture, {0.5F, 1, 0.25F, 0.5F});
        Batcher batcher;
        return batcher.DrawToPixels(list);
    }

    // Iterating a folder that does not exist throws, so call this only after a Draw that has kept
    // something.
    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(ProgramCache::DefaultFolder())) {
            files.push_back(entry.path());
        }
        return files;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TemporaryFolder cache;
    std::unique_ptr<Window> window = Window::Offscreen();
};

TEST_F(ProgramCacheTest, KeptProgramsDrawAsCompiledOnes) {
    ASSERT_EQ(ProgramCache::DefaultFolder(), cache.Path() / "tarnwick/programs");
    const Pixels compiled = Draw();
    const std::vector<fs::path> kept = Kept();
    // The plain and the tinted program, whichever the picture needed.
    ASSERT_EQ(kept.size(), 2);
    const std::string before = Read(kept.front());

    EXPECT_EQ(Draw(), compiled);
    EXPECT_EQ(Kept(), kept);
    // Equal bytes show that the second draw left the kept program's contents as they were.
    EXPECT_EQ(Read(kept.front()), before);
}

TEST_F(ProgramCacheTest, DamagedProgramIsCompiledAgainAndReplaced) {
    const Pixels compiled = Draw();
    for (const fs::path& path : Kept()) {
        // Truncating first leaves nothing of the old program behind the damage text.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kDamage;
    }
    EXPECT_EQ(Draw(), compiled);
    for (const fs::path& path : Kept()) {
        EXPECT_NE(Read(path), kDamage) << path;
    }
}

TEST_F(ProgramCacheTest, ProgramKeptForOtherSourcesIsNotTaken) {
    const Pixels compiled = Draw();
    const std::vector<fs::path> kept = Kept();
    ASSERT_EQ(kept.size(), 2);
    const std::string first = Read(kept[0]);
    const std::string second = Read(kept[1]);
    // Each file now holds a whole program that the driver would link, for the other one's sources.
    std::ofstream(kept[0], std::ios::binary | std::ios::trunc) << second;
    std::ofstream(kept[1], std::ios::binary | std::ios::trunc) << first;

    EXPECT_EQ(Draw(), compiled);
    // The swapped files must return to their own first contents, which relies on compiling the
    // same sources again giving the same bytes.
    EXPECT_EQ(Read(kept[0]), first);
    EXPECT_EQ(Read(kept[1]), second);
}

TEST_F(ProgramCacheTest, WithoutAFolderNothingIsKept) {
    unsetenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Copied because the pointer from getenv may not outlive the change to the environment below.
    const std::string savedHome = home != nullptr ? home : "";
    unsetenv("HOME");
    EXPECT_TRUE(ProgramCache::DefaultFolder().empty());
    EXPECT_FALSE(Draw().Empty());
    // A HOME that was unset at the start stays unset, rather than becoming an empty string.
    if (home != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    }
    EXPECT_FALSE(fs::exists(cache.Path() / "tarnwick"));
}

}  // namespace
}  // namespace tarnwick

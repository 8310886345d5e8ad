#include <thread>

#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/platform/files.h"
#include "engine/scene/archive.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"
#include "support/one_bit_png.h"
#include "support/peak_memory.h"
#include "window/process.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// The game's real program in a real window, on a virtual display of that size, as a player has it.
class PictureMemoryTest : public testing::TestWithParam<const char*> {
protected:
    /// The most memory that the program has held, once it has shown the map for a while.
    std::size_t PeakOnTheMap() const {
        const std::string shape = GetParam();
        const VirtualDisplay display(shape);
        const int width = std::stoi(shape);
        const int height = std::stoi(shape.substr(shape.find('x') + 1));
        Process game(
            fmt::format("env SDL_AUDIODRIVER=none SDL_VIDEODRIVER=x11 '{}/bin/tarnwick' --window {} "
                        "--data-dir '{}' --verbose",
                        TARNWICK_BINARY_DIR, shape, folder.Path().string()));
        // Play sits in the middle, a sixth of the screen above its bottom edge. Until the menu has arrived a click does
        // nothing, so the mouse clicks there again and again; the test gives up after a while.
        const std::jthread clicking([&](const std::stop_token& stop) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
            while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
                Process(fmt::format("xdotool mousemove {} {} click 1", width / 2, height - height / 6)).ExitCode();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            game.Terminate();
        });
        std::string line;
        while (!(line = game.ReadLine()).empty() && line.find("Loading scene: SagaMap") == std::string::npos) {
        }
        EXPECT_THAT(line, testing::HasSubstr("SagaMap"));
        // Its pictures are decoded over the frames that follow.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        const std::string status = Files::Read(fmt::format("/proc/{}/status", game.Id())).value_or("");
        const std::size_t at = status.find("VmHWM:");
        EXPECT_NE(at, std::string::npos) << "the game has ended";
        game.Terminate();
        return at == std::string::npos ? 0 : std::stoul(status.substr(at + 6)) << 10;
    }

    /// Saves the tutorial as completed, so that Play leads to the map.
    void CompleteTutorial() {
        GameDriver game(DriverOptions{.DataFolder = folder.Path()});
        game.Aim("LandingMenu/**/Play");
        tarnwick::CompleteTutorial(game);
    }

    TemporaryFolder folder;
};

INSTANTIATE_TEST_SUITE_P(Shapes, PictureMemoryTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

TEST_P(PictureMemoryTest, SmallPicturesThatDecodeLargeKeepTheGameUnder300MbInAWindow) {
    CompleteTutorial();
    // Each of the map's eleven pictures in place of its own, as a player's data folder may hold them.
    const Archive shipped(fs::path(TARNWICK_BINARY_DIR) / "assets/streaming/bundle/included/sagamap_scene", 0);
    const std::string png = OneBitPng(3000);
    std::map<std::string, std::string> files;
    for (const std::string& entry : shipped.Entries()) {
        if (entry.ends_with(".webp")) {
            files[entry.substr(0, entry.find('.')) + ".png"] = png;
        } else {
            files[entry] = shipped.Read(entry);
        }
    }
    ASSERT_EQ(std::ranges::count_if(files, [](const auto& file) { return file.first.ends_with(".png"); }), 11);
    WriteBundleFile(folder.Path() / "bundle/included/sagamap_scene", files);

    const std::size_t peak = PeakOnTheMap();
    RecordProperty("peak", std::to_string(peak >> 20) + " MB");
    if (kPeakIsTheGames) {
        EXPECT_LT(peak, std::size_t{300} << 20) << (peak >> 20) << " MB";
    }
}

}  // namespace
}  // namespace tarnwick

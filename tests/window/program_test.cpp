#include <thread>

#include "support/engine_test.h"
#include "window/process.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kProgram = TARNWICK_BINARY_DIR "/bin/tarnwick";

/// Starts the game's real program.
class ProgramTest : public testing::Test {
protected:
    std::string Command(const std::string& program = kProgram) const {
        return fmt::format("'{}' --window 400x300 --data-dir '{}/data'", program, folder.Path().string());
    }

    /// Without a display, so that the reason goes to the error stream alone.
    static void ExpectRefusal(const std::string& command, const std::string& reason) {
        Process program("timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY " + command);
        const std::string output = program.ReadAll();
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_EQ(program.ExitCode(), 1) << command;
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, AnswersQuestionsAndRejectsBadOptionsWithoutStarting) {
    const std::tuple<const char*, const char*, bool> cases[] = {{"--help", "--data-dir DIR", true},
                                                                {"--version", "Tarnwick 1.", true},
                                                                {"--window 800", "--window", false},
                                                                {"--window 0x600", "--window", false},
                                                                {"--cheat", "--cheat", false}};
    for (const auto& [options, answer, succeeds] : cases) {
        Process program(fmt::format("timeout 60 '{}' {}", kProgram, options));
        EXPECT_THAT(program.ReadAll(), HasSubstr(answer));
        EXPECT_EQ(program.ExitCode() == 0, succeeds) << options;
    }
}

TEST_F(ProgramTest, PlayScriptGivesTheGamesHelpWithoutBuildingIt) {
    Process script(fmt::format("timeout 10 '{}/scripts/play' --window 800x600 --help", TARNWICK_SOURCE_DIR));
    Process program(fmt::format("timeout 60 '{}' --help", kProgram));
    EXPECT_EQ(script.ReadAll(), program.ReadAll());
    EXPECT_EQ(script.ExitCode(), 0);
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotRun) {
    const std::filesystem::path stray = folder.Path() / "bin/tarnwick";
    std::filesystem::create_directory(stray.parent_path());
    std::filesystem::copy_file(kProgram, stray);
    ExpectRefusal(Command(stray), "assets are missing");
    ExpectRefusal(fmt::format("'{}' --data-dir /dev/null/data", kProgram), "/dev/null/data");
    ExpectRefusal("env SDL_VIDEODRIVER=dummy " + Command(), "OpenGL");
    ExpectRefusal("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/dev/null " + Command(),
                  "display");
}

TEST_F(ProgramTest, KeepsASecondCopyOutAndEndsCleanlyWhenAskedToQuit) {
    const VirtualDisplay display;
    Process first("env SDL_AUDIODRIVER=none " + Command());
    ASSERT_EQ(Process("timeout 60 xdotool search --sync --name Tarnwick").ExitCode(), 0);
    ExpectRefusal(Command(), "already");

    // Started from a desktop, the second copy also says why in a window of its own, where the X server has the
    // fonts that SDL draws such a window with.
    Process second("timeout 60 " + Command());
    if (!Process("xlsfonts -fn '-*-*-medium-r-normal--*-120-*-*-*-*-*-*' 2>/dev/null").ReadAll().empty()) {
        // xdotool's search does not see SDL's message box, but xwininfo finds it by its title.
        Process box(
            "timeout 60 sh -c 'until xwininfo -name \"Tarnwick cannot start\" 2>/dev/null; do sleep 0.2; done' | "
            "sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
        std::string boxId = box.ReadLine();
        boxId.erase(boxId.find_last_not_of('\n') + 1);
        ASSERT_EQ(box.ExitCode(), 0);
        ASSERT_FALSE(boxId.empty());
        EXPECT_EQ(Process("timeout 60 xdotool key --window " + boxId + " Return").ExitCode(), 0);
    }
    EXPECT_THAT(second.ReadAll(), HasSubstr("already"));
    EXPECT_EQ(second.ExitCode(), 1);

    first.Terminate();
    EXPECT_EQ(first.ExitCode(), 0);
}

TEST_F(ProgramTest, FillsAScreenThatNoWindowManagerLooksAfterAndTakesAClickOnPlay) {
    // Xvfb alone has no window manager to grant a request to fill the screen.
    const VirtualDisplay display("1920x1200");
    Process game("timeout 60 env SDL_AUDIODRIVER=none " + Command() + " --fullscreen --verbose");
    Process geometry("timeout 60 xdotool search --sync --name Tarnwick getwindowgeometry --shell");
    EXPECT_THAT(geometry.ReadAll(),
                AllOf(HasSubstr("X=0\n"), HasSubstr("Y=0\n"), HasSubstr("WIDTH=1920\n"), HasSubstr("HEIGHT=1200\n")));

    // Play sits in the middle, a sixth of the screen above its bottom edge. Until the menu has arrived a click does
    // nothing, so the mouse clicks there again and again.
    const std::jthread clicking([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Process("xdotool mousemove 960 1002 click 1").ExitCode();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    // A first launch leads into the tutorial.
    std::string line;
    while (!(line = game.ReadLine()).empty() && line.find("Loading scene: Onboarding") == std::string::npos) {
    }
    EXPECT_THAT(line, HasSubstr("Onboarding"));
    game.Terminate();
    EXPECT_EQ(game.ExitCode(), 0);
}

}  // namespace
}  // namespace tarnwick

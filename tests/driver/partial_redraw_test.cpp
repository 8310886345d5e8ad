#include <fmt/format.h>

#include <sstream>

#include "driver/commands/commands.h"
#include "engine/render/draw_list.h"
#include "engine/render/redraw.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

/// While it watches, draws each frame both into the kept picture of the screen, where only what changed is drawn
/// again, and afresh, and compares the two pixel for pixel.
class RedrawWatch : public Tracked {
public:
    RedrawWatch() { Engine::On(FramePhase::Render).Add(this, &RedrawWatch::Compare); }

    bool watching = false;
    int frames = 0;
    /// Frames that drew again some of the screen, but not most of it.
    int partialFrames = 0;
    std::vector<std::string> differences;

private:
    void Compare() {
        if (!watching) {
            return;
        }
        Renderer& renderer = Engine::Get<Renderer>();
        DrawList list;
        Renderer::Compose(list);
        const Pixels redrawn = renderer.Redraw(list);
        const double share = renderer.RedrawnShare();
        const Pixels whole = renderer.Rasterize(list);
        ++frames;
        partialFrames += share > 0 && share < redraw::kMostPartialShare ? 1 : 0;
        if (redrawn == whole || differences.size() >= 3) {
            return;
        }
        int count = 0;
        std::string first;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                if (redrawn.At(x, y) != whole.At(x, y) && count++ == 0) {
                    const Color32 seen = redrawn.At(x, y);
                    const Color32 wanted = whole.At(x, y);
                    first = fmt::format("({}, {}) is {} {} {} {} and should be {} {} {} {}", x, y, seen.r, seen.g,
                                        seen.b, seen.a, wanted.r, wanted.g, wanted.b, wanted.a);
                }
            }
        }
        differences.push_back(
            fmt::format("frame {}: {} pixels differ, first {}", Engine::Time().frameCount, count, first));
    }
};

class PartialRedrawTest : public GameTest {
protected:
    PartialRedrawTest() {
        StartAtLandingMenu();
        watch.emplace();
    }

    /// Plays script lines, whose includes are those of the play-throughs.
    void Play(const std::string& lines) {
        std::istringstream text(lines);
        for (const ScriptStep& step : ParseScript(text, TARNWICK_SOURCE_DIR "/tests/playthroughs/redraw.play")) {
            AllCommands().Run(*game, step);
        }
    }

    /// Plays the lines with every frame compared.
    void Watch(const std::string& lines) {
        watch->watching = true;
        Play(lines);
        watch->watching = false;
    }

    /// Every frame watched looked the same both ways, and most drew only a part of the screen.
    void ExpectSameFrames(int fewestPartial) {
        EXPECT_THAT(watch->differences, testing::IsEmpty());
        EXPECT_GE(watch->partialFrames, fewestPartial) << "of " << watch->frames << " frames";
    }

    /// Made once the game runs, whose frames it watches.
    std::optional<RedrawWatch> watch;
};

TEST_F(PartialRedrawTest, ACrimeSceneLooksTheSameWithItsFlightsHintsAndMisses) {
    Play("include steps/reach_first_crime_scene.play\ntap SceneCard/**/Play\ninclude steps/start_game.play");
    Watch(
        "wait 0.5\nfind glove\nwait 0.6\ntap-if Popups/Shown/**/Buttons/*\nfind\nwait 0.4\ntap Hints/Hint\nwait 1\n"
        "miss 1\nwait 0.5");
    ExpectSameFrames(20);
}

TEST_F(PartialRedrawTest, TheMapLooksTheSameAsItIsDraggedAndZoomed) {
    Play("complete-tutorial\ntap LandingMenu/**/Play\nwait-tappable Nodes/**/Unlocked");
    Watch("wait 1\ndrag 80% 60% 30% 50% 0.6\nwait 0.5\nwheel 50% 50% 2\nwait 0.3");
    ExpectSameFrames(10);
}

TEST_F(PartialRedrawTest, ADialogLooksTheSameAsItsLineTypesOut) {
    Play("include steps/open_first_case.play\nwait-for Dialog/Skip");
    Watch("wait 2\ntap-at 50% 80%\nwait 1.5");
    ExpectSameFrames(20);
}

}  // namespace
}  // namespace tarnwick

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>

#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/redraw.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "investigation/case_screen/main_menu_section.h"
#include "support/game_test.h"
#include "ui_kit/popups/popup_layer.h"
#include "ui_kit/popups/popup_signals.h"
#include "window/process.h"

namespace tarnwick {
namespace {

/// While it watches, draws each frame both into the kept picture of the screen, where only what changed is drawn
/// again, and afresh, and compares the two pixel for pixel.
class RedrawWatch : public Tracked {
public:
    RedrawWatch() { Engine::On(FramePhase::Render).Add(this, &RedrawWatch::Compare); }

    bool watching = false;
    /// Whether the window, which keeps its picture, is compared too, once the frame has been shown in it.
    bool inWindow = false;
    int frames = 0;
    /// Frames that drew again some of the screen, but not most of it.
    int partialFrames = 0;
    std::vector<std::string> differences;

private:
    void Compare() {
        if (!watching || _drawingWhole) {
            return;
        }
        Renderer& renderer = Engine::Get<Renderer>();
        DrawList list;
        Renderer::Compose(list);
        const Pixels redrawn = inWindow ? WindowPixels(list) : renderer.Redraw(list);
        const double share = renderer.RedrawnShare();
        const Pixels whole = inWindow ? WindowDrawnWhole(list) : renderer.Rasterize(list);
        // A software rasteriser fills the pixels along a region's edge, where it is clipped, by other code than the
        // rest, which on some processors rounds a blended layer the other way: a level of difference is rounding, and
        // anything more is a fault.
        const auto differ = [](Color32 one, Color32 other) {
            const auto apart = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) > 1; };
            return apart(one.r, other.r) || apart(one.g, other.g) || apart(one.b, other.b) || apart(one.a, other.a);
        };
        ++frames;
        partialFrames += share > 0 && share < redraw::kMostPartialShare ? 1 : 0;
        if (redrawn == whole || differences.size() >= 3) {
            return;
        }
        int count = 0;
        std::string first;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                if (differ(redrawn.At(x, y), whole.At(x, y)) && count++ == 0) {
                    const Color32 seen = redrawn.At(x, y);
                    const Color32 wanted = whole.At(x, y);
                    first = fmt::format("({}, {}) is {} {} {} {} and should be {} {} {} {}", x, y, seen.r, seen.g,
                                        seen.b, seen.a, wanted.r, wanted.g, wanted.b, wanted.a);
                }
            }
        }
        if (count > 0) {
            differences.push_back(
                fmt::format("frame {}: {} pixels differ, first {}", Engine::Time().frameCount, count, first));
        }
    }

    /// The window's picture has a format of its own, into which a software rasteriser may blend a layer rounded the
    /// other way: what the window shows is compared with the same frame drawn whole into it, as after it was uncovered.
    Pixels WindowDrawnWhole(const DrawList& list) {
        Engine::Get<Renderer>().Invalidate();
        _drawingWhole = true;
        Engine::On(FramePhase::Render).Dispatch();
        _drawingWhole = false;
        return WindowPixels(list);
    }

    bool _drawingWhole = false;

    /// What the window shows, as large as the list.
    static Pixels WindowPixels(const DrawList& list) {
        Pixels pixels(list.Width(), list.Height());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, list.Width(), list.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
        for (Color32& pixel : pixels.Data()) {
            pixel.a = 255;
        }
        return pixels;
    }
};

class PartialRedrawTest : public GameTest {
protected:
    PartialRedrawTest() {
        StartAtLandingMenu();
        watch.emplace();
    }

    /// In a window that keeps its picture from frame to frame, so that each frame is drawn into it only where it
    /// changed. The driver is SDL's: one that shows nothing, or a display's.
    struct InKeptWindow {
        const char* driver = "offscreen";
        Vec2 screen = DriverOptions{}.ScreenSize;
    };
    explicit PartialRedrawTest(InKeptWindow window) {
        screenSize = window.screen;
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const std::optional<std::string> before = driver != nullptr ? std::optional<std::string>(driver) : std::nullopt;
        setenv("SDL_VIDEODRIVER", window.driver, 1);
        Start([this] {
            const Vec2 size = Engine::Display().size;
            keepsPicture = Engine::Get<Renderer>()
                               .OpenWindow({.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)})
                               .KeepsPicture();
            StartGame();
        });
        if (before) {
            setenv("SDL_VIDEODRIVER", before->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        WaitForLandingMenu();
        watch.emplace();
        watch->inWindow = true;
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

    /// In a window that keeps its picture: the landing menu left alone, then the map dragged both ways.
    void WatchLandingMenuAndMapDrag() {
        ASSERT_TRUE(keepsPicture);
        Play("complete-tutorial");
        Watch("wait 1");
        // Pictures drawn smaller than they were decoded are decoded again after a while, which would change them
        // between the two drawings of a frame: the map is left to settle first.
        Play("tap LandingMenu/**/Play\nwait-tappable Nodes/**/Unlocked\nwait 3");
        Watch("wait 1\ndrag 80% 60% 30% 50% 0.6\nwait 0.5\ndrag 30% 50% 80% 60% 0.6\nwait 1");
        ExpectSameFrames(20);
    }

    /// Made once the game runs, whose frames it watches.
    std::optional<RedrawWatch> watch;
    /// Whether the window opened said that it keeps its picture.
    bool keepsPicture = false;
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

TEST_F(PartialRedrawTest, ATilesSwapLooksTheSameAsItsTilesAreFramedShuffledAndSwapped) {
    // From Start, the tiles are framed at their homes, then fly away over the empty spots and land on others'.
    Play(
        "complete-tutorial\ntap LandingMenu/**/Play\nwait-tappable Nodes/**/Unlocked\njump-to-case lighthouse\n"
        "solve-case lighthouse 86\nwait-tappable ReadyPrompt/**/Start");
    Watch("tap ReadyPrompt/**/Start\nwait-gone ReadyPrompt\nswap-tiles drag\nwait 0.5");
    ExpectSameFrames(20);
}
class KeptWindowRedrawTest : public PartialRedrawTest {
protected:
    KeptWindowRedrawTest() : PartialRedrawTest(InKeptWindow{}) {}
};

TEST_F(KeptWindowRedrawTest, AWindowThatKeepsItsPictureShowsEachFrameAsIfDrawnWhole) {
    WatchLandingMenuAndMapDrag();
}

/// The same on each shape of screen that the game is played on, whose sides the driver compiles for.
class ShapedKeptWindowTest : public PartialRedrawTest, public testing::WithParamInterface<Vec2> {
protected:
    ShapedKeptWindowTest() : PartialRedrawTest(InKeptWindow{.screen = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedKeptWindowTest,
                         testing::Values(Vec2{1280, 720}, Vec2{2048, 1536}, Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

TEST_P(ShapedKeptWindowTest, EveryProgramIsReadiedWhileTheSplashShowsSoThatNoFrameCompilesOne) {
    // The landing menu comes after the splash.
    EXPECT_TRUE(Engine::Get<Renderer>().HasPreparedPrograms());
    // Plain colour, tints, silhouettes, holes and mipmaps, and a copy of the still room, into the window and into
    // pictures, blended and not, from pictures in the atlas and apart, with and without smaller levels: a driver
    // without a graphics processor compiles a program again for each of these states that it is first drawn in.
    Play(
        "include steps/reach_first_crime_scene.play\ntap SceneCard/**/Play\ninclude steps/start_game.play\n"
        "wait 0.5\nfind glove\nwait 0.6\ntap-if Popups/Shown/**/Buttons/*\nfind\ntap Hints/Hint\nwait 1\nmiss 1\n"
        "wait 2");
    EXPECT_EQ(Engine::Get<Renderer>().CompiledLate(), 0);
}

/// Records each picture decoded while it watches.
class DecodeWatch {
public:
    struct Decoded {
        const Texture* texture;
        std::string name;
        float scale;
        bool ahead;
    };

    DecodeWatch() {
        Engine::Get<Renderer>().WatchDecoding([this](const PictureDecoded& picture) {
            _decoded.push_back({&picture.texture, picture.texture.Name(), picture.scale, picture.ahead});
        });
    }
    ~DecodeWatch() { Engine::Get<Renderer>().WatchDecoding(nullptr); }
    DecodeWatch(const DecodeWatch&) = delete;
    DecodeWatch& operator=(const DecodeWatch&) = delete;

    /// Of `pictures`, those decoded in the frame that drew them, or decoded again at the same size.
    std::vector<std::string> Faults(const std::set<const Texture*>& pictures) const {
        std::vector<std::string> faults;
        std::set<std::pair<const Texture*, float>> sizes;
        for (const Decoded& picture : _decoded) {
            if (!pictures.contains(picture.texture)) {
                continue;
            }
            if (!picture.ahead) {
                faults.push_back(fmt::format("{} was decoded in the frame that drew it", picture.name));
            }
            if (!sizes.emplace(picture.texture, picture.scale).second) {
                faults.push_back(fmt::format("{} was decoded again at {}", picture.name, picture.scale));
            }
        }
        return faults;
    }

private:
    std::vector<Decoded> _decoded;
};

/// The pictures that images under `part` hold, but that no image elsewhere does, or with `Inactive::Skip` none that
/// the rest of the screen shows, each held by them, so that no other texture has come to the same address since it was
/// decoded. Those that the rest of the screen shows too, as the tabs' icons, come into sight with it.
std::set<const Texture*> PicturesOnlyIn(const std::function<bool(const Image&)>& part, Inactive elsewhereToo) {
    std::set<const Texture*> inPart;
    std::set<const Texture*> elsewhere;
    for (const Ref<Image>& image : FindComponents<Image>(Inactive::Include)) {
        if (const auto& sprite = image->GetSprite(); sprite && part(*image)) {
            inPart.insert(sprite->GetTexture().get());
        } else if (sprite && (elsewhereToo == Inactive::Include || image->Node().IsActiveInHierarchy())) {
            elsewhere.insert(sprite->GetTexture().get());
        }
    }
    std::erase_if(inPart, [&](const Texture* texture) { return elsewhere.contains(texture); });
    return inPart;
}

TEST_F(KeptWindowRedrawTest, TheCaseScreensSectionsAreDecodedAheadOfTheFrameThatShowsThemAndOnceForEachSize) {
    Play("include steps/reach_map.play\ntap Nodes/regatta_cup/**/Unlocked\nwait-tappable CaseInfo/**/Play");
    std::optional<DecodeWatch> decoded(std::in_place);
    // The sections load behind the cover that leads from the map to the case, whose first dialog follows.
    Play(
        "tap CaseInfo/**/Play\nskip-dialog Intro\ntap CaseProgression/**/Continue\ninclude steps/follow_task.play\n"
        "wait-tappable SceneCard/**/Play\nwait 1");
    const std::set<const Texture*> sectionPictures = PicturesOnlyIn(
        [](const Image& image) {
            return image.GetComponentInParent<MainMenuSectionView>(Inactive::Include) != nullptr;
        },
        Inactive::Include);
    ASSERT_GE(sectionPictures.size(), 10U);
    EXPECT_THAT(decoded->Faults(sectionPictures), testing::IsEmpty());
}

TEST_F(KeptWindowRedrawTest, APopupsPicturesAreDecodedAheadOfTheFrameThatShowsItAndOnceForEachSize) {
    Play("include steps/reach_map.play\nwait 1");
    std::optional<DecodeWatch> decoded(std::in_place);
    // The settings' large framed panel grows in with the popup, from less than its size.
    Play("tap Bar/**/Settings\nwait-tappable Settings/Panel/Close\nwait 1");
    const Ref<SceneObject> popup = game->WaitFor("Popups/Shown/Settings");
    // The store's panel, hidden in the bar, is the same picture.
    const std::set<const Texture*> popupPictures =
        PicturesOnlyIn([&](const Image& image) { return image.Node().IsUnder(*popup); }, Inactive::Skip);
    ASSERT_TRUE(std::ranges::any_of(popupPictures,
                                    [](const Texture* texture) { return texture->Name() == "ui/panel_framed"; }));
    EXPECT_THAT(decoded->Faults(popupPictures), testing::IsEmpty());
}

TEST_F(KeptWindowRedrawTest, APopupAskedToCloseWhileItWaitsHiddenForItsPicturesClosesOnce) {
    Play("include steps/reach_map.play\nwait 1");
    game->Tap("Bar/**/Settings");
    game->WaitUntil([] { return !FindObjects("Popups/Covered/Settings").empty(); }, "the settings hidden");
    ASSERT_TRUE(FindObjects("Popups")[0]->GetComponent<PopupManagerView>()->PlayingPromise()) << "no wait";
    // Asked twice, as a back press and the game's own flow may ask: it closes once, and the map is played on.
    Shared<ClosePopupWithAssetIDSignal>().Dispatch("Settings");
    Shared<ClosePopupWithAssetIDSignal>().Dispatch("Settings");
    game->WaitUntil([] { return FindObjects("Popups/**/Settings").empty(); }, "the settings closed");
    Play(
        "tap Bar/**/Settings\nwait-tappable Settings/Panel/Close\ntap Settings/Panel/Close\nwait-tappable "
        "Nodes/**/Unlocked");
}

/// A window on an X server, which keeps its picture only because of the way it shows each frame.
class DisplayWindowRedrawTest : private VirtualDisplay, public PartialRedrawTest {
protected:
    DisplayWindowRedrawTest() : VirtualDisplay("1280x720"), PartialRedrawTest(InKeptWindow{.driver = "x11"}) {}
};

TEST_F(DisplayWindowRedrawTest, AWindowOnADisplayKeepsItsPictureAndShowsEachFrameAsIfDrawnWhole) {
    WatchLandingMenuAndMapDrag();
}

}  // namespace
}  // namespace tarnwick

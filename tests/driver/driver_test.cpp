/*
 * Tests the driver against a small menu built for the purpose instead of the real game. Most tests
 * play a few script lines through the command table and then look at the world, at what the game's
 * input received, or at the text of the DriveError. The menu's buttons hide when clicked, which
 * makes a tap that arrived visible to later steps. The last tests cover the parsing of scripts and
 * the runner, which has to survive restarts and a crash of the game.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include "app/game_types.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script_runner.h"
#include "driver/tree_report.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Script Parse(const std::string& text) {
    std::istringstream stream(text);
    return ParseScript(stream, "test.play");
}

/// Each button hides itself when it is clicked.
void StartMenu() {
    RegisterGameTypes();
    // Positions count from the centre of a 1280 by 720 screen, and objects without a size are 100
    // by 100. Cover spans x 820 to 1020 and lies over its earlier siblings. Peeping, at 790 to
    // 890, shows a strip of 30 pixels beside it, while Covered, at 890 to 990, is hidden
    // completely. Ledge is centred on the left edge, so half of it is off the screen.
    Instantiate(Template::Parse(R"({"name": "Menu", "Canvas": {}, "EventSystem": {}, "children": [
        {"name": "Play", "Image": {}, "Button": {}, "children": [{"name": "Label", "Text": {"text": "<b>Play</b> for 150"}}]},
        {"name": "Peeping", "Image": {}, "Button": {}, "rect": {"pos": [200, 0]}},
        {"name": "Covered", "Image": {}, "Button": {}, "rect": {"pos": [300, 0]}},
        {"name": "Cover", "Image": {}, "rect": {"pos": [280, 0], "size": [200, 200]}},
        {"name": "Locked", "Image": {}, "Button": {"Interactable": false}, "rect": {"pos": [-200, 0]}},
        {"name": "Ledge", "Image": {}, "rect": {"pos": [-640, 0]}}]})"));
    for (const Ref<Button>& button : FindComponents<Button>()) {
        button->OnClick.Add([button] { button->SetActive(false); });
    }
}

// Takes the reference by value: the coroutine goes on after its caller has returned, and its own
// copy lives as long as it does.
Routine UnblockAfter(Ref<EventSystem> events, float seconds) {
    co_await Seconds(seconds);
    events->SetEnabled(true);
}

class DriverTest : public testing::Test {
protected:
    void Play(const std::string& text) {
        // The short timeout keeps steps that are meant to fail from waiting long. It is set again
        // on each call.
        for (const ScriptStep& step : Parse("timeout 1\n" + text)) {
            AllCommands().Run(game, step);
        }
    }

    // Declared before the game, so the folder exists when the game starts and is removed after the
    // game is gone.
    TemporaryFolder data;
    GameDriver game{{.DataFolder = data.Path(), .Start = StartMenu}};
};

TEST_F(DriverTest, NamesMatchTheEndsOfPaths) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"Label", 1},       {"Menu/Play/Label", 1}, {"Menu/Label", 0}, {"Menu/**/Label", 1},        {"lay/Label", 0},
        {"Menu(Clone)", 1}, {"Cover*", 2},          {"Cover*@2", 1},   {"Play/text=Play for *", 1}, {"Cover*@3", 0}};
    for (const auto& [name, count] : cases) {
        EXPECT_EQ(FindObjects(name).size(), count) << name;
    }
}

TEST_F(DriverTest, TapsReachWhatAFingerCould) {
    // Play goes away after a tap on its label, so a tap on a child reaches the button above it.
    // Peeping is pressed on its uncovered strip, and tap-if passes over Covered without failing.
    Play(
        "expect-text Play Play for 150\n tap Label\n wait-gone Play\n tap Peeping\n wait-gone Peeping\n tap-if Covered "
        "1");
    EXPECT_THAT(DescribeWorld(), AllOf(HasSubstr("{inactive: Play, Peeping}"),
                                       HasSubstr("  Locked [390,310 100x100] Image Button <not tappable")));
}

TEST_F(DriverTest, WhatAPlayerCouldNotDoFailsWithTheReason) {
    // All cases run in turn on the same game. None of them may click a button, as a hidden Play or
    // Peeping would change the reasons of later ones.
    const std::pair<const char*, const char*> cases[] = {{"tap Covered", "lands on Menu(Clone)/Cover"},
                                                         {"tap Locked", "not interactable"},
                                                         {"tap Nothing", "no active object"},
                                                         {"expect-text Play 15", "Play for 150"},
                                                         {"expect-blocked Play", "can be pressed"},
                                                         {"expect-off-screen Peeping", "is on the screen"},
                                                         {"expect-on-screen Ledge", "is not wholly on the screen"},
                                                         {"expect-count Cover* 1", "there are 2"},
                                                         {"expect-quit", "the game to quit"},
                                                         {"tap-away Locked", "can no longer be pressed"},
                                                         {"wait soon", "not a number"},
                                                         {"tap", "usage: tap NAME"}};
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { Play(failure.first); }, ThrowsMessage<DriveError>(HasSubstr(failure.second)));
    }
    // Comes after the loop, because blocked input would alter the reasons expected there.
    EventSystem::Current()->SetEnabled(false);
    EXPECT_THAT([&] { Play("tap Play"); }, ThrowsMessage<DriveError>(HasSubstr("input is blocked")));
}

TEST_F(DriverTest, AGestureAtAPositionWaitsUntilTheGameTakesInput) {
    const Ref<SceneObject> play = game.WaitFor("Play");
    EventSystem::Current()->SetEnabled(false);
    EXPECT_THAT([&] { Play("tap-at 50% 50%"); }, ThrowsMessage<DriveError>(HasSubstr("the game to take input")));
    // Play sits at the centre, right under the tap. That it is still active shows that the tap was
    // withheld, not merely reported as failed.
    EXPECT_TRUE(play->IsActiveSelf());

    int frames = 0;
    Engine::On(FramePhase::Update).Add(play.Get(), [&] {
        // Input returns on the fifth frame, while the step is already waiting.
        if (++frames == 5) {
            EventSystem::Current()->SetEnabled(true);
        }
    });
    Play("tap-at 50% 50%\n wait-gone Play");
}

TEST_F(DriverTest, ATapWaitsForItsTargetToStop) {
    const Ref<SceneObject> play = game.WaitFor("Play");
    // A reference into the transform, so the callback below moves the button itself: 20 a frame
    // from 300, which takes 15 frames to reach 0.
    float& y = play->transform.anchoredPosition.y = 300;
    Engine::On(FramePhase::Update).Add(play.Get(), [&] { y -= play->IsActiveSelf() && y > 0 ? 20 : 0; });
    Play("tap Play\n wait-gone Play");
    // The button stops moving once it is hidden, so a tap that came too early would have left y
    // above 0.
    EXPECT_EQ(y, 0);
}

TEST_F(DriverTest, RepeatedTapsStopAtTheirGoal) {
    const auto button = game.WaitFor("Play")->GetComponent<Button>();
    const auto prize = game.WaitFor("Peeping");
    prize->SetActive(false);
    int taps = 0;
    // Removes the handler that hides the button on its first click, which would end the test after
    // one tap.
    button->OnClick.Clear();
    button->OnClick.Add([&] {
        // The prize shows at exactly two taps, where tap-until must stop. Three more taps by
        // tap-away then reach five and hide the button.
        prize->SetActive(++taps == 2);
        button->SetActive(taps < 5);
    });
    Play("tap-until Play Peeping");
    EXPECT_EQ(taps, 2);
    Play("tap-away Play");
    EXPECT_EQ(taps, 5);
}

TEST_F(DriverTest, GesturesAndDeviceEventsReachTheGame) {
    const Input& input = Engine::Get<Input>();
    const Tracked listener;
    std::vector<Vec2> fingers;
    std::string events;
    Engine::OnPause().Add(&listener, [&](bool paused) { events += paused ? "away " : "here "; });
    Engine::On(FramePhase::Update).Add(&listener, [&] {
        if (input.TouchCount() > 0) {
            // Keeps the fingers of the latest frame that had touches, so after a gesture the list
            // holds where it ended.
            fingers.clear();
            std::ranges::transform(input.Touches(), std::back_inserter(fingers), &Touch::Position);
        }
        events += input.MouseScrollDelta().y == 1 ? "wheel " : "";
        if (input.WasBackPressed()) {
            Engine::RequestQuit();
        }
    });

    Play("pinch 50% 20 100 300");
    // The centre is at x 640 and the final distance is 300, so the fingers end 150 to either side.
    // A y of 20 from the top is 700 from the bottom.
    EXPECT_THAT(fingers, ElementsAre(Vec2{490, 700}, Vec2{790, 700}));
    Play("drag 0 0 25% 120");
    // A quarter of 1280 is 320, and 120 from the top of 720 is 600.
    EXPECT_THAT(fingers, ElementsAre(Vec2{320, 600}));
    Play("drag-to Play Locked");
    EXPECT_THAT(fingers, ElementsAre(Vec2{440, 360}));
    Play("wheel 0 0 2\n pause\n resume\n dpi 400\n back\n expect-quit");
    // Two notches arrive as two separate frames with a scroll of 1 each, hence "wheel" twice.
    EXPECT_EQ(events, "wheel wheel away here ");
    EXPECT_EQ(Engine::Display().dpi, 400);
}

TEST_F(DriverTest, OnlyAnnouncedProblemsAreTolerated) {
    Log::Warning("a surprise");
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<DriveError>(HasSubstr("a surprise")));

    // Announcements come before the log entries they cover, and part of the message is enough. One
    // that is never met is reported when the game quits.
    Play("expect-log no signal\n expect-log never");
    Log::Error("there is no signal here");
    EXPECT_THAT([&] { game.Quit(); }, ThrowsMessage<DriveError>(HasSubstr("never logged \"never\"")));
}

TEST_F(DriverTest, TheMonkeyFindsTheLiveControls) {
    Play("monkey 10");
    // Play and Peeping have been clicked away, Locked takes no clicks and Covered can't be
    // reached, so nothing is left to press though Covered is still there.
    EXPECT_TRUE(LiveControls().empty());
    EXPECT_FALSE(FindObjects("Covered").empty());
}

TEST_F(DriverTest, TheMonkeyObjectsToBeingLockedOut) {
    // The run must be longer than the 30 seconds of the complaint. The 10 seconds of the previous
    // test stay below it.
    EXPECT_THAT([&] { Play("monkey 60"); }, ThrowsMessage<DriveError>(HasSubstr("blocked for 30 seconds")));
}

TEST_F(DriverTest, TheMonkeyTakesTheShortWhilesOfFreeInputBetweenLongBlocksForWhatTheyAre) {
    // A door over the whole screen: each press locks the player out for three seconds, after which the monkey, looking
    // for a way on, soon presses it again. Its looks at the controls seldom fall between.
    const auto door = Instantiate(Template::Parse(R"({"name": "Door", "Canvas": {}, "children": [
        {"name": "Open", "rect": {"anchor": "stretch"}, "Image": {}, "Button": {}}]})"));
    const Ref<EventSystem> events = EventSystem::Current();
    const auto open = door->GetComponentInChildren<Button>();
    int presses = 0;
    open->OnClick.Add([&] {
        ++presses;
        events->SetEnabled(false);
        open->StartRoutine(UnblockAfter(events, 3));
    });
    Play("monkey 90");
    // With three seconds of blocking after each press, 90 seconds leave room for about 30. More
    // than 20 shows that the blocks, over 60 seconds in sum, were not taken for one long lockout.
    EXPECT_GT(presses, 20);
}

TEST(ScriptTest, ReadsQuotesCommentsAndIncludes) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "outer.play") << "# A comment\n\ninclude inner.play\nback\n";
    std::ofstream(folder.Path() / "inner.play") << "expect-text \"A b\" \"#1\" c  # why";
    std::ofstream(folder.Path() / "loop.play") << "include loop.play";

    const Script script = ReadScript(folder.Path() / "outer.play");
    ASSERT_EQ(script.size(), 2);
    EXPECT_THAT(script[0].Arguments, ElementsAre("A b", "#1", "c"));
    // The comment, the blank line and the include count as lines of the outer file, so its "back"
    // is on the fourth. Included steps don't shift the count.
    EXPECT_THAT(script[1].Place, testing::EndsWith("outer.play:4"));
    // A script that includes itself must fail instead of being read without end.
    EXPECT_THROW(ReadScript(folder.Path() / "loop.play"), DriveError);
    EXPECT_THROW(Parse("tap \"Play"), DriveError);
}

TEST(ScriptRunnerTest, ARestartKeepsTheDataAndTheCalendarAndACrashNamesItsLine) {
    CommandTable commands = AllCommands();
    // SIGKILL can't be caught, so the game has no chance to report its own end; the runner has to
    // notice it from outside the game's process.
    commands.Add("crash", [](GameDriver&, const ScriptStep&) { std::raise(SIGKILL); });
    commands.Add("remember", [](GameDriver&, const ScriptStep&) { Engine::Get<Preferences>().SetInt("Kept", 1); });
    commands.Add("recall", [](GameDriver&, const ScriptStep&) {
        if (Engine::Get<Preferences>().GetInt("Kept") != 1 ||
            Engine::Get<Clock>().UtcNow() < Clock::kManualStart + std::chrono::hours(1)) {
            throw DriveError("forgotten");
        }
    });
    const TemporaryFolder data;
    const auto run = [&](const std::string& text) {
        return RunScript(Parse(text), commands, {.DataFolder = data.Path(), .Start = StartMenu},
                         data.Path() / "failed.png");
    };

    // The first tap hides Play. The second can succeed because the restart builds the menu again,
    // while the stored preference is kept.
    EXPECT_TRUE(run("tap Play\n remember\n skip-time 3600\n restart\n recall\n tap Play"));

    testing::internal::CaptureStderr();
    // The crash is the third line, which the message has to name even though a restart came before
    // it.
    EXPECT_FALSE(run("wait 1\n restart\n crash\n wait 1"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("test.play:3"), HasSubstr("crashed")));
}

}  // namespace
}  // namespace tarnwick

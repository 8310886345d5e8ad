#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

#if TARNWICK_DEBUGGER
#include "debugger/debugger.h"
#include "debugger/windows/gui_buttons.h"
#include "debugger/windows/gui_console.h"
#endif

namespace tarnwick {
namespace {

using DebuggerPresenceTest = GameTest;

TEST_F(DebuggerPresenceTest, OnlyTheDebuggingBuildsHaveADebuggerThatAHoldInTheCornerOpens) {
    StartAtLandingMenu();
    const Vec2 screen = Engine::Display().size;
    // The bottom right, in the input's pixels from the bottom left.
    game->TapAt({screen.x * 0.99F, screen.y * 0.01F}, 2.5);
    game->Step();
#if TARNWICK_DEBUGGER
    ASSERT_NE(debugger::Debugger::Instance(), nullptr);
    EXPECT_TRUE(debugger::Debugger::Instance()->Node().IsActiveInHierarchy());
    EXPECT_TRUE(FindComponent<debugger::GUIConsole>()->visible());
    EXPECT_TRUE(FindComponent<debugger::GUIButtons>()->visible());
#else
    EXPECT_FALSE(FindObject("Debugger"));
    // The hold was an ordinary touch: the menu still takes the next one.
    game->Aim("LandingMenu/**/Play");
#endif
}

}  // namespace
}  // namespace tarnwick

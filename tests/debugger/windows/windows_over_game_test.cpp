/*
 * Checks in the running game that an open inspector window keeps a tap from the menu button
 * beneath it.
 */
#include "debugger/windows/inspector_windows.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace tarnwick::debugger {
namespace {

using WindowsOverGameTest = GameTest;

TEST_F(WindowsOverGameTest, ATouchOnTheInspectorsWindowsNeverReachesTheGameUnderThem) {
    StartAtLandingMenu();
    const Vec2 play = game->Aim("LandingMenu/**/Play");
    Engine::Get<Input>().PressKey(Key::F2);
    game->Step(2);
    ASSERT_TRUE(FindComponent<GUIHierarchy>()->visible());
    game->TapAt(play);
    game->Wait(2);
    EXPECT_TRUE(FindObject("LandingMenu"));

    // The same tap gets through once the window is closed, which shows that the first one was
    // blocked and not badly aimed.
    Engine::Get<Input>().PressKey(Key::F2);
    game->Step(2);
    game->TapAt(play);
    game->WaitGone("LandingMenu");
}

}  // namespace
}  // namespace tarnwick::debugger

/*
 * Checks the tree of button groups that the command panel builds from slash-separated paths.
 * Registering a path finds or makes a group for each part but the last, which becomes the label of
 * a button holding the command. Unregistering takes the label away and may take its group too. The
 * tests change the tree through static calls and then walk it from GetRoot.
 */
#include "debugger/command_panel.h"

#include "support/engine_test.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the children, so comparing the result also checks the order in which groups
// were made.
std::vector<std::string> Names(const CommandPanel::Group& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children) {
        names.push_back(child->name);
    }
    return names;
}

class CommandPanelTest : public EngineTest {};

TEST_F(CommandPanelTest, BuildsGroupsFromPathsAndKeepsOneButtonAPath) {
    CommandPanel::RegisterButton("Application/Framerate/Set to 30", "Application.targetframerate 30");
    CommandPanel::RegisterButton("Application/Framerate/Set to 60", "Application.targetframerate 60");
    // The same path again replaces the command, so the label appears once, now with 61.
    CommandPanel::RegisterButton("Application/Framerate/Set to 60", "Application.targetframerate 61");
    CommandPanel::RegisterButton("top", "help");
    // Empty parts count as groups with an empty name: this path goes through "", "odd" and "" to
    // the label "label".
    CommandPanel::RegisterButton("/odd//label", "odd");
    const CommandPanel::Group& root = CommandPanel::GetRoot();
    EXPECT_THAT(Names(root), ElementsAre("Application", ""));
    EXPECT_EQ(*root.commands.Find("top"), "help");
    const CommandPanel::Group* framerate = root.Child("Application")->Child("Framerate");
    ASSERT_NE(framerate, nullptr);
    EXPECT_EQ(framerate->path(), "/root/Application/Framerate");
    EXPECT_THAT(framerate->commands.Keys(), ElementsAre("Set to 30", "Set to 60"));
    EXPECT_EQ(*framerate->commands.Find("Set to 60"), "Application.targetframerate 61");
    EXPECT_EQ(*root.Child("")->Child("odd")->Child("")->commands.Find("label"), "odd");
}

TEST_F(CommandPanelTest, AnEmptiedGroupLeavesItsParentWhichStays) {
    CommandPanel::RegisterButton("outer/inner/a", "a");
    CommandPanel::RegisterButton("outer/inner/b", "b");
    CommandPanel::UnregisterButton("outer/inner/a");
    // Neither this path nor the next names a button: one has an unknown group, the other an
    // unknown label. Both must change nothing, nor may the lookup create "missing".
    CommandPanel::UnregisterButton("outer/missing/b");
    CommandPanel::UnregisterButton("outer/inner/c");
    EXPECT_THAT(Names(*CommandPanel::GetRoot().Child("outer")), ElementsAre("inner"));
    // With its last button gone, "inner" leaves "outer". The removal stops there, although "outer"
    // is now empty as well.
    CommandPanel::UnregisterButton("outer/inner/b");
    const CommandPanel::Group* outer = CommandPanel::GetRoot().Child("outer");
    ASSERT_NE(outer, nullptr);
    EXPECT_THAT(outer->children, IsEmpty());
    EXPECT_TRUE(outer->commands.empty());
}

TEST_F(CommandPanelTest, AGroupWithGroupsUnderItStaysWhenItsLastButtonGoes) {
    // The general module's download buttons live under the case module's group.
    CommandPanel::RegisterButton("case/unlock all", "case.unlockall");
    CommandPanel::RegisterButton("case/download/bundles", "case.download.bundles");
    // This was the group's own last button. Dropping the group now would take "download" and its
    // button along.
    CommandPanel::UnregisterButton("case/unlock all");
    const CommandPanel::Group* group = CommandPanel::GetRoot().Child("case");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->Child("download"), nullptr);
    EXPECT_EQ(*group->Child("download")->commands.Find("bundles"), "case.download.bundles");
}

}  // namespace
}  // namespace tarnwick::debugger

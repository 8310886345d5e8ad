/*
 * Checks which dialogs a script id leads to when common and case scripts are loaded together, and
 * that a load that throws keeps the earlier scripts usable.
 */
#include "case/dialogs/script_manager.h"

#include "engine/scene/asset.h"
#include "support/engine_test.h"

namespace tarnwick {

namespace {

using ScriptManagerTest = EngineTest;

std::shared_ptr<TextAsset> Scripts(const std::string& scripts) {
    // The three leading bytes are the UTF-8 byte order mark, so every load here also covers files
    // that start with one.
    return std::make_shared<TextAsset>("\xEF\xBB\xBF{\"Scripts\": {" + scripts + "}}");
}

TEST_F(ScriptManagerTest, ACaseHidesCommonScriptsUntilAnotherReplacesIt) {
    ScriptManager manager;
    const auto firstText = [&](const std::string& id) {
        manager.SetCurrentScript(id);
        manager.NextDialog();
        return manager.HasDialog() ? manager.CurrentDialog().TextID : "nothing";
    };
    manager.LoadCommonDialogs(Scripts(R"("a": {"Dialogs": [{"TextID": "common"}]})"));
    manager.LoadCaseDialogs(Scripts(R"("a": {"Dialogs": [{"TextID": "case"}]}, "b": {"Dialogs": [{}]})"));
    EXPECT_EQ(firstText("a"), "case");

    // Stepping past the only dialog ends the script, yet the last dialog can still be read.
    manager.NextDialog();
    EXPECT_FALSE(manager.HasDialog());
    EXPECT_EQ(manager.CurrentDialog().TextID, "case");

    // A new case file replaces the whole earlier one, so "a" falls back to the common script and
    // "b" is gone.
    manager.LoadCaseDialogs(Scripts(R"("empty": {})"));
    EXPECT_EQ(firstText("a"), "common");
    EXPECT_EQ(firstText("b"), "nothing");
    EXPECT_EQ(firstText("empty"), "nothing");
}

TEST_F(ScriptManagerTest, ADamagedFileLeavesTheScriptsAsTheyWere) {
    ScriptManager manager;
    manager.LoadCaseDialogs(Scripts(R"("a": {"Dialogs": [{"$type": "Game.ExtendedDialogVO, Game"}]})"));
    // In turn: a missing brace, a null script, a null dialog and a dialog of an unsuitable type.
    for (const char* damaged : {R"("b": {)", R"("b": null)", R"("b": {"Dialogs": [null]})",
                                R"("b": {"Dialogs": [{"$type": "CaseDefinitions"}]})"}) {
        EXPECT_ANY_THROW(manager.LoadCaseDialogs(Scripts(damaged))) << damaged;
        EXPECT_TRUE(manager.SetCurrentScript("a"));
    }
}

}  // namespace

}  // namespace tarnwick

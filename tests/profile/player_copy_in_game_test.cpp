#include <sstream>

#include "driver/commands/commands.h"
#include "driver/script.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

constexpr int kFirstCaseSummaryId = 2;
constexpr int kFirstCaseDetailsId = 3;

/// A player who has opened the first case, whose saved copy then holds what no save of the game does.
class PlayerCopyInGame : public GameTest {
protected:
    void Play(const std::string& lines) {
        std::istringstream text(lines);
        for (const ScriptStep& step : ParseScript(text, TARNWICK_SOURCE_DIR "/tests/playthroughs/copy.play")) {
            AllCommands().Run(*game, step);
        }
    }

    /// Opens the first case, with its first scene's card selected, and closes the game.
    void Prepare() {
        Start();
        Play("include steps/reach_first_crime_scene.play");
        game->Quit();
        game.reset();
    }

    std::filesystem::path SaveFileOf(const std::string& record) const {
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path() / "Save")) {
            const std::string name = file.path().filename();
            if (name.starts_with(record + "_") && name.find('.') == std::string::npos) {
                return file.path();
            }
        }
        throw std::runtime_error("there is no save file " + record);
    }

    Json ReadSave(const std::string& record) const {
        return Json::Parse(Gunzip(Files::Read(SaveFileOf(record)).value()));
    }
    void WriteSave(const std::string& record, const std::string& text) const {
        Files::Write(SaveFileOf(record), Gzip(text));
    }

    /// The decoded document of an inventory entry.
    Json Entry(int id) const {
        const Json inventory = ReadSave("PlayerInventory");
        for (const Json& entry : inventory["inventoryEntries"].Items()) {
            if (entry["id"].AsInt() == id) {
                return Json::Parse(Gunzip(FromBase64(entry["properties"]["progression"].AsString())));
            }
        }
        throw std::runtime_error("the inventory has no entry " + std::to_string(id));
    }
    /// Stores the document's text, in which "@" stands for `number`, as the entry's.
    void SetEntry(int id, const Json& document, const std::string& number) const {
        std::string text = document.Dump();
        for (std::size_t at = text.find("\"@\""); at != std::string::npos; at = text.find("\"@\"")) {
            text.replace(at, 3, number);
        }
        Json inventory = ReadSave("PlayerInventory");
        for (Json& entry : inventory["inventoryEntries"].Items()) {
            if (entry["id"].AsInt() == id) {
                entry["properties"]["progression"] = ToBase64(Gzip(text));
            }
        }
        WriteSave("PlayerInventory", inventory.Dump());
    }
    /// Gives every crime scene of the first case's details `number` under `key`.
    void SetEveryScene(const std::string& key, const std::string& number) const {
        Json details = Entry(kFirstCaseDetailsId);
        ASSERT_GT(details["CCrSM"].Size(), 0U);
        for (Json& scene : details["CCrSM"].Items()) {
            scene[key] = "@";
        }
        SetEntry(kFirstCaseDetailsId, details, number);
    }

    void StartAndAllowPassedOver() {
        Start();
        game->Logs().Allow("is none that it can hold");
        game->Logs().Allow("The saved tutorial step counts as");
    }
};

TEST_F(PlayerCopyInGame, ATutorialStepThatIsNoneOfTheStepsLeadsAPlayerWithProgressToTheMap) {
    Prepare();
    for (const char* step : {"99", "1e300", "2.5"}) {
        SCOPED_TRACE(step);
        Json profile = ReadSave("PlayerProfile");
        profile["properties"]["lCTS"] = "@";
        std::string text = profile.Dump();
        text.replace(text.find("\"@\""), 3, step);
        WriteSave("PlayerProfile", text);

        StartAndAllowPassedOver();
        Play("tap LandingMenu/**/Play\nwait-tappable Nodes/regatta_cup/**/Unlocked");
        game->Quit();
    }
}

TEST_F(PlayerCopyInGame, ACaseSummaryWithAMedalOrStateThatIsNoneOfThemLeavesTheCaseOpen) {
    Prepare();
    for (const auto& [key, number] : {std::pair("HMO", "1e300"), std::pair("HMO", "2.5"), std::pair("Val", "1e300")}) {
        SCOPED_TRACE(std::string(key) + " " + number);
        Json summary = Entry(kFirstCaseSummaryId);
        (std::string_view(key) == "Val" ? summary["Prog"] : summary)[key] = "@";
        SetEntry(kFirstCaseSummaryId, summary, number);

        StartAndAllowPassedOver();
        Play("include steps/open_first_case.play\ntap Tablet/**/Task/Slip/Go\nwait-tappable SceneCard/**/Play");
        game->Quit();
    }
}

TEST_F(PlayerCopyInGame, ASceneWithMoreStarsThanItHasIsPlayedAtItsLastAndAScoreAtTheTopStaysThere) {
    Prepare();
    SetEveryScene("SAtt", "6");
    SetEveryScene("Scr", "2147483647");

    StartAndAllowPassedOver();
    Play(
        "include steps/open_first_case.play\ntap Tablet/**/Task/Slip/Go\ntap SceneCard/**/Play\n"
        "include steps/start_game.play\nfind-all\nwait-tappable Results/Continue");
    game->Quit();
    game.reset();

    const Json details = Entry(kFirstCaseDetailsId);
    for (const Json& scene : details["CCrSM"].Items()) {
        EXPECT_EQ(scene["Scr"].AsInt64(), std::numeric_limits<int>::max());
        EXPECT_EQ(scene["SAtt"].AsInt64(), 5);
    }
}

}  // namespace
}  // namespace tarnwick

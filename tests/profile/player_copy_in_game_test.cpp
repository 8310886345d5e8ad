#include <sstream>

#include "driver/commands/commands.h"
#include "driver/script.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "profile/profile_signals.h"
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

    /// The inventory as the file holds it, with `spoil` done to the entry of `id`.
    void SpoilEntry(const Json& inventory, int id, const std::function<void(Json&)>& spoil) const {
        Json spoilt = inventory;
        for (Json& entry : spoilt["inventoryEntries"].Items()) {
            if (entry["id"] == Json(std::int64_t{id})) {
                spoil(entry);
            }
        }
        WriteSave("PlayerInventory", spoilt.Dump());
    }
    /// The entries of the inventory's file that hold `id`, with their progress as the file holds it.
    std::vector<std::string> EntriesOf(int id) const {
        std::vector<std::string> entries;
        const Json inventory = ReadSave("PlayerInventory");
        for (const Json& entry : inventory["inventoryEntries"].Items()) {
            if (entry["id"] == Json(std::int64_t{id})) {
                entries.push_back(entry["properties"]["progression"].ToString());
            }
        }
        return entries;
    }
    /// Saves, and closes the game.
    void SaveAndQuit() {
        Shared<RequestSaveSignal>().Dispatch();
        game->Step(2);
        game->Quit();
        game.reset();
    }

    /// Spoils the inventory's entry of that id, plays the lines that must meet the case's "could not be opened"
    /// popup, closes it, plays the lines after it, and checks that the entry is saved again as it was left.
    void ExpectToldAndKept(const Json& inventory, int id, const std::function<void(Json&)>& spoil,
                           const std::function<void()>& announce, const std::string& reach, const std::string& after) {
        SpoilEntry(inventory, id, spoil);
        const std::vector<std::string> stored = EntriesOf(id);
        ASSERT_EQ(stored.size(), 1U);
        Start();
        announce();
        Play(reach + "\nexpect-text Popups/Shown \"could not be opened\"\nexpect-text Popups/Shown damaged\n" +
             "tap Popups/Shown/**/text=OK\n" + after);
        SaveAndQuit();
        EXPECT_EQ(EntriesOf(id), stored);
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

/// Gives an entry's document, decoded, to `edit`, and stores what it leaves.
std::function<void(Json&)> WithDocument(std::function<void(Json&)> edit) {
    return [edit = std::move(edit)](Json& entry) {
        Json& progression = entry["properties"]["progression"];
        Json document = Json::Parse(Gunzip(FromBase64(progression.AsString())));
        edit(document);
        progression = ToBase64(Gzip(document.Dump()));
    };
}

/// What the file's reader takes for an entry of the game, though the game cannot place it.
const std::pair<const char*, std::function<void(Json&)>> kUnplacedEntries[] = {
    {"type 999", [](Json& entry) { entry["type"] = std::int64_t{999}; }},
    {"no static_id", [](Json& entry) { entry["static_id"] = Json(); }},
};

TEST_F(PlayerCopyInGame, ACaseSummaryThatCannotBeReadLocksItsCaseSaysWhyAndIsKept) {
    Prepare();
    const Json sound = ReadSave("PlayerInventory");
    std::vector<std::pair<const char*, std::function<void(Json&)>>> cases{
        {"damaged", [](Json& entry) { entry["properties"]["progression"] = ToBase64("no gzip stream"); }},
        {"root []", WithDocument([](Json& summary) { summary = Json::Parse("[]"); })},
        {"Prog.Val null", WithDocument([](Json& summary) { summary["Prog"]["Val"] = Json(); })},
    };
    for (const char* key : {"HMO", "SAtt", "Ver", "Strtd"}) {
        cases.emplace_back(key, WithDocument([key](Json& summary) { summary[key] = Json(); }));
    }
    std::ranges::copy(kUnplacedEntries, std::back_inserter(cases));
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        ExpectToldAndKept(
            sound, kFirstCaseSummaryId, spoil,
            [&] { game->Logs().Expect("The summary of the case \"regatta_cup\" cannot be read"); },
            "tap LandingMenu/**/Play\ntap Nodes/regatta_cup/**/Locked", "wait-gone Popups/Shown/GenericPopup*");
    }
}

TEST_F(PlayerCopyInGame, ADetailsEntryThatCannotBePlacedKeepsItsCaseFromOpeningAndIsKept) {
    Prepare();
    const Json sound = ReadSave("PlayerInventory");
    for (const auto& [name, spoil] : kUnplacedEntries) {
        SCOPED_TRACE(name);
        ExpectToldAndKept(
            sound, kFirstCaseDetailsId, spoil, [&] { game->Logs().Allow("which the game cannot place"); },
            "include steps/open_first_case.play", "wait-tappable Nodes/regatta_cup/**/Unlocked");
    }
}

}  // namespace
}  // namespace tarnwick

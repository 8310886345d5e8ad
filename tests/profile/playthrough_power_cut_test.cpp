#include <fstream>
#include <regex>

#include "driver/commands/commands.h"
#include "driver/script.h"
#include "engine/platform/encoding.h"
#include "profile/initialize_player_commands.h"
#include "support/game_test.h"
#include "support/power_cut.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// The player's profile and inventory, without what changes at every save even when nothing else does.
using SavedPlayer = std::pair<std::string, std::string>;

std::string WithoutStamps(const std::string& bytes) {
    static const std::regex stamps(R"("save_stamp":\d+,|"lSD":\d+,?)");
    return std::regex_replace(Gunzip(bytes), stamps, "");
}

/// Nothing when the disk holds no player.
std::optional<SavedPlayer> PlayerOn(const PowerCut::Disk& disk) {
    std::optional<std::string> profile;
    std::optional<std::string> inventory;
    for (const auto& [path, bytes] : disk) {
        const std::string name = path.filename();
        if (path.parent_path() == "Save" && name.find('.') == std::string::npos) {
            (name.starts_with("PlayerProfile_") ? profile : inventory) = WithoutStamps(bytes);
        }
    }
    if (!profile && !inventory) {
        return std::nullopt;
    }
    return SavedPlayer(profile.value_or("(none)"), inventory.value_or("(none)"));
}

class PlayThroughSaves : public GameTest {
protected:
    void Play(const std::string& scriptName) {
        const Script script = ReadScript(fs::path(TARNWICK_SOURCE_DIR) / "tests/playthroughs" / scriptName);
        const CommandTable commands = AllCommands();
        Start();
        for (const ScriptStep& step : script) {
            commands.Run(*game, step);
        }
        game.reset();
    }

    /// Loads the player from the disk, as pressing Play does, in a game that has not touched it yet.
    std::optional<SavedPlayer> Reload(const PowerCut& cut, const PowerCut::Disk& disk) {
        cut.Restore(disk);
        WaitFor(RunCommands<InitializePlayerProfileCommand>());
        return PlayerOn(PowerCut::Read(dataFolder.Path()));
    }
};

TEST_F(PlayThroughSaves, APowerCutAtAnyStepOfTheFirstCaseLeavesTheLastSaveOrTheOneUnderWay) {
    PowerCut cut(dataFolder.Path());
    Play("first_case.play");
    cut.Stop();

    // Between two moments at which everything was safe, a cut may leave the earlier player or the later one.
    std::vector<std::size_t> safe;
    for (std::size_t steps = 0; steps <= cut.Steps(); ++steps) {
        if (cut.After(steps).size() == 1) {
            safe.push_back(steps);
        }
    }
    ASSERT_EQ(safe.back(), cut.Steps());
    StartAtLandingMenu();
    std::map<PowerCut::Disk, std::optional<SavedPlayer>> reloaded;
    std::set<SavedPlayer> players;
    for (std::size_t at = 0; at + 1 < safe.size(); ++at) {
        const auto earlier = PlayerOn(cut.Written(safe[at]));
        const auto later = PlayerOn(cut.Written(safe[at + 1]));
        for (std::size_t steps = safe[at]; steps <= safe[at + 1]; ++steps) {
            for (const PowerCut::Disk& disk : cut.After(steps)) {
                if (!reloaded.contains(disk)) {
                    reloaded[disk] = Reload(cut, disk);
                }
                const auto& player = reloaded.at(disk);
                ASSERT_TRUE(player);
                // A new player, before any save of the first one could be safe.
                if (!earlier && player != later) {
                    continue;
                }
                EXPECT_TRUE(player == earlier || player == later) << "after " << steps << " steps";
                players.insert(*player);
            }
        }
    }
    EXPECT_GT(players.size(), 40U) << "every save was found whole after some cut";
    std::cerr << cut.Steps() << " steps, " << reloaded.size() << " states\n";
}

}  // namespace
}  // namespace tarnwick

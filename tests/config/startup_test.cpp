/*
 * Starts the game on altered settings or data and checks how far it gets: to the landing menu,
 * with the bad input logged and set aside, or to an exit with code 1 and a message that names the
 * cause. `StartWith` swaps one asset in a copy of the shipped bundle, while other tests write the
 * settings files themselves. The callback given to `Start` prepares the engine and may leave
 * `StartGame` to the test, which can then announce the log lines it expects before any appear. A
 * `WatchedDevice` provided there keeps the text of the fatal error.
 */
#include "config/build_info.h"

#include <sys/resource.h>

#include "config/game/load_config_commands.h"
#include "config/tables/load_table_commands.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/archive.h"
#include "engine/scene/bundle.h"
#include "support/bundle_file.h"
#include "support/game_test.h"
#include "support/peak_memory.h"
#include "support/sanitizers.h"

namespace tarnwick {
namespace {

using Change = std::function<void(Json&)>;

/// Sets the member `key` of the item of `list` whose "Id" is `id`.
void SetIn(Json& list, const std::string& id, const std::string& key, const Json& value) {
    // An id that no item has changes nothing and raises no error here, so a misspelt one shows
    // only when the expected failure does not come.
    for (Json& item : list.Items()) {
        if (item["Id"] == id) {
            item[key] = value;
        }
    }
}

class ConfigStartupTest : public GameTest {
protected:
    /// Starts with a copy of the static data in the data folder, in which one asset has another text.
    void StartWith(const std::string& assetName, const std::string& text) {
        StartWithChanged(assetName, [&](const std::string&) { return text; });
    }
    /// The same, with the shipped document of the asset as `change` leaves it.
    void StartWith(const std::string& assetName, const Change& change) {
        StartWithChanged(assetName, [&](const std::string& shipped) {
            Json document = Json::Parse(shipped);
            change(document);
            return document.Dump();
        });
    }

private:
    void StartWithChanged(const std::string& assetName, const std::function<std::string(const std::string&)>& text) {
        Start([&] {
            const std::filesystem::path bundle = "bundle/included/staticdata_assets";
            const Archive shipped(Bundle::StreamingFolder() / bundle, 0);
            std::map<std::string, std::string> files;
            for (const std::string& entry : shipped.Entries()) {
                // The dot ends the asset's name: "Text" picks Text.json but not an entry such as
                // TextStyles.json. The other entries are copied unchanged, so the start differs
                // from a usual one in this asset alone.
                files[entry] = entry.starts_with(assetName + ".") ? text(shipped.Read(entry)) : shipped.Read(entry);
            }
            WriteBundleFile(dataFolder.Path() / bundle, files);
            StartGame();
        });
    }
};

TEST_F(ConfigStartupTest, LoadsEveryUntaggedConfigurationAndTableAndPrefersTheDataFolder) {
    StartWith("Text", R"({"ConfigProperties": [{"Id": "AnalyseNoClueDialog", "Value": "replaced"}]})");
    WaitForLandingMenu();

    const auto& database = Shared<IGameConfigDatabase>();
    EXPECT_EQ(database.TextConfig->AnalyseNoClueDialog, "replaced");
    EXPECT_TRUE(database.AnimationsConfig && database.LevelingConfig && database.RateThisAppConfig &&
                database.LumiraConcertConfig && database.StarterPackConfig && database.LoadingTipsConfig);
    EXPECT_GT(database.CommonConfig->SecondsPerEnergyRecharge, 0);
    EXPECT_TRUE(Shared<IConfigDatabase<DustingData>>().IsLoaded());
    EXPECT_FALSE(Shared<IConfigDatabase<LaboratoryAnalysisCostData>>().Data().empty());
    // Both commands must be done as soon as they are run, with no step of the game between, since
    // their data is already held. The extra parentheses keep the comma of the template arguments
    // from splitting the macro's argument.
    EXPECT_TRUE((RunCommands<LoadCommonGameConfigCommand, LoadDustingDataCommand>().IsResolved())) << "fetched again";
}

// A document that does not parse is logged and replaced by the shipped one. The next test has
// documents that parse but do not fit, and there the game quits instead.
TEST_F(ConfigStartupTest, AGarbledDocumentInTheDataFolderGivesWayToTheShippedOne) {
    for (const char* asset : {"Text", "DustingData", "static_data"}) {
        StartWith(asset, R"({"ConfigProperties": [{"Id": "Analy)");
        game->Logs().Expect(std::string(asset) + ".json in " + dataFolder.Path().string());
        WaitForLandingMenu();
        game->Logs().CheckExpectations();
    }
    EXPECT_NE(Shared<IGameConfigDatabase>().TextConfig->AnalyseNoClueDialog, "");
}

TEST_F(ConfigStartupTest, ADocumentThatReadsButDoesNotFitStopsTheStartWithAnError) {
    // Valid JSON with a number where a list belongs. It has both member names, so that one text
    // serves the configurations and the static data.
    const std::string misshapen = R"({"ConfigProperties": 5, "Entities": 5})";
    // Totals of experience that would make every player reach the top at once, and pay every level's gift.
    const std::string falling = R"({"ConfigProperties": [{"Id": "MaxLevel", "Value": "3"},
        {"Id": "XPRequirementsPropertyFormat", "Value": "XPRequirementsLevel{0}"},
        {"Id": "XPRequirementsLevel2", "Value": "-120"}, {"Id": "XPRequirementsLevel3", "Value": "270"}]})";
    // The two Hard balances fail for different reasons: 1.5 has a fraction, while 3000000000 is
    // whole but above 2147483647, the most that a 32-bit integer holds.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"Text", misshapen, "LoadTextConfigCommand failed"},
        {"DustingData", misshapen, "LoadDustingDataCommand failed"},
        {"static_data", misshapen, "LoadEntityComponentSystemDataCommand failed"},
        {"Leveling", falling, "XPRequirementsLevel2 is -120"},
        // A new player's balances are authored too, and would start as the nearest that they hold.
        {"PlayerProfileTemplate", R"({"properties": {"v": 3, "c": {"Hard": 1.5}, "pFT": "Compressed"}})",
         "properties.c.Hard: expected an integer, found 1.5"},
        {"PlayerProfileTemplate", R"({"properties": {"v": 3, "c": {"Hard": 3000000000}, "pFT": "Compressed"}})",
         "found 3000000000"},
    };
    for (const auto& [asset, text, problem] : cases) {
        SCOPED_TRACE(asset);
        StartWith(asset, text);
        game->Logs().Expect(problem);
        EXPECT_THAT([&] { WaitForLandingMenu(); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
        game->Logs().CheckExpectations();
    }

    // A price below none pays the player and leaves the purchase unfinished for good; one of no currency makes a
    // balance of it. A new player's coins that are no number, or below none, would start the player with none.
    const auto purse = [](Json line) -> Change {
        // The line is captured by value, because the returned change runs after this call has
        // ended, when `StartWith` applies it.
        return [line](Json& data) {
            // The whole list gives way to this one line, which is why the expected problems name
            // currencyPrices[0].
            SetIn(data["Components"]["PriceDataTable"], "coin_pack_purse_price", "currencyPrices", Json::Array{line});
        };
    };
    const auto coins = [](const char* value) -> Change {
        return [value](Json& common) { SetIn(common["ConfigProperties"], "StartingCoinValue", "Value", value); };
    };
    const std::tuple<const char*, Change, std::string> changes[] = {
        {"static_data", purse(Json::Object{{"currencyType", "Hard"}, {"amount", -5}}),
         "currencyPrices[0].amount: the price \"coin_pack_purse_price\" is -5, below 0"},
        {"static_data", purse(Json::Object{{"currencyType", 999}, {"amount", 5}}),
         "currencyPrices[0].currencyType: 999 is none of"},
        {"Common", coins("2.5"), "Common: the value \"2.5\" of the property StartingCoinValue is no int"},
        {"Common", coins("-1"), "Common: StartingCoinValue is -1, below 0"},
    };
    for (const auto& [asset, change, problem] : changes) {
        SCOPED_TRACE(problem);
        StartWith(asset, change);
        game->Logs().Expect(problem);
        EXPECT_THAT([&] { WaitForLandingMenu(); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
        game->Logs().CheckExpectations();
    }
}

TEST_F(ConfigStartupTest, AWronglyTypedSettingInTheDataFolderIsLoggedAndTheGamePlaysOffline) {
    // A gateway that nobody answers. The key under test follows, and a later key wins.
    const std::string gateway = R"("client.vendric.app.BackendCommunicationEnabled": true,
        "service.quillory-game-gateway.app.connect.default.Protocol": "https",
        "service.quillory-game-gateway.app.connect.default.HostId": "127.0.0.1",
        "service.quillory-game-gateway.app.connect.default.HostPort": "9",
        "service.quillory-game-gateway.app.connect.default.RootPath": "",
        "service.quillory-game-gateway.app.data.default.ConnectTimeoutMs": "1000",
        "service.quillory-game-gateway.app.data.default.RequestTimeoutMs": "0",
        "service.quillory-game-gateway.app.data.default.CertificatePinningInfo": [],)";
    // The last column tells whether the key is tested with the gateway's settings in front of it;
    // the other rows stand alone in the file. A value must have the right JSON type: neither "yes"
    // nor 1 passes for a boolean.
    const std::tuple<const char*, const char*, bool> settings[] = {
        {"client.vendric.app.BackendCommunicationEnabled", R"("yes")", false},
        {"client.vendric.app.BackendCommunicationEnabled", "1", false},
        {"client.vendric.app.BackendCommunicationEnabled", "null", false},
        {"client.vendric.bundle.default.ConfiguredItemStorageIdOrderList", R"("streaming")", false},
        {"service.quillory-game-gateway.app.connect.IdList", "[false]", false},
        {"service.quillory-game-gateway.app.data.default.CertificatePinningInfo", R"("sha256")", true},
        {"service.quillory-game-gateway.app.data.default.EnableCertificateExpirationCheck", R"("no")", true},
    };
    for (const auto& [key, value, online] : settings) {
        SCOPED_TRACE(fmt::format("{} of {}", key, value));
        // In the format, {{ and }} each write one brace. The gateway's text ends with a comma, so
        // the key under test can follow it directly.
        Files::Write(dataFolder.Path() / "BuildInfo.json",
                     fmt::format(R"({{{} "{}": {}}})", online ? gateway : "", key, value));
        Start();
        game->Logs().Expect(fmt::format("[{}] holds", key));
        // With nobody to answer, connection errors are allowed but not demanded. The line about
        // the setting is demanded for both kinds of row.
        if (online) {
            game->Logs().Allow("Connection error");
        }
        WaitForLandingMenu();
        // Reaching the menu is not enough: the test goes on to an unlocked node to show that the
        // game can be played without the backend.
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        game->Aim("Nodes/**/Unlocked");
        game->Logs().CheckExpectations();
    }
}

TEST_F(ConfigStartupTest, ASettingOfNoUseInTheDataFolderIsLoggedAndTheGameStillReachesTheLandingMenu) {
    const std::string order = "client.vendric.bundle.default.ConfiguredItemStorageIdOrderList";
    const std::string compression = "client.vendric.bundle.build.default.PackageCompressionType";
    const std::tuple<std::string, std::string> settings[] = {
        {fmt::format(R"("{}": [])", order), fmt::format("[{}] names no storage", order)},
        {fmt::format(R"("{}": ["bogus", "names"])", order), fmt::format("[{}] names no storage", order)},
        {fmt::format(R"("{}": ["persistent"])", order), fmt::format("[{}] leaves out the shipped bundles", order)},
        {fmt::format(R"("{}": 7)", compression), fmt::format("[{}] names no CompressionType", compression)},
        {fmt::format(R"("{}": "zstd")", compression), fmt::format("[{}] names no CompressionType", compression)},
    };
    // Reads the game's clock once the Play button can be hit. If it does not appear within the
    // timeout, the test fails here and the time returned is that of giving up.
    const auto secondsToLandingMenu = [&] {
        const std::optional<Vec2> play = game->TryAim("LandingMenu/**/Play", game->Timeout);
        EXPECT_TRUE(play) << "the landing menu never came";
        return Engine::Time().unscaledTime;
    };
    Start();
    const double usual = secondsToLandingMenu();
    for (const auto& [setting, warning] : settings) {
        SCOPED_TRACE(setting);
        Files::Write(dataFolder.Path() / "BuildInfo.json", "{" + setting + "}");
        Start();
        game->Logs().Expect(warning);
        // A start that first waited out a long time limit would reach the menu as well, only late.
        // The comparison is with a start made before BuildInfo.json was written.
        EXPECT_LT(secondsToLandingMenu(), usual + 3);
        game->Logs().CheckExpectations();
    }
}

/// Keeps what the player would be told on quitting.
struct WatchedDevice : Device {
    // Without a call the string stays empty, so the checks of how the message begins also prove
    // that there was one.
    void ShowFatalError(const std::string& /*title*/, const std::string& text) override { fatalError = text; }
    std::string fatalError;
};

TEST_F(ConfigStartupTest, ABuildInfoInTheDataFolderThatCannotBeReadStopsTheStartNamingTheFileAndWhy) {
    const std::string file = (dataFolder.Path() / "BuildInfo.json").string();
    const std::string name = R"({"client.vendric.app.Name": "Harbour"})";
    // The mark that some editors put before UTF-8 is read as nothing.
    Files::Write(file, "\xEF\xBB\xBF" + name);
    Start();
    WaitForLandingMenu();
    EXPECT_EQ(BuildInfo::AppName(), "Harbour");

    // The nested lists are 100000 deep and close properly, so only their depth is at fault; a
    // reader that recursed without a limit would run out of stack. In the last text a second
    // object follows the first, and it may not be silently ignored.
    const std::pair<std::string, const char*> unreadable[] = {
        {"\xFF\xFE{\0}\0", "UTF-16"},
        {"", "empty"},
        {R"({"client.vendric.app.Name": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "nested too deeply"},
        {name + R"({"client.vendric.app.BackendCommunicationEnabled": true})", "there is text after the closing brace"},
    };
    for (const auto& [text, why] : unreadable) {
        SCOPED_TRACE(why);
        Files::Write(file, text);
        // Each text gets a new device, so the message of an earlier start cannot pass for this
        // one's.
        const auto device = std::make_shared<WatchedDevice>();
        // Started once the lines are announced, as the start stops at its first step.
        Start([&] { Engine::Provide<Device>(device); });
        game->Logs().Expect(file + " cannot be read");
        StartGame();
        EXPECT_THAT([&] { WaitForLandingMenu(); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
        EXPECT_THAT(device->fatalError, testing::StartsWith(file + " cannot be read: "));
        EXPECT_THAT(device->fatalError, testing::HasSubstr(why));
        game->Logs().CheckExpectations();
    }
}

TEST_F(ConfigStartupTest, ASettingsFileTooLargeForItsKindStopsTheStartUnreadAndIsKept) {
    // On Linux ru_maxrss is in kilobytes and gives the highest use since the process began. It
    // does not fall again, so one reading after the loop covers all three starts.
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKilobytes();
    const std::pair<const char*, const char*> files[] = {
        {"BuildInfo.json", "32 MB"}, {"preferences.json", "256 kB"}, {"keyChainStore.dat", "64 kB"}};
    for (const auto& [name, limit] : files) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = dataFolder.Path() / name;
        // Sparse, so that the disk holds none of it.
        Files::Write(file, "");
        std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
        const auto device = std::make_shared<WatchedDevice>();
        Start([&] { Engine::Provide<Device>(device); });
        game->Logs().Expect(file.string() + " cannot be read");
        StartGame();
        EXPECT_THAT([&] { WaitForLandingMenu(); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
        EXPECT_THAT(device->fatalError, testing::StartsWith(fmt::format("{} cannot be read: it is larger than {}\n",
                                                                        file.string(), limit)));
        game->Logs().CheckExpectations();
        // The game is dropped first, so that anything it writes while closing is in the file when
        // the size is checked. The file is removed afterwards, or it could stop the next start in
        // place of the file under test.
        game.reset();
        EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{1} << 30);
        std::filesystem::remove(file);
    }
    // The bound of 256 << 10 kilobytes is 256 MB, so reading even one of the files of 1 << 30
    // bytes, or 1 GiB, into memory would go far past it.
    EXPECT_LT(peakKilobytes() - before, 256 << 10);
}

// A reader would end the text at the NUL byte, and the start would write the file over without what follows it.
TEST_F(ConfigStartupTest, PreferencesWithANulByteStopTheStartNamingWhereAndAreKept) {
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    // The NUL is added as a character, because a plain literal turned into a string ends at its
    // first NUL. The object before it is 10 characters long, which puts the NUL at column 11.
    const std::string text = std::string(R"({"age": 3})") + '\0' + R"({"SFX_E": 0})";
    Files::Write(file, text);
    const auto device = std::make_shared<WatchedDevice>();
    Start([&] { Engine::Provide<Device>(device); });
    game->Logs().Expect(file.string() + " cannot be read");
    StartGame();
    EXPECT_THAT([&] { WaitForLandingMenu(); },
                testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
    EXPECT_THAT(device->fatalError,
                testing::StartsWith(file.string() + " cannot be read: there is a NUL byte at line 1, column 11"));
    game.reset();
    EXPECT_EQ(Files::Read(file), text);
}

/// Preferences of `bytes` that hold a list of ones, which indenting makes some four times larger.
std::string DensePreferences(std::size_t bytes) {
    // The result is exactly `bytes` long, which must be at least 14. The opening takes 12 bytes
    // and each ",1" two more, until only the closing "]}" and at most one space still fit. For
    // 100000 the list stops at 99998 and needs no space; for 262145 it stops at 262142 and gets
    // one.
    std::string text = R"({"dense": [1)";
    while (text.size() + 4 <= bytes) {
        text.append(",1");
    }
    return text.append(std::string(bytes - text.size() - 2, ' ')).append("]}");
}

/// What a start writes into the preferences, where they are so full that its values no longer fit.
constexpr const char* kPreferencesTooFull = "more than the 262144 that a start reads";

TEST_F(ConfigStartupTest, PreferencesAsLargeAsMayBeReadKeepTheGameSmall) {
    // Held for the whole run, a list of numbers takes some hundred times its bytes: only the limit of the file's size
    // bounds that.
    const auto dense = DensePreferences;
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    // This first start is not measured, so that what the process keeps from it weighs on both
    // measurements alike. Its preferences are removed too, and the plain start begins without any.
    StartAtLandingMenu();
    game.reset();
    std::filesystem::remove(file);
    // The peak is the highest use since it was last forgotten; without this call the baseline
    // could be that of an earlier start.
    ASSERT_TRUE(ForgetPeakMemory());
    StartAtLandingMenu();
    const std::size_t plain = PeakResidentMemory();
    game.reset();

    Files::Write(file, dense(Preferences::kLargestFile + 1));
    const auto device = std::make_shared<WatchedDevice>();
    Start([&] { Engine::Provide<Device>(device); });
    game->Logs().Expect(file.string() + " cannot be read");
    StartGame();
    EXPECT_THAT([&] { WaitForLandingMenu(); },
                testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
    EXPECT_THAT(device->fatalError, testing::StartsWith(file.string() + " cannot be read: it is larger than 256 kB\n"));
    game.reset();

    Files::Write(file, dense(Preferences::kLargestFile));
    ASSERT_TRUE(ForgetPeakMemory());
    // The empty callback does not start the game, so the line is allowed before it can be logged.
    Start([] {});
    game->Logs().Allow(kPreferencesTooFull);
    StartGame();
    WaitForLandingMenu();
    const std::size_t peak = PeakResidentMemory();
    RecordProperty("peak", std::to_string(peak >> 20) + " MB");
    // The peak is recorded in either case but held to the bound only where the constant is true.
    // The plain start's peak is part of the bound, so the 48 << 20 bytes, or 48 MB, are what the
    // dense file may add.
    if (kPeakIsTheGames) {
        EXPECT_LT(peak, plain + (std::size_t{48} << 20)) << "the game alone takes " << (plain >> 20) << " MB";
    }
}

// Written indented, preferences that a start had read grew past what the next start reads, and stopped it.
TEST_F(ConfigStartupTest, PreferencesThatOneStartReadsAndWritesTheNextStartReadsToo) {
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    // A file of 100000 bytes is well below the limit but would pass it if written indented, at
    // some 400000. The other size is at the limit from the beginning.
    for (const std::size_t bytes : {std::size_t{100'000}, Preferences::kLargestFile}) {
        SCOPED_TRACE(bytes);
        Files::Write(file, DensePreferences(bytes));
        // The first start reads the test's text and the later two read what the start before them
        // left, so a file that grows from one start to the next is caught.
        for (int start = 0; start < 3; ++start) {
            Start([] {});
            game->Logs().Allow(kPreferencesTooFull);
            StartGame();
            WaitForLandingMenu();
            game.reset();
            EXPECT_LE(std::filesystem::file_size(file), Preferences::kLargestFile);
        }
    }
}

TEST_F(ConfigStartupTest, AGatewayWithoutASettingThatItNeedsStopsTheStartNamingTheFileAndTheKey) {
    const std::string gateway = "service.quillory-game-gateway.app.";
    for (const char* needed : {"data.default.ConnectTimeoutMs", "data.default.CertificatePinningInfo"}) {
        SCOPED_TRACE(needed);
        // The full set is given and one key is then erased, so that key alone is missing. The
        // empty path and the empty list count as given.
        Json::Object settings{{"client.vendric.app.BackendCommunicationEnabled", true},
                              {gateway + "connect.default.Protocol", "https"},
                              {gateway + "connect.default.HostId", "127.0.0.1"},
                              {gateway + "connect.default.HostPort", "9"},
                              {gateway + "connect.default.RootPath", ""},
                              {gateway + "data.default.ConnectTimeoutMs", "1000"},
                              {gateway + "data.default.RequestTimeoutMs", "1000"},
                              {gateway + "data.default.CertificatePinningInfo", Json::Array{}}};
        settings.erase(gateway + needed);
        Files::Write(dataFolder.Path() / "BuildInfo.json", Json(settings).Dump());
        const auto device = std::make_shared<WatchedDevice>();
        // The game is started inside the callback here, as the missing key is reported only during
        // the wait, after the expected line has been announced.
        Start([&] {
            Engine::Provide<Device>(device);
            StartGame();
        });
        game->Logs().Expect(gateway + needed);
        EXPECT_THAT([&] { WaitForLandingMenu(); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
        EXPECT_THAT(device->fatalError, testing::HasSubstr(gateway + needed));
        EXPECT_THAT(device->fatalError, testing::HasSubstr((dataFolder.Path() / "BuildInfo.json").string()));
        EXPECT_THAT(device->fatalError, testing::Not(testing::HasSubstr("install")));
        game->Logs().CheckExpectations();
    }
}

TEST_F(ConfigStartupTest, HalfAMillionSettingsInTheDataFolderDelayTheStartByAFewSecondsAtMost) {
    // The processor's time, which other work on a busy machine does not add to as it adds to the clock's.
    const auto processorSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    const auto secondsToLandingMenu = [&] {
        const double start = processorSeconds();
        Start();
        WaitForLandingMenu();
        return processorSeconds() - start;
    };
    // A usual start is measured first and subtracted later, so that the bound applies to the extra
    // work of the settings alone.
    const double usual = secondsToLandingMenu();
    std::string text = "{";
    // The keys all differ, so a search for an earlier equal key would run through all those before
    // it: about 125 billion comparisons in total, half of 500000 squared.
    for (int key = 0; key < 500'000; ++key) {
        text += fmt::format(R"("client.vendric.extra.{}": "{}",)", key, key);
    }
    text += R"("client.vendric.app.Name": "Tarnwick"})";
    Files::Write(dataFolder.Path() / "BuildInfo.json", text);
    // A build without the sanitizers takes about a second more, and one with them about twenty. A search of the keys
    // at each one took minutes.
    const double bound = kAddressSanitizer ? 60.0 : 5.0;
    EXPECT_LT(secondsToLandingMenu() - usual, bound);
}

TEST_F(ConfigStartupTest, ADebugBuildShowsItsLabel) {
    Start([] {
        // The data is changed before StartGame, so the configuration is known by the time the
        // label is shown. The expected text comes from `AppFullLabel`, and the test need not
        // repeat its wording.
        BuildInfo::UpdateData(R"({"client.vendric.app.BuildConfiguration": "Debug"})");
        StartGame();
    });
    WaitForLandingMenu();
    game->ExpectText("Version", BuildInfo::AppFullLabel());
}

}  // namespace
}  // namespace tarnwick

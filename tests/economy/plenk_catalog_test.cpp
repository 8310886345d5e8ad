/*
 * Checks how the asset catalogue is fetched, read, stored and used to decide on downloads. A small
 * file server on loopback plays the service, and the build settings are pointed at it, so the real
 * download path runs without an outside network. The first fixture runs the whole command inside a
 * started game and looks at the rewards, filters and tweaks that come out. The second feeds
 * catalogue texts straight to the manager, to cover name lookup, version comparison and the limits
 * on where files come from and go. Both work on the one shared manager and on a data folder of the
 * test.
 */
#include "config/build_info.h"
#include "economy/rewards/free_reward_manager.h"
#include "economy/rewards/load_plenk_catalog_command.h"
#include "economy/rewards/plenk_asset_manager.h"
#include "engine/platform/files.h"
#include "engine/text/unicode.h"
#include "loopback/loopback_file_server.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The path under which the catalogue is asked for. Tests publish or fail exactly this path, so it
// has to match what the command requests.
constexpr const char* kCataloguePath = "/plenk/api/listassets/tarnwickvexhollowplimb";
// The key and its start reach the manager through the settings and are used by Scramble as well.
// Both sides must take the same pair, or the two files come out unreadable.
constexpr const char* kKey = "Kq7";
constexpr int kKeyStart = 1;

/// What the service does to the two configuration files.
std::string Scramble(const std::string& text) {
    // Key and text are handled as UTF-16 units, not bytes, so the key's length here is its number
    // of units.
    const std::u16string key = Unicode::ToUtf16(kKey);
    std::u16string units = Unicode::ToUtf16(text);
    for (std::size_t index = 0; index < units.size(); ++index) {
        // The key is repeated from its start position: with three units and a start of 1, the
        // text's units 0, 1 and 2 take key units 1, 2 and 0. An opening brace, 123, plus q, 113,
        // gives 236. The sum is an int, and the cast brings it back to one unit.
        units[index] = static_cast<char16_t>(units[index] + key[(kKeyStart + index) % key.size()]);
    }
    return Unicode::FromUtf16(units);
}

/// The catalogue service on loopback, and the settings that lead to it.
class CatalogueService {
public:
    // The server is a member, so it is already up when this body runs and its port can be written
    // into the settings. Whatever reads those settings must do so after this.
    CatalogueService() {
        BuildInfo::UpdateData(
            Json::Object{{"service.plenk.app.connect.default.Protocol", "http"},
                         {"service.plenk.app.connect.default.HostId", "localhost"},
                         {"service.plenk.app.connect.default.HostPort", std::to_string(server.Port())},
                         {"service.plenk.app.data.default.Version2Sig", kKey},
                         {"service.plenk.app.data.default.Version2SigStart", kKeyStart}});
    }

    /// Offers a file under its own path, unless the entry names another address.
    void List(const std::string& name, const std::string& body, Json::Object extra = {}) {
        // The body is served even when the entry names another address, so a refused download is
        // not explained by a missing file.
        server.Put("/files/" + name, body);
        Json::Object entry{{"asset", name},
                           {"assetVersion", "3"},
                           {"fileName", name},
                           {"fileSize", static_cast<std::int64_t>(body.size())},
                           {"url", server.Url("/files/" + name)}};
        // Runs after the defaults are set, so an extra value replaces the one of the same name,
        // such as the version or the address.
        for (auto& [key, value] : extra) {
            entry[key] = value;
        }
        entries.Push(entry);
        // Publishes the whole list again after each file, so the catalogue on the server is
        // complete after any number of calls.
        server.Put(kCataloguePath, Body());
    }

    // Also used without the server, by tests that give the text to BuildCatalog themselves.
    std::string Body() const {
        return Json(Json::Object{{"response", Json::Object{{"status", "ok"}}},
                                 {"result", Json::Object{{"data", entries}}}})
            .Dump();
    }

    LoopbackFileServer server;
    Json entries = Json::Array();
};

// Passes no ids as already awarded, so the profile holds nothing back. The callback fills a local
// list and therefore has to run before AwardFreeRewards returns.
std::vector<std::string> OfferedRewards() {
    std::vector<std::string> ids;
    FreeRewardManager::Instance().AwardFreeRewards({}, [&](const FreeReward& reward) { ids.push_back(reward.ID); });
    return ids;
}

class PlenkCatalogueTest : public GameTest {
protected:
    // The service is made after the game has been started, since its constructor changes the
    // settings. The optional exists to allow that order.
    PlenkCatalogueTest() {
        StartAtLandingMenu();
        service.emplace();
    }

    fs::path Persistent(const std::string& name) const { return dataFolder.Path() / name; }

    std::optional<CatalogueService> service;
};

TEST_F(PlenkCatalogueTest, TheCommandFetchesTheCatalogueAndHandsItsRewardsOn) {
    const std::string rewards = R"([{"id": "WELCOME_BACK", "coins": 100, "bucks": 5}])";
    // The rewards are served as plain text, while the filter and the tweaks go through Scramble.
    // Mixing the two up would leave one of them unreadable.
    service->List("rewards.json", rewards);
    service->List("filter.json", Scramble(R"({"cases": "case_", "intro": "intro_"})"));
    service->List("tweaks.json", Scramble(R"({"hints": 3})"));
    service->List("case_12", "bundle bytes", {{"assetVersion", "4"}});
    // A local catalogue that was cut short is read as empty, and is then written whole.
    Files::Write(Persistent("LocalCatalog"), R"({"rewards.json": {"assetNa)");
    // Announced before the command runs, because reading the cut-off catalogue logs this problem.
    game->Logs().Expect("The local catalogue cannot be read");

    WaitFor(RunCommands<LoadPlenkCatalogCommand>());
    const Ref<PlenkAssetManager> manager = PlenkAssetManager::Instance();
    // The command may finish before the files have arrived, so the local catalogue is awaited
    // separately. It may not exist at first, hence the check before its size.
    game->WaitUntil([&] { return manager->LocalCatalog() && manager->LocalCatalog()->size() == 3; }, "the three files");

    EXPECT_THAT(OfferedRewards(), ElementsAre("FIRST_BOOT_FREE_REWARD", "WELCOME_BACK"));
    // Four files are listed but three are stored: the case bundle is known from the catalogue and
    // not fetched along with the configuration files.
    EXPECT_EQ(manager->Catalog()->size(), 4);
    EXPECT_EQ(*manager->Filter(), (std::map<std::string, std::string>{{"cases", "case_"}, {"intro", "intro_"}}));
    EXPECT_EQ(*manager->Tweaks(), (std::map<std::string, int>{{"hints", 3}}));
    // The word is a key of the filter and not the pattern itself: case finds the entry cases,
    // whose value case_ then matches case_12.
    EXPECT_THAT(manager->GetAllBundlesWithPattern("case"), ElementsAre("case_12"));
    EXPECT_TRUE(manager->ShouldDownload("case_12"));
    EXPECT_FALSE(manager->ShouldDownload("rewards.json"));

    const Json stored = Json::Parse(*Files::Read(Persistent("LocalCatalog")));
    EXPECT_EQ(stored["rewards.json"]["assetName"].AsString(), "rewards.json");
    EXPECT_EQ(stored["rewards.json"]["sizeOnServer"].AsInt64(), static_cast<std::int64_t>(rewards.size()));
    EXPECT_EQ(Files::Read(Persistent("rewards.json")), rewards);
}

TEST_F(PlenkCatalogueTest, AFailedOrUnreadableCatalogueChangesNothing) {
    // The command has to finish even when the request fails, or the wait below would never end.
    service->server.Fail(kCataloguePath);
    WaitFor(RunCommands<LoadPlenkCatalogCommand>());
    EXPECT_FALSE(PlenkAssetManager::Instance()->Catalog());

    // A number is neither a list nor a text that holds one, so the answer arrives well but cannot
    // be used.
    service->server.Put(kCataloguePath, R"({"response": {"status": "ok"}, "result": {"data": 7}})");
    game->Logs().Expect("The asset catalogue cannot be read");
    WaitFor(RunCommands<LoadPlenkCatalogCommand>());
    EXPECT_FALSE(PlenkAssetManager::Instance()->Catalog());
    EXPECT_FALSE(fs::exists(Persistent("LocalCatalog")));
}

class PlenkAssetManagerTest : public EngineTest {
protected:
    // Builds a catalogue from bare entries without a server. Both the response and the data are
    // sent as texts that hold JSON, unlike the nested objects of CatalogueService.
    void Catalogue(const std::vector<Json::Object>& entries) {
        Json data = Json::Array();
        for (const Json::Object& entry : entries) {
            data.Push(entry);
        }
        // The service may send the list as a text of its own.
        manager->BuildCatalog(
            Json(Json::Object{{"response", R"({"status": 0})"}, {"result", Json::Object{{"data", data.Dump()}}}})
                .Dump());
    }

    Ref<PlenkAssetManager> manager = PlenkAssetManager::Instance();
};

TEST_F(PlenkAssetManagerTest, AssetsAreFoundByNameByALongNamesBeginningOrByFileName) {
    const std::string forty(40, 'n');
    // Sizes, versions and flags come both as texts and as numbers, and both forms must be read.
    // The names of 40 and 39 letters stand on either side of the length from which a beginning is
    // enough.
    Catalogue({{{"asset", forty}, {"fileName", "long.bundle"}},
               {{"asset", std::string(39, 'm')}, {"fileName", "short.bundle"}},
               {{"asset", "12_lab"}, {"fileName", "lab.bundle"}, {"fileSize", "2048"}, {"archive", "true"}},
               {{"asset", "intro_7"}, {"fileName", "intro.bundle"}, {"assetVersion", 3}}});

    // The first 40 characters of the longer name are a listed asset. With 39 letters the first 40
    // would include the underscore, and nothing matches.
    EXPECT_EQ(manager->GetAsset(forty + "_hd")->fileName, "long.bundle");
    EXPECT_EQ(manager->GetAsset(std::string(39, 'm') + "_hd"), nullptr);
    EXPECT_EQ(manager->GetAsset("lab.bundle")->assetName, "12_lab");
    EXPECT_EQ(manager->GetSizeForAsset("12_lab"), 2048);
    EXPECT_TRUE(manager->GetAsset("12_lab")->isArchive);
    EXPECT_EQ(manager->GetAsset("intro_7")->assetVersion, "3");
    EXPECT_EQ(manager->GetUrlForAsset("nothing"), std::nullopt);
    // The number at the beginning of a name becomes the folder, so 12_lab goes to case12. In
    // intro_7 the number comes last and no folder is added, and an unlisted name is returned as it
    // is.
    EXPECT_EQ(manager->GetDownloadPath("12_lab"), "case12/lab.bundle");
    EXPECT_EQ(manager->GetDownloadPath("intro_7"), "intro.bundle");
    EXPECT_EQ(manager->GetDownloadPath("unlisted"), "unlisted");
    EXPECT_EQ(manager->GetAsset("12_lab")->ToString(),
              "KVXAsset [asset=12_lab, ver=, quality=, type=, device=, name=lab.bundle, size=2048, sizeUncomp=0, "
              "language=, screenSize=, isArchive=True, extractToSubdirectory=False, isDownloaded=False, "
              "isVerified=False]");
}

TEST_F(PlenkAssetManagerTest, ANewerCatalogueVersionIsWorthDownloading) {
    struct Case {
        std::optional<std::string> local;
        std::string published;
        bool worth;
    };
    // Versions count as numbers. If either side is no number, nothing is downloaded, but an asset
    // with no local entry is worth fetching.
    for (const auto& [local, published, worth] :
         {Case{std::nullopt, "3", true}, {"3", "3", false}, {"3", "4", true}, {"3", "x", false}, {"b", "4", false}}) {
        SCOPED_TRACE(published);
        Catalogue({{{"asset", "a"}, {"assetVersion", published}}});
        PlenkAssetManager::LocalCatalogMap stored;
        if (local) {
            stored["a"] = std::make_shared<PlenkAsset>(PlenkAsset{.assetName = "a", .assetVersion = *local});
        }
        // Set for each row, with an empty map when there is no local version, so that nothing from
        // the row before remains.
        manager->SetLocalCatalog(stored);
        EXPECT_EQ(manager->ShouldDownload("a"), worth);
    }
}

TEST_F(PlenkAssetManagerTest, FilesAreFetchedOnlyFromTheWebAndWrittenOnlyInsideTheirFolder) {
    CatalogueService service;
    const fs::path folder = dataFolder.Path() / "downloads";
    const fs::path victim = dataFolder.Path() / "victim";
    Files::Write(victim, "keep me");
    struct Case {
        std::string name;
        std::string url;
        bool written;
    };
    // Joining a folder with an absolute path yields the absolute path alone, so the second row
    // would leave the folder just as the first does. The third gives its length because a plain
    // literal would end at the zero character. A subfolder, as in a/b.bundle, is allowed.
    const std::vector<Case> cases{{"../victim", "", false},
                                  {victim.string(), "", false},
                                  {std::string("a\0b", 3), "", false},
                                  {"local.json", "file://" + victim.string(), false},
                                  {"ftp.json", "ftp://localhost/ftp.json", false},
                                  {"a/b.bundle", "", true},
                                  {"plain.json", "", true}};
    for (const Case& test : cases) {
        service.List(test.name, "fetched", test.url.empty() ? Json::Object() : Json::Object{{"url", test.url}});
    }
    manager->BuildCatalog(service.Body());

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        bool called = false;
        manager->DownloadAsset(test.name, folder, [&](const std::string&) { called = true; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Only files that should arrive are waited for, ten seconds at most. A refused one has to
        // be reported during the call itself, since no frame passes before its check.
        while (test.written && !called && std::chrono::steady_clock::now() < deadline) {
            Step();
        }
        EXPECT_EQ(called, test.written);
        if (test.written) {
            EXPECT_EQ(Files::Read(folder / test.name), "fetched");
        } else {
            // One problem is expected for each refusal, and taking it empties the log for the next
            // row. The first character of the name is enough, as one of the names holds a zero
            // character.
            EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("[" + test.name.substr(0, 1))));
        }
    }
    EXPECT_EQ(Files::Read(victim), "keep me");
    // The two files that were written are recorded, and the refused ones leave no entry.
    EXPECT_EQ(manager->LocalCatalog()->size(), 2);
}

TEST_F(PlenkAssetManagerTest, AnAssetThatTheCatalogueLacksIsNeverFetched) {
    // An empty list is a valid catalogue, so this covers a missing entry and not an unreadable
    // answer.
    manager->BuildCatalog(R"({"response": {}, "result": {"data": []}})");
    bool called = false;
    manager->DownloadAsset("rewards.json", dataFolder.Path(), [&](const std::string&) { called = true; });
    // A few frames give a wrongly started download the chance to show itself.
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "rewards.json"));
    EXPECT_EQ(PlenkAssetManager::unobfuscate("text", ""), "text");
}

}  // namespace
}  // namespace tarnwick

/*
 * Checks how the player's profile and inventory travel between the device's save folder and a
 * gateway that the test controls. A sign-in posts to /player and brings back the gateway's copy, a
 * merge chooses between that and the device's, and later changes go up as a patch of the same
 * route. The tests judge by the routes the gateway saw, the log, the save files and the player in
 * memory. Several script the gateway's answers, and others measure the processor time of the
 * frames, which run on the test's own thread.
 */
#include <atomic>
#include <future>
#include <sstream>
#include <thread>

#include "backend/client/backend.h"
#include "backend/client/pinned_certificate_verifyer.h"
#include "backend/gateway_fixture.h"
#include "backend/player/backend_request_strategy.h"
#include "config/build_info.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "economy/ledger/ledger_commands.h"
#include "engine/engine.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/keyring.h"
#include "engine/scene/background_work.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSignIn = "POST /player";
constexpr const char* kSave = "PATCH /player";
constexpr const char* kSaved = "Save Player Profile with backend succeeded";
constexpr const char* kNotSaved = "Save Player Profile with backend Failed";
constexpr int kCaseNumber = 40;

// Tests that need earlier progress call ProgressOffline first, then OpenGateway, then sign in. The
// order matters: once OpenGateway has filled the settings, the next Boot is no longer offline.
class PlayerSyncTest : public GatewayGameTest {
protected:
    // Looked up on each call rather than kept, because a test may end one game and boot another.
    static PlayerModel& Player() { return Shared<PlayerModel>(); }
    static int Xp() { return Player().Properties().Balance(CurrencyType::Xp); }
    // Progress is stored encoded. The service needs the profile's properties to decode it, since
    // they name the format in which the entries are written.
    static std::optional<std::string> Notes() {
        return Shared<PlayerProgressionService>().Read(
            Player().GetInventoryModel()->GetProgressionForCase("notes", kCaseNumber), Player().Properties());
    }

    /// Changes the profile and one inventory entry, and saves on the device.
    void Progress(int xp, const std::string& notes) {
        // Both changes are made straight in memory, and the signal then saves them on the device.
        // Nothing is sent from here: an upload comes with the periodic save, on quitting, or
        // through SaveToGateway.
        Player().Properties().Currencies[CurrencyType::Xp] = xp;
        Player().GetInventoryModel()->SetProgressionForCase(kCaseNumber, "notes",
                                                            Shared<PlayerProgressionService>().Write(notes));
        Shared<RequestSaveSignal>().Dispatch();
        game->Step(2);
    }
    void ProgressOffline(int xp, const std::string& notes) {
        BootAndSignIn();
        Progress(xp, notes);
    }

    /// Signs in, and waits until the gateway has taken the device's profile.
    void SignInAndUpload() {
        BootAndSignIn();
        AwaitLog(kSaved);
        // Taking the routes also empties the list, so a test that goes on from here sees just its
        // own requests.
        EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn, kSave));
    }
    /// Asks for a backend save, and waits for the log line that ends it.
    void SaveToGateway(const std::string& outcome) {
        // The count is taken before the dispatch. An earlier save may have logged the same line,
        // and waiting for one more than that keeps the old line from ending the wait.
        const int before = CountInLog(outcome);
        Shared<SavePlayerProfileWithBackendSignal>().Dispatch();
        AwaitLog(outcome, before + 1);
    }
    // The reason and the closing line must both be logged, while the third line may be missing.
    void ExpectFailedSave(const std::string& reason) {
        game->Logs().Expect(reason);
        game->Logs().Expect(kNotSaved);
        game->Logs().Allow("OnSavePlayerProfileFailed");
    }

    /// The bytes of one of the player's files in the save folder, such as "PlayerProfile".
    std::optional<std::string> SaveFile(const std::string& record, const std::string& suffix = "") {
        // The suffix follows the identifier, so a copy set aside for the player "abc" would be
        // "PlayerProfile_abc.device1". A file that does not exist gives an empty optional, which
        // the tests use to check that no copy was kept.
        return Files::Read(dataFolder.Path() / "Save" / (record + "_" + Player().GuestDeviceIdentifier() + suffix));
    }

    Json GatewayXp() const { return gateway->Player()["profile"]["properties"]["c"]["Xp"]; }
    // Stands in for progress made on another device: only the experience changes, and the rest of
    // the stored player is put back as it was.
    void SetGatewayXp(int xp) {
        Json player = gateway->Player();
        player["profile"]["properties"]["c"]["Xp"] = xp;
        gateway->SetPlayer(player);
    }
    // Looks at the last request of any route, so the save in question must be the latest thing the
    // gateway received, and there must have been at least one request.
    bool LastSaveCarriedNotes() const {
        return gateway->Requests().back().Body.find(R"("static_id":"notes")") != std::string::npos;
    }

    /// Signs in against a gateway that fails, and expects play to go on with what the device has.
    void ExpectOfflineSignIn(const std::vector<std::string>& errors) {
        // The device must already hold an experience of 5 and the notes "kept", usually from
        // ProgressOffline. The sign-in has to resolve in spite of the failure, or the wait inside
        // BootAndSignIn would throw.
        announced = errors;
        BootAndSignIn();
        EXPECT_EQ(Xp(), 5);
        EXPECT_EQ(Notes(), "kept");
        EXPECT_FALSE(Shared<PendrelBackendRequestStrategy>().IsAuthorizedWithBackend());
        // Checked here and not left to the end of the test, so that in a loop each case answers
        // for its own errors.
        game->Logs().CheckExpectations();
    }
};

/// Processor time of this thread, on which the game's frames run.
std::chrono::nanoseconds ThreadTime() {
    // This clock stands still while the thread sleeps or waits for its turn on the processor, so a
    // busy machine disturbs the frame limits far less than it would with a wall clock.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The hash covers the public key information alone, not the whole certificate.
std::string PinOf(const TestCertificate& certificate) {
    return PinnedCertificateVerifyer::ComputeHashString(certificate.PublicKeyInfo());
}

TEST_F(PlayerSyncTest, ANewGuestIsRegisteredOverPinnedTls) {
    OpenGateway({root.Issue("localhost")});
    // The pin belongs to the root that issued the certificate, not to the certificate made for
    // localhost, so the match has to be found further up the chain.
    SetGatewayData("CertificatePinningInfo", Json::Array{PinOf(root)});
    SetGatewayData("EnableCertificateExpirationCheck", true);
    SignInAndUpload();

    const auto requests = gateway->Requests();
    const Json signIn = Json::Parse(requests.front().Body);
    EXPECT_EQ(signIn["identifier"], Player().GuestDeviceIdentifier());
    EXPECT_EQ(signIn["platform"], "linux");
    EXPECT_FALSE(signIn.Contains("facebook_token"));
    // A new guest has no account yet, and therefore no token to send with the first request.
    EXPECT_EQ(requests.front().Header("Authorization"), "");
    EXPECT_EQ(requests.back().Header("X-App-Version"), BuildInfo::AppVersionId());
    EXPECT_EQ(Player().GetPlayerAccount()->AccountId, 7);
    EXPECT_EQ(gateway->Player()["profile"]["properties"]["v"], Player().Properties().Version);
}

TEST_F(PlayerSyncTest, AGatewayNamedOnlyAmongItsCertificatesDnsNamesIsTrusted) {
    // The name "Tarnwick Gateway" is not the host that the game connects to, so trust can come
    // only from localhost among the DNS names.
    OpenGateway({root.Issue("localhost", "Tarnwick Gateway")});
    SignInAndUpload();
}

TEST_F(PlayerSyncTest, AGatewayAtAnAddressIsTrustedByTheAddressInItsCertificate) {
    // The second form puts a DNS name before the address, so a check that stopped at the first
    // entry would fail there.
    for (const char* names : {"IP:127.0.0.1", "DNS:localhost,IP:127.0.0.1"}) {
        SCOPED_TRACE(names);
        OpenGateway({root.IssueFor(names, "Tarnwick Gateway")});
        // Has to follow OpenGateway, which would otherwise overwrite the host.
        settings["service.quillory-game-gateway.app.connect.default.HostId"] = "127.0.0.1";
        BootAndSignIn();
        EXPECT_TRUE(Shared<PendrelBackendRequestStrategy>().IsAuthorizedWithBackend());
        // Contains rather than an exact list, because nothing here waits for an upload, which may
        // or may not have arrived by now.
        EXPECT_THAT(gateway->TakeRoutes(), testing::Contains(kSignIn));
    }
}

TEST_F(PlayerSyncTest, OfflineProgressWinsTheMergeAndIsUploaded) {
    ProgressOffline(5, "offline");
    OpenGateway();
    // The gateway's experience of 4 is behind the device's 5, so the device's copy wins. The
    // upload that follows must then raise the gateway to 5 and bring the notes along.
    gateway->SetPlayer(Json::Parse(R"({"profile": {"properties": {"v": 3, "c": {"Xp": 4}}}, "inventory": []})"));
    SignInAndUpload();

    EXPECT_EQ(Xp(), 5);
    EXPECT_EQ(GatewayXp(), 5);
    EXPECT_TRUE(LastSaveCarriedNotes());
}

TEST_F(PlayerSyncTest, TheGatewayWinsTheMergeWithMoreExperience) {
    ProgressOffline(5, "offline");
    // The bytes are read before the second game starts, to be compared with the copies that it
    // sets aside.
    const auto profile = SaveFile("PlayerProfile");
    const auto inventory = SaveFile("PlayerInventory");
    OpenGateway();
    // An experience of 6 beats the device's 5. The copy declares its progress as plain text, so
    // "other" must be read as it stands.
    gateway->SetPlayer(Json::Parse(R"({
        "profile": {"properties": {"v": 3, "c": {"Xp": 6}, "pFT": "PlainText"}},
        "inventory": [{"id": 80, "static_id": "notes", "type": "ProgressionEntry", "properties": {"progression": "other"}}]
    })"));
    BootAndSignIn();

    EXPECT_EQ(Xp(), 6);
    EXPECT_EQ(Notes(), "other");
    // The adopted copy came from the gateway, so there is nothing to send back and no patch
    // follows.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn));
    // The device's progress is kept before a save replaces it.
    EXPECT_EQ(SaveFile("PlayerProfile", ".device1"), profile);
    EXPECT_EQ(SaveFile("PlayerInventory", ".device1"), inventory);
    game->ExpectText("Popups/Shown", "replaced by your progress saved online");
    game->ExpectText("Popups/Shown", ".device");
    game->Tap("Popups/Shown/**/text=OK");

    // Not again once the device holds the same save.
    Progress(7, "other");
    // After this upload both sides hold an experience of 7, so the next sign-in replaces nothing.
    // Had it replaced the device's copy once more, a second file numbered ".device2" would exist.
    SaveToGateway(kSaved);
    game.reset();
    BootAndSignIn();
    EXPECT_EQ(Xp(), 7);
    EXPECT_FALSE(SaveFile("PlayerProfile", ".device2"));
}

TEST_F(PlayerSyncTest, ACopyThatOnlyTiesWithTheDeviceReplacesNothingAndIsKept) {
    BootAndSignIn();
    // The soft currency tells the two copies apart: the device has 500 and the gateway's copy has
    // 1, while the experience is 5 in both.
    Player().Properties().Currencies[CurrencyType::Soft] = 500;
    Progress(5, "kept");
    // The gateway has learnt the device's standing from its uploads, and holds nothing else of it.
    Json copy = Json::Parse(R"({"profile": {"properties": {"v": 3, "c": {"Xp": 5, "Soft": 1, "Hard": 1}}}})");
    // The same save date as the device's removes the last difference in the profile by which one
    // copy could look newer.
    copy["profile"]["properties"]["lSD"] = Player().Properties().LastSaveDate;
    Json::Array entries;
    // The copy gets as many entries as the device has, under ids and a name of its own, so that
    // the number of entries ties too. Doubled braces print as single ones: the first entry has the
    // id 900 and the progression "{}".
    for (std::size_t id = 0; id < Player().GetInventoryModel()->InventoryEntries.size(); ++id) {
        entries.push_back(Json::Parse(fmt::format(
            R"({{"id": {}, "static_id": "other", "type": "ProgressionEntry", "properties": {{"progression": "{{}}"}}}})",
            900 + id)));
    }
    copy["inventory"] = std::move(entries);
    // The copy above is built from the running game's player, so the game may end only now.
    game.reset();
    OpenGateway();
    gateway->SetPlayer(copy);
    SignInAndUpload();

    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Soft), 500);
    EXPECT_EQ(Notes(), "kept");
    // No device copy is set aside, because the device's progress was not replaced.
    EXPECT_FALSE(SaveFile("PlayerProfile", ".device1"));
    EXPECT_EQ(gateway->Player()["profile"]["properties"]["c"]["Soft"], 500);
    // What the upload replaced is kept as it came.
    const auto kept = SaveFile("PlayerProfile", ".gateway1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Json::Parse(*kept), copy);
}

TEST_F(PlayerSyncTest, ACopyOfANewerVersionIsKeptAsItCameAndThePlayerTold) {
    // Whichever copy wins, the next upload replaces the gateway's with one that lacks what this version cannot read.
    for (const int gatewayXp : {9, 1}) {
        SCOPED_TRACE(gatewayXp);
        // Each round starts as a new player without a gateway. The save folder and the settings
        // still hold what the round before left in them.
        std::filesystem::remove_all(dataFolder.Path() / "Save");
        settings = Json::Object();
        ProgressOffline(5, "mine");
        OpenGateway();
        // The two "later" members are unknown to this version. They would be lost if the kept file
        // were written from the decoded player, so comparing it with the whole copy shows that the
        // text was kept as received.
        Json copy = Json::Parse(R"({"profile": {"properties": {"v": 99, "c": {}, "later": {"kept": true}}},
                                    "inventory": [{"id": 80, "static_id": "notes", "type": "ProgressionEntry",
                                                   "properties": {"progression": "theirs", "later": 1}}]})");
        copy["profile"]["properties"]["c"]["Xp"] = gatewayXp;
        gateway->SetPlayer(copy);
        // Set after the offline boot, which would otherwise be expected to log this error too.
        announced = {"newer than this version's"};
        BootAndSignIn();

        EXPECT_EQ(Xp(), std::max(gatewayXp, 5));
        const auto kept = SaveFile("PlayerProfile", ".newer1");
        ASSERT_TRUE(kept);
        EXPECT_EQ(Json::Parse(*kept), copy);
        game->ExpectText("Popups/Shown", "newer version");
        game->ExpectText("Popups/Shown", ".newer");
        game.reset();
        // The next round boots offline first, and nothing there logs the error about a newer
        // version.
        announced.clear();
    }
}

TEST_F(PlayerSyncTest, TheGatewaysCopyIsBroughtIntoRangeAsTheDevicesFilesAre) {
    ProgressOffline(5, "offline");
    OpenGateway();
    // Each value is out of range in its own way: -5 is raised to 0, 1e400 is more than a double
    // can hold and ends at the largest int, and the unknown tutorial step 99 counts as completed.
    // The copy is still adopted for its experience of 6.
    gateway->SetPlayer(Json::Parse(R"({
        "profile": {"properties": {"v": 3, "c": {"Xp": 6, "Hard": -5, "Soft": 1e400}, "pFT": "PlainText", "lCTS": 99}},
        "inventory": [{"id": 80, "static_id": "notes", "type": "ProgressionEntry", "properties": {"progression": "other"}}]
    })"));
    announced = {"A saved balance of Hard is below 0", "The saved 99 of \"LastCompletedTutorialStep\"",
                 "The saved tutorial step counts as Completed"};
    BootAndSignIn();

    EXPECT_EQ(Xp(), 6);
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Hard), 0);
    EXPECT_EQ(Player().Properties().Balance(CurrencyType::Soft), std::numeric_limits<int>::max());
    EXPECT_TRUE(Player().Properties().IsTutorialCompleted());
    EXPECT_EQ(Notes(), "other");
}

TEST_F(PlayerSyncTest, ACaseSummaryThatTheGatewaysCopyCannotReadOrPlaceLocksItsCaseAndIsKept) {
    StartAtLandingMenu();
    CompleteTutorial();
    OpenGateway();
    // One summary is broken JSON that ends after "Prog". The other is sound JSON in an entry of
    // the unknown type 999. Neither can be shown as a case, and neither may be lost.
    gateway->SetPlayer(Json::Parse(R"({
        "profile": {"properties": {"v": 3, "c": {"Xp": 6}, "pFT": "PlainText", "lCTS": "Completed"}},
        "inventory": [
            {"id": 2, "static_id": "regatta_cup", "type": "ProgressionEntry", "properties": {"progression": "{\"Prog\""}},
            {"id": 4, "static_id": "music_hall", "type": 999,
             "properties": {"progression": "{\"Prog\": {\"Id\": \"music_hall\", \"Val\": 1}}"}}]
    })"));
    announced = {"The summary of the case \"regatta_cup\" cannot be read",
                 "The summary of the case \"music_hall\" cannot be read"};
    Boot();
    WaitForLandingMenu();
    game->Tap("LandingMenu/**/Play");
    AwaitNetwork([] { return !FindObjects("Nodes/regatta_cup/**/Locked").empty(); });
    game->ExpectText("Popups/Shown", "replaced by your progress saved online");
    game->Tap("Popups/Shown/**/text=OK");
    // Both popups are found by the same path, so the old one must be gone before the next is
    // looked for.
    game->WaitGone("Popups/Shown/GenericPopup*");
    for (const char* node : {"Nodes/regatta_cup/**/Locked", "Nodes/music_hall/**/Locked"}) {
        SCOPED_TRACE(node);
        game->Tap(node);
        game->ExpectText("Popups/Shown", "could not be opened");
        game->Tap("Popups/Shown/**/text=OK");
        game->WaitGone("Popups/Shown/GenericPopup*");
    }

    // Neither the device's files nor the next upload put anything in their place.
    Shared<RequestSaveSignal>().Dispatch();
    game->Step(2);
    SaveToGateway(kSaved);
    // The device's file is compressed JSON that names its list "inventoryEntries", while the
    // gateway calls it "inventory".
    const Json device = Json::Parse(Gunzip(SaveFile("PlayerInventory").value()));
    const Json uploaded = gateway->Player();
    // The same checks run on both sides. The progress arrived as plain text and is compressed and
    // encoded by now, so it is unpacked before the comparison. The first entry then reads 2
    // ProgressionEntry {"Prog".
    for (const Json* inventory : {&device["inventoryEntries"], &uploaded["inventory"]}) {
        std::vector<std::string> entries;
        for (const Json& entry : inventory->Items()) {
            // The device writes its own format, as it does every entry.
            entries.push_back(fmt::format("{} {} {}", entry["id"].Dump(), entry["type"].ToString(),
                                          Gunzip(FromBase64(entry["properties"]["progression"].AsString()))));
        }
        EXPECT_THAT(entries, testing::IsSupersetOf({R"(2 ProgressionEntry {"Prog")",
                                                    R"(4 999 {"Prog": {"Id": "music_hall", "Val": 1}})"}));
        // The match above lets other entries through, so this count makes sure that neither entry
        // was doubled or joined by a replacement under the same id.
        EXPECT_EQ(
            std::ranges::count_if(
                entries, [](const std::string& entry) { return entry.starts_with("2 ") || entry.starts_with("4 "); }),
            2);
    }
}

TEST_F(PlayerSyncTest, AnOwedRewardLineOfNoCurrencyInTheGatewaysCopyIsLeftOutAndTheRestIsPaid) {
    StartAtLandingMenu();
    CompleteTutorial();
    OpenGateway();
    // The owed reward has two lines: 5 of the unknown currency 999, and 7 of currency 0. The first
    // is dropped with an error and the second is paid, which takes the soft currency from 100 to
    // 107.
    gateway->SetPlayer(Json::Parse(R"({
        "profile": {"properties": {"v": 3, "c": {"Xp": 6, "Soft": 100}, "pFT": "PlainText", "lCTS": "Completed"}},
        "inventory": [
            {"id": 2, "static_id": "regatta_cup", "type": "ProgressionEntry",
             "properties": {"progression": "{\"Prog\": {\"Id\": \"regatta_cup\", \"Val\": 2}, \"Ver\": 1, \"Strtd\": true}"}},
            {"id": 3, "static_id": "regatta_cup", "type": "ProgressionDetailsEntry",
             "properties": {"progression": "{\"1Strt\": true, \"PRwdP\": [{\"Id\": \"\", \"currencyRewards\": [{\"currencyType\": 999, \"amount\": 5}, {\"currencyType\": 0, \"amount\": 7}]}]}"}}]
    })"));
    announced = {"The saved 999 of \"currencyType\" is none that it can hold"};
    Boot();
    WaitForLandingMenu();
    game->Tap("LandingMenu/**/Play");
    AwaitNetwork([] { return !FindObjects("Popups/Shown/**/text=OK").empty(); });
    game->Tap("Popups/Shown/**/text=OK");
    game->Tap("Nodes/regatta_cup/**/Unlocked");
    game->Tap("CaseInfo/**/Play");
    // The copy holds no progress through the case's graph.
    game->Logs().Allow("No task was built");
    std::istringstream script("skip-dialog Intro\n");
    for (const ScriptStep& step : ParseScript(script, TARNWICK_SOURCE_DIR "/tests/playthroughs/sync.play")) {
        AllCommands().Run(*game, step);
    }
    game->ExpectText("Popups/Shown", "Coins x7");
    game->Tap("Popups/Shown/**/text=Continue");
    // The balance is polled because the coins need not arrive in the frame in which the popup is
    // tapped.
    game->WaitUntil([] { return Player().Properties().Balance(CurrencyType::Soft) == 107; }, "the 7 coins");
}

TEST_F(PlayerSyncTest, ChangesGoUpPeriodicallyAndOnQuitting) {
    OpenGateway();
    SignInAndUpload();
    // The setting is in minutes and SkipTime takes seconds.
    const int delay = BuildInfo::SaveWithBackendDelayInMinutes() * 60;

    Progress(1, "first");
    game->SkipTime(delay);
    // The second such line: the first came from the upload at sign-in.
    AwaitLog(kSaved, 2);
    EXPECT_EQ(GatewayXp(), 1);
    EXPECT_TRUE(LastSaveCarriedNotes());

    // A second period without changes must send nothing. The list of routes below therefore holds
    // one patch for the two periods.
    game->SkipTime(delay);
    AwaitLog("Nothing to synchrozise");
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSave));

    // The experience changes and the notes stay the same, so the upload made on quitting has a
    // profile to send but no entry.
    Progress(2, "first");
    game->Quit();
    // The game is gone before the gateway is asked, so the upload must have been finished as part
    // of ending it.
    game.reset();
    EXPECT_EQ(GatewayXp(), 2);
    EXPECT_FALSE(LastSaveCarriedNotes()) << "the entry has not changed";
}

TEST_F(PlayerSyncTest, PressingPlaySignsInAndStartsTheUploads) {
    // A returning player, who has been through the tutorial offline.
    StartAtLandingMenu();
    CompleteTutorial();
    OpenGateway();
    Boot();
    WaitForLandingMenu();
    game->Tap("LandingMenu/**/Play");
    // The fixture's SignIn dispatches the signal for automatic saves itself. This test does not
    // use it, so the line shows that pressing Play turns the saves on.
    AwaitLog("Automatic request save Enable");
    AwaitLog(kSaved);

    Progress(1, "first");
    game->SkipTime(BuildInfo::SaveWithBackendDelayInMinutes() * 60);
    AwaitNetwork([&] { return GatewayXp() == 1; });
}

TEST_F(PlayerSyncTest, RequestsGoThroughTheConfiguredProxy) {
    ProgressOffline(5, "kept");
    OpenGateway();
    FakeGateway proxy;
    // A client asks a plain HTTP proxy for the full address instead of the path alone, so that
    // address is part of the route that the proxy sees.
    const std::string proxied = "POST " + gateway->Url() + "/player";
    proxy.Intercept(proxied, Reply(503));
    settings["client.vendric.project.tarnwick.proxy"] = proxy.Url();
    // The 503 can come only from the proxy, since the gateway has no scripted answer and must not
    // receive any request.
    ExpectOfflineSignIn({"(503)"});
    EXPECT_THAT(gateway->Requests(), IsEmpty());
}

TEST_F(PlayerSyncTest, ASilentGatewayHoldsUpNeitherFramesNorQuitting) {
    // No value is ever set. When the test body ends, the promise is destroyed, which makes its
    // future ready, so the held handler returns before the fixture destroys the gateway and its
    // server.
    std::promise<void> letGo;
    OpenGateway();
    SignInAndUpload();
    gateway->Intercept(kSave, [held = letGo.get_future().share()](const auto&, auto&) { held.wait(); });
    Progress(1, "unsent");
    Shared<SavePlayerProfileWithBackendSignal>().Dispatch();
    // Waits until the gateway has the request, so that the frames and the quitting below really
    // happen while it is under way.
    AwaitNetwork([&] { return !gateway->TakeRoutes().empty(); });

    // A wall clock this time, because a blocked thread uses hardly any processor time and would go
    // unnoticed.
    const auto start = std::chrono::steady_clock::now();
    game->Step(10);
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << "the request may take 20";
}

TEST_F(PlayerSyncTest, AnUnauthorisedSaveIsReplayedOnce) {
    OpenGateway();
    SignInAndUpload();
    game->Logs().Expect("[type:SavePlayerProfile]: (401) We are no authorized with the backend");

    Progress(1, "first");
    gateway->ExpireToken();
    SaveToGateway(kSaved);
    // The first patch is refused with 401, the game signs in for a new token, and the same save is
    // sent again and accepted.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSave, kSignIn, kSave));
    EXPECT_EQ(GatewayXp(), 1);

    Progress(2, "second");
    // Two refusals cover the save and its one replay. A further replay would reach the real
    // gateway, succeed, and show up as another patch.
    gateway->Intercept(kSave, Reply(401), 2);
    ExpectFailedSave("(401)");
    SaveToGateway(kNotSaved);
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSave, kSignIn, kSave));

    // The next save only signs in again, so the change is still owed after it.
    SaveToGateway(kNotSaved);
    SaveToGateway(kSaved);
    // These are the routes of the last two saves together: the first of them signs in and ends as
    // failed, and the second sends the patch.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn, kSave));
    EXPECT_EQ(GatewayXp(), 2);
    EXPECT_TRUE(LastSaveCarriedNotes());
}

TEST_F(PlayerSyncTest, ANewerSaveOnTheGatewayIsNotOverwritten) {
    OpenGateway();
    SignInAndUpload();
    Progress(1, "behind");
    // The expired token forces a sign-in, whose answer now shows an experience of 9 against the
    // device's 1.
    SetGatewayXp(9);
    gateway->ExpireToken();
    ExpectFailedSave("(401)");
    SaveToGateway(kNotSaved);

    // The patch is not repeated after the sign-in, unlike in a plain replay, because it would
    // overwrite the newer save.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSave, kSignIn));

    // Nor by the periodic saves that come while the player has not answered.
    SaveToGateway(kNotSaved);
    SaveToGateway(kNotSaved);
    // Each of the two saves stops after its sign-in, so the gateway keeps its 9.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn, kSignIn));
    EXPECT_EQ(GatewayXp(), 9);
    EXPECT_TRUE(Player().IsCrossDeviceDetected);
    game->ExpectText("CommonViews", "another device");
    game->Tap("text=OK");
    // The reload drops the profile, and that is the sign to wait for: the old landing menu might
    // otherwise be taken for the new one.
    game->WaitUntil([] { return !Player().GetPlayerProfile(); }, "the reload");
    WaitForLandingMenu();
    SignIn();
    EXPECT_EQ(Xp(), 9);
    EXPECT_FALSE(Player().IsCrossDeviceDetected);
}

TEST_F(PlayerSyncTest, AFailedSaveIsNotRetriedButSentAgainLater) {
    OpenGateway();
    SignInAndUpload();
    Progress(1, "owed");
    ExpectFailedSave("(500) Internal Server Error");
    game->Logs().Expect("(200)");
    // Answers for one route are used up in the order they were added: first the 500, then a 200
    // whose text breaks off. The third save finds none left and reaches the gateway itself.
    gateway->Intercept(kSave, Reply(500));
    gateway->Intercept(kSave, Reply(200, R"({"profile": [)"));

    SaveToGateway(kNotSaved);
    SaveToGateway(kNotSaved);
    SaveToGateway(kSaved);
    // Three saves make three patches, so no failed one was retried by itself.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSave, kSave, kSave));
    EXPECT_TRUE(LastSaveCarriedNotes());
}

TEST_F(PlayerSyncTest, LocalProgressSurvivesEveryBadAnswer) {
    ProgressOffline(5, "kept");
    OpenGateway();
    // Doubled braces print as single ones, which gives "account": {"token": "s3cret-token-0"}. The
    // outer braces are left to each case, and one of them leaves out the closing one on purpose.
    const std::string account = fmt::format(R"("account": {{"token": "{}0"}})", FakeGateway::kTokenPrefix);
    const std::pair<LoopbackServer::Handler, const char*> answers[] = {
        {Reply(500, "{" + account + "}"), "(500) Internal Server Error"},
        {Reply(401), "[type:InitPlayer]: (401)"},
        {Reply(200, "{" + account), "(200)"},
        {Reply(200, "{" + account + "}"), "(200) The answer lacks"},
        {Reply(200, R"({"account": {"token": null}, "profile": {"properties": {}}})"), "(200) The answer lacks"},
    };
    // Such a copy would win the merge, and be saved over the device's progress.
    const std::pair<const char*, const char*> hollowCopies[] = {
        {R"("profile": {"properties": {"c": {"4": 999999999}}}, "inventory": [])", "lacks its version or its balances"},
        {R"("profile": {"properties": {"v": null, "c": {"4": 999999999}}}, "inventory": [])",
         "lacks its version or its balances"},
        {R"("profile": {"properties": {"v": 3, "c": {"4": 999999999}}}, "inventory": [null])",
         "holds a null in its inventory"},
        {R"("profile": {"properties": {"v": 3, "c": {"4": 999999999}}})", "lacks its inventory"},
        // Adopted, its progress would read as none, and every Play would fail.
        {R"("profile": {"properties": {"v": 3, "pFT": "Quantum", "c": {"Xp": 999999999}}}, "inventory": [])",
         "stores its progress in the format \"Quantum\", which this version does not know"},
    };
    std::vector<std::pair<LoopbackServer::Handler, std::string>> cases(std::begin(answers), std::end(answers));
    // Refused before it is decoded: the game's work on so many entries would stop the frames.
    std::string tooLong = "{" + account + R"(, "profile": {"properties": {"v": 3, "c": {"Xp": 9}}}, "inventory": [{})";
    // The text grows until it is longer than the limit, and the closing brackets come on top. The
    // answer is valid JSON, so its size is the only reason to refuse it.
    while (tooLong.size() <= Backend::kMaxAnswerBytes) {
        tooLong += ", {}";
    }
    cases.emplace_back(Reply(200, tooLong + "]}"), "(0) Connection error");
    for (const auto& [copy, flaw] : hollowCopies) {
        cases.emplace_back(Reply(200, fmt::format("{{{}, {}}}", account, copy)),
                           fmt::format("(200) The server's copy of the player {}", flaw));
    }
    // The saved bytes are taken once, before the first bad answer. Every case compares with them,
    // so a change made by one case cannot become the standard for the next.
    const auto profile = SaveFile("PlayerProfile");
    for (const auto& [answer, error] : cases) {
        SCOPED_TRACE(error);
        gateway->Intercept(kSignIn, answer);
        ExpectOfflineSignIn({error});
        EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn));
        EXPECT_EQ(SaveFile("PlayerProfile"), profile);
    }
}

TEST_F(PlayerSyncTest, TheDevicesFilesAndTheGatewaysAnswerAreReadAlike) {
    struct Copy {
        const char* profile;
        const char* entries;
        /// Empty for a copy that is brought into range.
        std::string flaw;
    };
    // Each row goes through both readers, first as the gateway's answer and then as the device's
    // files. The row without a flaw must stay last: the gateway's 9 is adopted there, while
    // ExpectOfflineSignIn needs the device still at 5.
    const Copy copies[] = {
        {R"({"properties": {"c": {"Xp": 9}}})", "[]", "lacks its version or its balances"},
        {R"({"properties": {"v": 3, "c": {"Xp": 9}}})", "[null]", "holds a null in its inventory"},
        {R"({"properties": {"v": 3, "c": {"Xp": 9}}})", "{}", "lacks its inventory"},
        {R"({"properties": {"v": 3, "c": {"Xp": "nine"}}})", "[]",
         "cannot be read: properties.c.Xp: expected an integer, found a string"},
        {R"({"properties": {"v": 3, "c": {"Xp": 9}}})", R"([{"id": "x", "static_id": "notes"}])",
         "cannot be read: [0].id: expected an integer, found a string"},
        {R"({"properties": {"v": 3, "c": {"Xp": 9}, "pFT": "Quantum"}})", "[]",
         "stores its progress in the format \"Quantum\", which this version does not know"},
        {R"({"properties": {"v": 3, "c": {"Xp": 9, "Hard": -5}, "lCTS": 99}})", "[]", ""},
    };
    // The result expected of the last row: its experience of 9 is taken over and its balance of -5
    // becomes 0.
    const auto settled = [] {
        EXPECT_EQ(Xp(), 9);
        EXPECT_EQ(Player().Properties().Balance(CurrencyType::Hard), 0);
    };
    const std::vector<std::string> settling = {"A saved balance of Hard is below 0",
                                               "The saved 99 of \"LastCompletedTutorialStep\"",
                                               "The saved tutorial step counts as Completed"};

    ProgressOffline(5, "kept");
    OpenGateway();
    const std::string account = fmt::format(R"("account": {{"token": "{}0"}})", FakeGateway::kTokenPrefix);
    for (const Copy& copy : copies) {
        SCOPED_TRACE(fmt::format("the gateway's {}, {}", copy.profile, copy.entries));
        // Three opening braces print one brace and then the account, so the body begins with
        // {"account": and goes on with the row's two texts.
        gateway->Intercept(kSignIn, Reply(200, fmt::format(R"({{{}, "profile": {}, "inventory": {}}})", account,
                                                           copy.profile, copy.entries)));
        if (copy.flaw.empty()) {
            announced = settling;
            BootAndSignIn();
            settled();
            game.reset();
        } else {
            ExpectOfflineSignIn({"(200) The server's copy of the player " + copy.flaw});
        }
    }

    settings = Json::Object();
    // Emptied for the second half as well, where the loop over the expected lines falls back on
    // this list and must find nothing in it for a flawed copy.
    announced.clear();

    for (const Copy& copy : copies) {
        SCOPED_TRACE(fmt::format("the device's {}, {}", copy.profile, copy.entries));
        std::filesystem::remove_all(dataFolder.Path() / "Save");
        Boot();
        WaitForLandingMenu();
        const PlayerKeys keys(Player().GuestDeviceIdentifier());
        // The files are written under the new player's own names, after the menu is up and before
        // the sign-in command reads them.
        SaveFolder::Write({{keys.Profile, copy.profile},
                           {keys.Inventory, fmt::format(R"({{"inventoryEntries": {}}})", copy.entries)}});
        // Progress in an unknown format is the one flaw that stops play, and the run then fails.
        // With the other flaws the files are set aside and a new player begins.
        const bool isPlayable = copy.flaw.find("format") == std::string::npos;
        for (const std::string& line : copy.flaw.empty() ? settling : announced) {
            game->Logs().Expect(line);
        }
        if (!copy.flaw.empty()) {
            game->Logs().Expect((isPlayable ? "set aside: the" : "The") + std::string(" device's copy of the player ") +
                                copy.flaw);
        }
        const Promise<> signedIn = RunCommands<InitializePlayerProfileCommand>();
        // Waits for either outcome. The fixture's SignIn waits for success alone and would time
        // out on the row that fails.
        AwaitNetwork([&] { return !signedIn.IsPending(); });
        EXPECT_EQ(signedIn.IsResolved(), isPlayable);
        if (copy.flaw.empty()) {
            settled();
        } else if (isPlayable) {
            EXPECT_EQ(Xp(), 0) << "a new player";
            EXPECT_TRUE(SaveFile("PlayerProfile", ".damaged1"));
        }
        game->Logs().CheckExpectations();
        game.reset();
    }
}

TEST_F(PlayerSyncTest, AHollowCopyFromTheGatewayLeavesANewPlayerSound) {
    OpenGateway();
    // The copy has balances but no version, so it is refused as a whole and the new player stays
    // at an experience of 0.
    gateway->Intercept(kSignIn, Reply(200, fmt::format(R"({{"account": {{"token": "{}0"}}, "inventory": [],
                                                           "profile": {{"properties": {{"c": {{"4": 99}}}}}}}})",
                                                       FakeGateway::kTokenPrefix)));
    announced = {"(200) The server's copy of the player lacks its version or its balances"};
    BootAndSignIn();
    EXPECT_EQ(Xp(), 0);
    Progress(1, "mine");
    game.reset();

    // The files that the device saved read back whole.
    announced.clear();
    BootAndSignIn();
    EXPECT_EQ(Notes(), "mine");
    // A file set aside as damaged would mean that the refused answer had left its mark on what the
    // device saved.
    EXPECT_FALSE(SaveFile("PlayerProfile", ".damaged1"));
}

TEST_F(PlayerSyncTest, AGameThatEndsWhileItReadsTheGatewaysCopyEndsSoundly) {
    OpenGateway();
    // Atomic, because the handler sets it on one of the server's threads while the frames read it.
    std::atomic<bool> isAnswered = false;
    gateway->Intercept(kSignIn, [&, reply = Reply(200, fmt::format(R"({{"account": {{"token": "{}0"}}, "inventory": [],
        "profile": {{"properties": {{"v": 3, "c": {{"Xp": 9}}, "pFT": "Compressed"}}}}}})",
                                                                   FakeGateway::kTokenPrefix))](
                                    const httplib::Request& request, httplib::Response& response) {
        reply(request, response);
        isAnswered = true;
    });
    Boot();
    WaitForLandingMenu();

    // The frame that takes the answer finds every worker busy, so that the answer is read only as the game ends.
    Tracked owner;
    bool isBusy = false;
    Engine::On(FramePhase::Update).Add(&owner, [&] {
        // The order of the two conditions matters. Before the answer, isBusy is not touched. The
        // first frame after it finds false, stores true and goes on, and later frames find true
        // and return, so the jobs are queued once.
        if (!isAnswered || std::exchange(isBusy, true)) {
            return;
        }
        // The handler sets its flag before the response has left the server. The pause lets the
        // answer reach the game before the workers are given their jobs.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int job = 0; job < 8; ++job) {
            Engine::Get<BackgroundWork>().Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
        }
    });
    RunCommands<InitializePlayerProfileCommand>();
    AwaitNetwork([&] { return isBusy; });
    // The game is ended while the jobs hold the workers, so the reading of the answer is still
    // waiting behind them.
    game.reset();
}

TEST_F(PlayerSyncTest, AGameThatEndsWhileItAdoptsTheGatewaysCopyEndsSoundly) {
    // A copy in the older format, which a new device adopts and re-encodes.
    OpenGateway();
    gateway->SetPlayer(Json::Parse(R"({"profile": {"properties": {"v": 3, "c": {"Xp": 9}, "pFT": "PlainText"}},
        "inventory": [{"id": 80, "static_id": "notes", "type": "ProgressionEntry", "properties": {"progression": "other"}}]
    })"));
    Boot();
    WaitForLandingMenu();

    // The merge's choice, logged just before the copy is adopted, gives every worker work, so that the copy is
    // re-encoded only as the game ends.
    const std::thread::id frameThread = std::this_thread::get_id();
    bool isBusy = false;
    // The driver puts its own predecessor back when it goes, which also removes this sink.
    const Log::Sink recorder = Log::Redirect(nullptr);
    Log::Redirect([&, recorder](LogLevel level, std::string_view line) {
        recorder(level, line);
        // Lines may come from other threads. Only the frame thread may go on here, since isBusy is
        // a plain variable that the frame thread also reads.
        if (std::this_thread::get_id() != frameThread || line.find("PendrelUnmerged") == line.npos) {
            return;
        }
        isBusy = true;
        for (int job = 0; job < 8; ++job) {
            Engine::Get<BackgroundWork>().Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
        }
    });
    RunCommands<InitializePlayerProfileCommand>();
    AwaitNetwork([&] { return isBusy; });
    // Ending the game also takes the sink away, which has to happen before the variables that it
    // refers to go out of scope.
    game.reset();
}

TEST_F(PlayerSyncTest, TheLongestAnswerTakenStopsNoFrame) {
    // A copy in the older format, each of whose entries must be encoded anew.
    std::string answer = fmt::format(
        R"({{"account": {{"token": "{}0"}}, "profile": {{"properties": {{"v": 3, "c": {{"Xp": 9}}}}}}, "inventory": [{{}})",
        FakeGateway::kTokenPrefix);
    // Each round adds 4 bytes and the ending 2. The last round starts at no more than 6 bytes
    // below the limit, so the whole answer ends at the limit or up to 3 bytes short of it, and is
    // still accepted.
    while (answer.size() + 5 < Backend::kMaxAnswerBytes) {
        answer += ", {}";
    }
    answer += "]}";
    OpenGateway();
    gateway->Intercept(kSignIn, Reply(200, answer));
    Boot();
    WaitForLandingMenu();

    // The decoding and the re-encoding are done once on this thread to learn what they cost on
    // this machine. The limit for a frame is derived from that and not from a fixed time.
    auto start = ThreadTime();
    auto copy = Backend::Deserialize<InitPlayerProfileResponse>(answer);
    Shared<PlayerProgressionService>().UpgradeFormat(copy.Inventory, copy.Profile->Properties);
    const auto work = ThreadTime() - start;

    const Promise<> signedIn = RunCommands<InitializePlayerProfileCommand>();
    std::chrono::nanoseconds longestFrame{};
    while (signedIn.IsPending()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Just the step is measured. The pause before it gives the network and the workers real
        // time to get on.
        start = ThreadTime();
        game->Step();
        longestFrame = std::max(longestFrame, ThreadTime() - start);
    }
    EXPECT_EQ(Xp(), 9);
    // All the entries must have been adopted, or the short frames would merely show that little
    // work was done.
    EXPECT_EQ(Player().GetInventoryModel()->InventoryEntries.size(), copy.Inventory.size());
    // Had the decoding or the re-encoding run inside a frame, that frame would have taken a large
    // part of the measured work.
    EXPECT_LT(longestFrame, work / 4);
}

/// The desktop's secret service, which takes some 15 ms of the thread that stores a secret.
struct DesktopLikeKeyring : Keyring {
    // Kept apart from the keyring, which moves into the game and goes with it, so that the test
    // can still read the results afterwards. The members are atomic because a store may run on
    // another thread.
    struct Record {
        std::atomic<int> stores = 0;
        std::atomic<bool> storedOnFrameThread = false;
    };

    explicit DesktopLikeKeyring(std::shared_ptr<Record> record) : record(std::move(record)) {}

    bool Store(const std::string&, const std::string&) override {
        // Once true, it stays true, so a later store on another thread cannot hide one that was
        // made on the frame thread.
        record->storedOnFrameThread = record->storedOnFrameThread || std::this_thread::get_id() == frameThread;
        // Busy waiting on the thread's own clock uses up the 15 ms as processor time. A sleep
        // would not show in the measured frames.
        for (const auto start = ThreadTime(); ThreadTime() - start < std::chrono::milliseconds(15);) {
        }
        ++record->stores;
        return true;
    }
    std::optional<std::string> Find(const std::string&) override { return std::nullopt; }
    void Remove(const std::string&) override {}

    std::shared_ptr<Record> record;
    // Taken when the object is made, which the test does on the thread that later steps the game.
    std::thread::id frameThread = std::this_thread::get_id();
};

TEST_F(PlayerSyncTest, TheLongestAnswerAndTheKeyringStopNoFrameOfASignIn) {
    // A frame that draws takes a frame of the bare loop, some 40 to 55 ms of processor time without a GPU, and
    // docs/testing.md allows one and a half: what the sign-in adds to a frame must stay within the half.
    constexpr auto kLongestWork = std::chrono::milliseconds(20);
    // Empty entries in a copy of the older format, each of which must be encoded anew: some 21,700 of them.
    std::string answer = fmt::format(
        R"({{"account": {{"token": "{}0"}}, "profile": {{"properties": {{"v": 3, "c": {{"Xp": 9}}}}}}, "inventory": [{{}})",
        FakeGateway::kTokenPrefix);
    // Each round adds 3 bytes here and the ending 2, so the answer stays at least 1 byte below the
    // limit.
    while (answer.size() + 5 < Backend::kMaxAnswerBytes) {
        answer += ",{}";
    }
    answer += "]}";
    OpenGateway();
    gateway->Intercept(kSignIn, Reply(200, answer));
    const auto stored = std::make_shared<DesktopLikeKeyring::Record>();
    keyring = std::make_unique<DesktopLikeKeyring>(stored);
    Boot();
    WaitForLandingMenu();

    const Promise<> signedIn = RunCommands<InitializePlayerProfileCommand>();
    std::chrono::nanoseconds longestFrame{};
    // The counter stays at 0 while the sign-in is pending. The frame that settles it makes it 1,
    // and two more frames are then measured, so that work put off until just after the sign-in is
    // caught as well.
    for (int after = 0; after < 3; after += signedIn.IsPending() ? 0 : 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto start = ThreadTime();
        game->Step();
        longestFrame = std::max(longestFrame, ThreadTime() - start);
    }
    const InventoryEntryList& entries = Player().GetInventoryModel()->InventoryEntries;
    // Makes sure that the long list really was adopted before its cost is judged.
    EXPECT_GT(entries.size(), 21'000);
    // A slower build, as under a sanitizer, may take as long as four copies of those entries there.
    auto copyTime = std::chrono::nanoseconds::max();
    // The shortest of three copies is the one least disturbed by anything else on the machine.
    for (int copy = 0; copy < 3; ++copy) {
        const auto start = ThreadTime();
        { const InventoryEntryList copied = entries; }
        copyTime = std::min(copyTime, ThreadTime() - start);
    }
    // The larger limit counts. If a copy takes 2 ms, four take 8 and the limit stays at 20 ms; if
    // it takes 6 ms, the limit rises to 24.
    EXPECT_LT(longestFrame, std::max<std::chrono::nanoseconds>(kLongestWork, 4 * copyTime));
    game.reset();
    EXPECT_EQ(stored->stores, 1) << "the account's token";
    EXPECT_FALSE(stored->storedOnFrameThread);
}

TEST_F(PlayerSyncTest, ANestedBlobStopsNoFrameOfASignInOrOfALaterPlay) {
    // docs/testing.md allows the longest frame one and a half frames of the bare loop, which takes some 55 ms of
    // processor time without a GPU.
    constexpr auto kWorstFrame = std::chrono::milliseconds(80);
    // A purchase ledger that unpacks to 40 MB, in an answer well under the cap.
    const std::string ledger =
        ToBase64(Gzip(R"({"PendingTransactions": {"x": {"Payload": ")" + std::string(40 << 20, '0') + R"("}}})"));
    // Leaves an eighth of the limit for the rest of the answer, so that the answer is not refused
    // for its length and the ledger really reaches the game.
    ASSERT_LT(ledger.size(), Backend::kMaxAnswerBytes * 7 / 8);
    const auto longestFrameOf = [&](const Promise<>& run) {
        std::chrono::nanoseconds longest{};
        // With a deadline, a run that never settles ends the loop and fails the check below
        // instead of hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (run.IsPending() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto start = ThreadTime();
            game->Step();
            longest = std::max(longest, ThreadTime() - start);
        }
        EXPECT_TRUE(run.IsResolved());
        return longest;
    };
    const auto play = [&] {
        auto start = ThreadTime();
        const Promise<> played = RunCommands<InitializePlayerProfileCommand, LoadTransactionsCommand,
                                             UpdateInAppPurchasesCompletedCommandIfNeeded>();
        // Starting the commands may already do work before the first step, so that time is
        // measured as a frame of its own.
        const auto firstFrame = ThreadTime() - start;
        EXPECT_LT(std::max(firstFrame, longestFrameOf(played)), kWorstFrame) << "the sign-in";
        start = ThreadTime();
        Shared<RequestSaveSignal>().Dispatch();
        game->Step(2);
        // Two frames are measured together, which allows twice the limit, 160 ms.
        EXPECT_LT(ThreadTime() - start, 2 * kWorstFrame) << "the save, over two frames";
    };

    // First the device's copy wins, then the gateway's.
    for (const int gatewayXp : {1, 9}) {
        SCOPED_TRACE(gatewayXp);
        std::filesystem::remove_all(dataFolder.Path() / "Save");
        BootAndSignIn();
        // Gives the device a small ledger of its own, which must still be there when the device's
        // copy wins.
        Player().GetInventoryModel()->SetCompleteTransation(Shared<PlayerProgressionService>().Write("{}"));
        Progress(5, "mine");
        game.reset();
        OpenGateway();
        Json copy = Json::Parse(R"({"profile": {"properties": {"v": 3, "c": {}, "pFT": "Compressed"}}})");
        copy["profile"]["properties"]["c"]["Xp"] = gatewayXp;
        Json entry = Json::Parse(R"({"id": 1, "static_id": "1", "type": "TransactionEntry"})");
        entry["properties"]["progression"] = ledger;
        // The gateway's copy holds the huge ledger as its one entry. With an experience of 9 it is
        // adopted, and with 1 it loses against the device's 5.
        copy["inventory"] = Json::Array{entry};
        gateway->SetPlayer(copy);
        Boot();
        // The error is expected only where the gateway's copy wins, because the device then plays
        // with the huge ledger and refuses it.
        if (gatewayXp > 5) {
            game->Logs().Expect("The purchase ledger is unreadable");
        }
        WaitForLandingMenu();
        play();
        EXPECT_EQ(Xp(), std::max(gatewayXp, 5));
        if (gatewayXp < 5) {
            EXPECT_TRUE(Shared<PlayerProgressionService>().Read(
                            Player().GetInventoryModel()->GetProgressionTransaction().value(), Player().Properties()) ==
                        "{}")
                << "the device's own ledger";
        }

        // A later Play, offline.
        game.reset();
        // Without a gateway, this Play reads what the first one saved on the device, so an adopted
        // ledger is met again and has to be refused just as quickly.
        settings = Json::Object();
        Boot();
        if (gatewayXp > 5) {
            game->Logs().Expect("The purchase ledger is unreadable");
        }
        WaitForLandingMenu();
        play();
        game.reset();
    }
}

TEST_F(PlayerSyncTest, LocalProgressSurvivesEndlessRedirectsAndATimeOut) {
    std::promise<void> letGo;
    ProgressOffline(5, "kept");
    OpenGateway();
    // A 307 keeps the method, so each redirect comes back as the same POST and uses up the next of
    // the eleven answers.
    gateway->Intercept(
        kSignIn, [](const auto&, auto& response) { response.set_redirect("/player", 307); }, 11);
    ExpectOfflineSignIn({"(0) Connection error"});
    // The first request and ten redirects followed, after which the game gives up.
    EXPECT_EQ(gateway->TakeRoutes().size(), 11);

    // As no value is set, the handler is held until the promise goes at the end of the test. The
    // sign-in can therefore end only by its own time limit, here 300 ms.
    gateway->Intercept(kSignIn, [held = letGo.get_future().share()](const auto&, auto&) { held.wait(); });
    SetGatewayData("RequestTimeoutMs", "300");
    ExpectOfflineSignIn({"(0) Connection error"});
}

TEST_F(PlayerSyncTest, ARequestRefusedBeforeItsAnswerSaysWhyInTheLog) {
    ProgressOffline(5, "kept");
    OpenGateway();
    // One byte more than the limit is enough to be refused.
    std::string tooLong(Backend::kMaxAnswerBytes + 1, ' ');
    const std::pair<LoopbackServer::Handler, std::string> answers[] = {
        {[](const auto&, auto& response) { response.set_redirect("http://127.0.0.1:9/player", 307); },
         "A redirect leads to another server"},
        {Reply(200, tooLong), fmt::format("The response is too large: more than {} bytes", Backend::kMaxAnswerBytes)},
    };
    for (const auto& [answer, why] : answers) {
        SCOPED_TRACE(why);
        gateway->Intercept(kSignIn, answer);
        ExpectOfflineSignIn({"(0) Connection error: " + why});
        EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn));
    }

    // The version is sent as a header, where a line break would begin a header of its own. The
    // request is refused before it leaves, so the gateway sees no route at all.
    settings["client.vendric.data.VersionId"] = "1.0\r\nX-Injected: yes";
    ExpectOfflineSignIn({"(0) Connection error: The header X-Data-Version holds a line break"});
    EXPECT_THAT(gateway->TakeRoutes(), IsEmpty());
}

TEST_F(PlayerSyncTest, AnAnswerThatCannotBeReadSaysWhyInTheLog) {
    ProgressOffline(5, "kept");
    OpenGateway();
    // The parser quotes the text where it stopped, which would be the token.
    const std::string account = R"({"account": {"token": )";
    const std::string token = FakeGateway::kTokenPrefix + std::string("0");
    // The columns follow from the text. The beginning is 22 characters long, so a token without
    // quotes fails at column 23. With quotes, the quote is column 23, the 14 characters of the
    // token end at 37 and the escape at 43, so the fault is noticed at 44. In both cases the text
    // just read is the token, which TearDown looks for in the log.
    const std::pair<std::string, std::string> answers[] = {
        {account + token + "}}",
         "(200) OK: parse error at line 1, column 23: syntax error while parsing value - invalid literal"},
        {account + "\"" + token + R"(\uD800"}})",
         "(200) OK: parse error at line 1, column 44: syntax error while parsing value - "
         "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
        {std::string(20'000, '[') + std::string(20'000, ']'), "(200) OK: the text is nested too deeply"},
        {R"({"account": [], "profile": {"properties": {"v": 3, "c": {"Xp": 9}}}, "inventory": []})",
         "(200) OK: account: expected an object, found an array"},
    };
    for (const auto& [body, error] : answers) {
        SCOPED_TRACE(error);
        gateway->Intercept(kSignIn, Reply(200, body));
        // The whole message is expected, so that the log names the place and the kind of the fault
        // and not just the status.
        ExpectOfflineSignIn({"RequestErrors [type:InitPlayer]: " + error});
        EXPECT_THAT(gateway->TakeRoutes(), ElementsAre(kSignIn));
    }
}

TEST_F(PlayerSyncTest, NothingIsSentToAServerWithTheWrongKeyOrName) {
    ProgressOffline(5, "kept");

    // Sending the pinned certificate along proves nothing.
    const TestCertificate pinned = root.Issue("localhost");
    OpenGateway({root.Issue("localhost"), pinned});
    // Both certificates come from the trusted root and name localhost, so the pin is the only
    // thing that can refuse this server. It matches the second certificate, whose key the server
    // does not use for the connection.
    SetGatewayData("CertificatePinningInfo", Json::Array{PinOf(pinned)});
    ExpectOfflineSignIn({"Cannot validate backend certificate", "(0) Connection error"});
    // The connection is refused before any request is written, so neither the identifier nor a
    // token has left the device.
    EXPECT_THAT(gateway->Requests(), IsEmpty());

    // Reopening the gateway also drops the pin from the settings, so this time the host name alone
    // is at fault.
    OpenGateway({root.Issue("elsewhere.test")});
    ExpectOfflineSignIn({"Certificate host does not match", "(0) Connection error"});
    EXPECT_THAT(gateway->Requests(), IsEmpty());
}

TEST_F(PlayerSyncTest, TheOtherPlayerCallsUseTheirRoutes) {
    OpenGateway();
    SignInAndUpload();
    // Waits for success or failure alike, since some of the calls below are meant to be refused.
    const auto call = [&](PendrelBackendRequest request) {
        const auto answer = Shared<PendrelBackendRequestStrategy>().Request(std::move(request));
        AwaitNetwork([&] { return !answer.IsPending(); });
        return answer;
    };

    gateway->Intercept("POST /player/exists", Reply(200, R"({"exists": true})"));
    EXPECT_TRUE(
        call(FacebookAccountExistRequest{{"social", "linux"}}).Value().FacebookAccountExistResponse.value().Exist);
    EXPECT_EQ(gateway->Requests().back().Body, R"({"facebook_token":"social","platform":"linux"})");

    gateway->Intercept("PUT /player/migrate", Reply(409));
    game->Logs().Expect("[type:MigratePlayerAccount]: (409) Migrate same account to facebook");
    const Error refusal = call(DefaultMigratePlayerAccountRequest()).Reason();
    // The status must still be readable from the error, so that a caller can tell a conflict from
    // other failures.
    EXPECT_EQ(ErrorAs<PendrelBackendRequestException>(refusal).value().StatusCode, 409);

    // The inventory sent has a single entry, and the answer must bring back exactly that one.
    const OverwritePlayerProfileRequest overwrite{Player().GetPlayerProfile(), {{.Id = 2}}};
    EXPECT_EQ(call(overwrite).Value().OverwritePlayerProfileResponse.value().Inventory.size(), 1);

    // The token goes with the player, and a refused reset is not replayed.
    gateway->TakeRoutes();
    // Empty braces make the default request, which here is the reset of the player.
    EXPECT_TRUE(call({}).IsResolved());
    game->Logs().Expect("[type:ResetPlayerProfile]: (401)");
    EXPECT_TRUE(call({}).IsFailed());
    // Two calls make two requests, with no sign-in or repeat between them, although the second was
    // refused with 401 just like a save that would be replayed.
    EXPECT_THAT(gateway->TakeRoutes(), ElementsAre("DELETE /qa/reset", "DELETE /qa/reset"));
}

}  // namespace
}  // namespace tarnwick

/*
 * Tests the update controller end to end against a server fixture, from reading the manifests at
 * the start to the files and the local manifest left on disk. A test publishes or bakes entries
 * first, then starts the controller, because the start fetches the remote manifest that later
 * updates work from. An update yields a task that is stepped to its end. The checks then compare
 * its result with the downloaded files, the stored local manifest and the logged problems. Two
 * groups at the end test the task's error conversion and the version comparison without a server.
 */
#include "content/update/update_controller.h"

#include "content/content_service_fixture.h"
#include "content/library/content_manager.h"
#include "content/update/asset_downloads.h"
#include "content/update/update_asset_task.h"
#include "engine/scene/bundle.h"
#include "support/bundle_file.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using content::ErrorCode;
using testing::ElementsAre;
using testing::HasSubstr;

class UpdateControllerTest : public ContentServiceTest {
protected:
    // Keeps the order in which the manifest's map yields its entries; the ElementsAre checks with
    // two keys rely on it.
    std::vector<std::string> Keys(const ManifestData& manifest) const {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : manifest.Content) {
            keys.push_back(key);
        }
        return keys;
    }

    /// A first start finds no local manifest, and a service may have shipped none.
    void Initialize(std::vector<ContentServiceInfo> services) {
        // The asserts end this helper only, so a test goes on even when its start has failed.
        const auto init = Finished(controller.Init(std::move(services)));
        ASSERT_TRUE(init.HasSucceeded());
        ASSERT_TRUE(controller.IsInitialized());
        // Empties the log, so later checks see just what the test itself causes. A problem other
        // than a missing local or baked manifest fails the test here.
        for (const std::string& problem : log.TakeProblems()) {
            EXPECT_THAT(problem, testing::ContainsRegex("No (local|baked) manifest"));
        }
    }

    /// Bytes of a bundle that holds one file of that name.
    std::string BundleHolding(const std::string& file) const {
        // Built in a folder of its own, away from the item folders, so the controller cannot take
        // it for a downloaded asset.
        const fs::path path = dataFolder.Path() / "made" / file;
        WriteBundleFile(path, {{file, "{}"}});
        return *Files::Read(path);
    }

    // The storage belongs to the base fixture, so it is built before the controller and destroyed
    // after it.
    UpdateController controller{storage, StorageId::persistent};
};

TEST_F(UpdateControllerTest, ThreeAssetsAreDownloadedDigestedCommittedAndRecorded) {
    const std::pair<std::string, std::string> required[] = {{"intro.json", R"({"chapter": 1})"},
                                                            {"cases/case1/clues.json", R"({"clues": []})"},
                                                            {"portrait.json", R"({"face": "round"})"}};
    Publish(required[0].first, required[0].second, data);
    Publish(required[1].first, required[1].second, data);
    // Publish returns the manifest entry by reference, and the field is changed after the entry
    // was published. PublishManifest below is what brings such a change to the server; tests that
    // change no field do without it.
    Publish("optional.json", "{}", data).Required = false;
    Publish(required[2].first, required[2].second, data);
    PublishManifest(data);
    Initialize({data});

    const UpdateAssetTask update(controller.UpdateRequiredAssets(ConfiguredItem::data));
    // Steps a copy of the task; the checks below see the outcome through the state it shares with
    // this one.
    Finished(update);

    ASSERT_TRUE(update.HasSucceeded());
    EXPECT_EQ(update.Progress(), 1);
    EXPECT_EQ(update.Error().Message, "");
    ASSERT_NE(update.AggregateAssetDownloadTask(), nullptr);
    // Four entries are published, but the optional one is not counted.
    EXPECT_EQ(update.AggregateAssetDownloadTask()->TotalItemsDownloaded, 3);
    for (const auto& [id, body] : required) {
        EXPECT_EQ(Files::Read(Downloaded(data, id)), body);
        // The digest file holds the manifest's hash and a newline, so the asset can later be
        // checked without being hashed again.
        EXPECT_EQ(Files::Read(Downloaded(data, id + ".digest")),
                  remote[ConfiguredItem::data].Content.at(id).Hash + '\n');
        EXPECT_FALSE(fs::exists(Downloaded(data, id + ".download")));
        EXPECT_TRUE(controller.IsAssetUpToDate(ConfiguredItem::data, id));
    }
    EXPECT_FALSE(fs::exists(Downloaded(data, "optional.json")));
    EXPECT_THAT(Keys(StoredLocalManifest(data)),
                testing::UnorderedElementsAre("intro.json", "cases/case1/clues.json", "portrait.json"));
    EXPECT_EQ(StoredLocalManifest(data).Content.at("portrait.json").VersionId, "1.0");

    // Nothing differs any more, so nothing is fetched again.
    const int before = server.Requests(ServerPath(data, "intro.json"));
    EXPECT_TRUE(Finished(controller.UpdateRequiredAssets(ConfiguredItem::data)).HasSucceeded());
    EXPECT_EQ(server.Requests(ServerPath(data, "intro.json")), before);
}

// Key and Name differ here, and the body is served under the key. A request or a file built from
// Name would miss it.
TEST_F(UpdateControllerTest, ARequiredEntryIsFetchedUnderItsKeyWhateverItsName) {
    Publish("intro.json", R"({"chapter": 1})", data).Name = "prologue.json";
    PublishManifest(data);
    Initialize({data});

    ASSERT_TRUE(Finished(controller.UpdateRequiredAssets(ConfiguredItem::data)).HasSucceeded());
    EXPECT_EQ(Files::Read(Downloaded(data, "intro.json")), R"({"chapter": 1})");
    EXPECT_TRUE(controller.IsAssetUpToDate(ConfiguredItem::data, "intro.json"));
}

TEST_F(UpdateControllerTest, ABodyLongerThanItsManifestSaysIsNotFetchedOnAndSizesThatOverflowAddUpToTheLargest) {
    // The body has 1,048,578 bytes while the manifest promises 4, so the download has to be given
    // up.
    Publish("news.json", std::string(1 << 20, ' ') + "{}", data).Size = 4;
    for (const char* huge : {"a.json", "b.json"}) {
        // Two sizes at the largest 64-bit value cannot be added without overflow. The total has to
        // stop at that value, or the progress computed from it could turn negative.
        Publish(huge, "{}", data).Size = std::numeric_limits<std::int64_t>::max();
    }
    PublishManifest(data);
    Initialize({data});

    const UpdateAssetTask update(controller.UpdateAssetList(ConfiguredItem::data, {"a.json", "b.json", "news.json"}));
    Finished(update);
    EXPECT_TRUE(update.HasError());
    // Neither the asset nor its temporary may stay behind after the oversized body.
    EXPECT_FALSE(fs::exists(Downloaded(data, "news.json")));
    EXPECT_FALSE(fs::exists(Downloaded(data, "news.json.download")));
    ASSERT_NE(update.AggregateAssetDownloadTask(), nullptr);
    EXPECT_EQ(update.AggregateAssetDownloadTask()->TotalBytesToDownload, std::numeric_limits<std::int64_t>::max());
    EXPECT_GE(update.Progress(), 0);
    log.TakeProblems();
}

// Zero is taken as a real size and not as "unknown", so the large body is refused for it. A size
// of -1 is refused even for the two-byte body.
TEST_F(UpdateControllerTest, AnEntryOfSizeZeroOrBelowTakesOnlyAnEmptyBody) {
    // The empty file is committed, as empty.
    const std::tuple<const char*, std::string, std::int64_t, bool> entries[] = {
        {"empty.json", "", 0, true},
        {"zero.json", std::string(1 << 20, ' ') + "{}", 0, false},
        {"below.json", "{}", -1, false},
    };
    for (const auto& [id, body, size, isTaken] : entries) {
        Publish(id, body, data).Size = size;
    }
    PublishManifest(data);
    Initialize({data});

    // Every entry gets its own update, so the refusal of one cannot hide the result of another.
    for (const auto& [id, body, size, isTaken] : entries) {
        SCOPED_TRACE(id);
        const UpdateAssetTask update(controller.UpdateAssetList(ConfiguredItem::data, {id}));
        Finished(update);
        EXPECT_EQ(update.HasSucceeded(), isTaken);
        EXPECT_EQ(fs::exists(Downloaded(data, id)), isTaken);
        EXPECT_FALSE(fs::exists(Downloaded(data, std::string(id) + ".download")));
        log.TakeProblems();
    }
}

TEST_F(UpdateControllerTest, ADamagedDownloadIsNotCommittedAndTheShippedCopyIsStillServed) {
    Bake("news.json", R"({"headline": "shipped"})", data);
    Publish("news.json", R"({"headline": "published"})", data);
    Publish("weather.json", R"({"sky": "grey"})", data);
    // The manifest keeps the digest of the sound body, so the damage is noticed only when the
    // downloaded file is hashed.
    server.Corrupt(ServerPath(data, "news.json"));
    Initialize({data});

    const auto update = Finished(controller.UpdateAssetList(ConfiguredItem::data, {"news.json", "weather.json"}));

    ASSERT_TRUE(update.HasError());
    // The task's error is a std::any that holds a content::Error here, whereas a failed Init holds
    // a string. Casting to the wrong type throws.
    EXPECT_THAT(std::any_cast<content::Error>(update.Current().Error()).Message,
                HasSubstr("Downloaded assetId=[news.json] has digest"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("has digest")));
    EXPECT_FALSE(fs::exists(Downloaded(data, "news.json")));
    EXPECT_FALSE(fs::exists(Downloaded(data, "news.json.download")));
    // The sound one is recorded all the same; the damaged one is not.
    EXPECT_TRUE(fs::exists(Downloaded(data, "weather.json")));
    EXPECT_THAT(Keys(StoredLocalManifest(data)), ElementsAre("weather.json"));
    EXPECT_FALSE(controller.IsAssetUpToDate(ConfiguredItem::data, "news.json"));

    // As the damaged download was never put in place, the content manager finds no copy in the
    // data folder and falls back to the shipped one.
    const auto served = Finished(ContentManager::Instance()->LoadAsset<std::string>(ConfiguredItem::data, "news.json"));
    EXPECT_EQ(served.Data(), R"({"headline": "shipped"})");
}

TEST_F(UpdateControllerTest, AnAssetThatFailsLeavesTheOthersRecordedAndEndsTheUpdateWithItsError) {
    Publish("a.json", "a", data);
    Publish("b.json", "b", data);
    Publish("late.json", "late", data);
    // The delay lets the two other assets arrive first, so the failure comes when there is already
    // something to record.
    server.Delay(ServerPath(data, "late.json"), 300ms);
    server.Fail(ServerPath(data, "late.json"), 10);
    Initialize({data});

    // The failing asset stands in the middle, which shows that entries both before and after it
    // are recorded.
    const UpdateAssetTask update(controller.UpdateAssetList(ConfiguredItem::data, {"a.json", "late.json", "b.json"}));
    Finished(update);

    ASSERT_TRUE(update.HasError());
    EXPECT_EQ(update.Error().Code, ErrorCode::WWW);
    EXPECT_THAT(update.Error().Message, HasSubstr("late.json]; 500"));
    EXPECT_THAT(Keys(StoredLocalManifest(data)), testing::UnorderedElementsAre("a.json", "b.json"));
    EXPECT_FALSE(fs::exists(Downloaded(data, "late.json")));
    EXPECT_EQ(log.TakeProblems().size(), 2);  // The download's failure, and the update's.
}

// No manifest was published for the second service, so its request ends in 404. The services are
// handled in the order given, and the first one's local manifest is already stored by then.
TEST_F(UpdateControllerTest, AServiceWhoseManifestCannotBeFetchedStopsTheStartAfterTheOnesBefore) {
    Publish("a.json", "a", data);
    Bake("a.json", "a", data);

    const auto init = Finished(controller.Init({data, bundles}));

    ASSERT_TRUE(init.HasError());
    EXPECT_THAT(std::any_cast<std::string>(init.Current().Error()), HasSubstr("bundle.manifest.json.txt]; 404"));
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_THAT(Keys(StoredLocalManifest(data)), ElementsAre("a.json"));
    EXPECT_FALSE(controller.HasRemoteManifest(bundles));
    log.TakeProblems();
}

TEST_F(UpdateControllerTest, ACancelledUpdateLeavesTheLocalManifestAsItWas) {
    Publish("intro.json", "{}", data);
    Initialize({data});
    // The manifest as the first start left it. The second start learns of two new entries, but
    // knowing of them must not change this file; only finished downloads may.
    const std::optional<std::string> before = Files::Read(Downloaded(data, data.ManifestFileName()));
    Publish("slow.json", R"({"slow": true})", data);
    Publish("slower.json", R"({"slower": true})", data);
    // The delays keep both downloads running when the cancel comes.
    server.Delay(ServerPath(data, "slow.json"), 1s);
    server.Delay(ServerPath(data, "slower.json"), 1s);
    Initialize({data});
    ASSERT_EQ(Files::Read(Downloaded(data, data.ManifestFileName())), before);

    UpdateAssetTask update(controller.UpdateAssetList(ConfiguredItem::data, {"slow.json", "slower.json"}));
    update.Cancel();  // Nothing runs yet, so this changes nothing.
    // A single step is enough to create the download task and start both downloads.
    ASSERT_TRUE(update.Advance());
    ASSERT_NE(update.AggregateAssetDownloadTask(), nullptr);
    EXPECT_EQ(update.AggregateAssetDownloadTask()->ActiveTaskList().size(), 2);
    update.Cancel();
    Finished(update);

    EXPECT_TRUE(update.HasBeenCanceled());
    EXPECT_EQ(update.Progress(), 1);
    // Cancelled downloads move to the completed list as well, and progress reaches 1, so a caller
    // that waits for either is not left hanging.
    EXPECT_EQ(update.AggregateAssetDownloadTask()->CompletedTaskList().size(), 2);
    EXPECT_EQ(Files::Read(Downloaded(data, data.ManifestFileName())), before);
    EXPECT_FALSE(fs::exists(Downloaded(data, "slow.json")));
}

// Shipped and published bundles share the id "news" and differ in the file inside, so the name of
// that file tells which copy was served.
TEST_F(UpdateControllerTest, TheContentManagerServesTheDownloadUntilTheServiceGoesBackToTheShippedCopy) {
    const std::string shipped = BundleHolding("shipped.txt");
    Bake("news", shipped, bundles);
    Publish("news", BundleHolding("published.txt"), bundles);
    Initialize({bundles});
    const auto load = [&] {
        return Finished(ContentManager::Instance()->LoadAsset<std::shared_ptr<Bundle>>(ConfiguredItem::bundle, "news"))
            .Data();
    };
    EXPECT_TRUE(load()->Contains("shipped.txt"));

    ASSERT_TRUE(Finished(controller.UpdateRequiredAssets(ConfiguredItem::bundle)).HasSucceeded());
    const auto downloaded = load();
    EXPECT_TRUE(downloaded->Contains("published.txt"));
    // Releases the downloaded bundle before its file is deleted and another bundle is loaded under
    // the same id.
    downloaded->Unload(true);

    // The service publishes the shipped version again.
    remote[ConfiguredItem::bundle].Content["news"] = baked[ConfiguredItem::bundle].Content["news"];
    // The entry was changed directly in the fixture's manifest, so it has to be published and then
    // fetched again. Until then the controller still holds the manifest from its start and would
    // see no reason to revert.
    PublishManifest(bundles);
    ASSERT_TRUE(Finished(controller.DownloadRemoteManifest(bundles)).HasSucceeded());
    ASSERT_TRUE(Finished(controller.RevertAssetsRemoteToBaked(bundles)).HasSucceeded());

    EXPECT_FALSE(fs::exists(Downloaded(bundles, "news")));
    EXPECT_TRUE(load()->Contains("shipped.txt"));
    // The local manifest has to follow the revert, or it would go on describing the deleted
    // download.
    EXPECT_EQ(StoredLocalManifest(bundles).Content.at("news").Hash, baked[ConfiguredItem::bundle].Content["news"].Hash);
}

TEST_F(UpdateControllerTest, NamesThatLeadOutOfTheItemFolderAreRefusedAndTouchNothing) {
    // What each name would reach if it were joined to the item's folder unchecked.
    const fs::path outside = dataFolder.Path() / "x";
    const fs::path absolute = dataFolder.Path() / "victim";
    const fs::path truncated = Downloaded(data, "c");
    for (const fs::path& victim : {outside, absolute, truncated}) {
        fs::create_directories(victim.parent_path());
        Files::Write(victim, "keep me");
    }
    const std::string nul("c\0d", 3);
    // The names go into the local manifest as well as the remote one, so the start meets them too.
    // The hash "0" matches no file and gives it a reason to delete.
    ManifestData local;
    for (const std::string& name : {std::string("../x"), absolute.string(), nul}) {
        local.Content[name] = {.Name = name, .Hash = "0"};
        Publish(name, "bad", data);
    }
    Files::Write(Downloaded(data, data.ManifestFileName()), Serializer::JsonEncode(local));
    Publish("a/b.bundle", "good", data);

    // Checking and deleting them at the start is refused too.
    ASSERT_TRUE(Finished(controller.Init({data})).HasSucceeded());
    for (const std::string& problem : log.TakeProblems()) {
        EXPECT_THAT(problem, testing::AnyOf(HasSubstr("No baked manifest"), HasSubstr("is not a path inside")));
    }

    struct Case {
        std::string name;
        bool accepted;
    };
    // The last case shows that a name with a subfolder is fine as long as it stays inside the
    // item's folder.
    for (const auto& [name, accepted] :
         {Case{"../x", false}, {absolute.string(), false}, {nul, false}, {"a/b.bundle", true}}) {
        SCOPED_TRACE(name);
        const auto update = Finished(controller.UpdateAsset(ConfiguredItem::data, name));
        EXPECT_EQ(update.HasSucceeded(), accepted);
        if (!accepted) {
            EXPECT_FALSE(log.TakeProblems().empty());
        }
    }
    for (const fs::path& victim : {outside, absolute, truncated}) {
        EXPECT_EQ(Files::Read(victim), "keep me") << victim;
    }
    EXPECT_EQ(Files::Read(Downloaded(data, "a/b.bundle")), "good");
    // The temporary file of "../x" would have landed here, so its absence shows that the name was
    // refused before the download began.
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "x.download"));
}

// The bodies are valid JSON of the wrong kind (null and an array) and an object that breaks off.
// One controller goes through the three starts, so a failed start can be followed by another.
TEST_F(UpdateControllerTest, ARemoteManifestThatIsNoManifestEndsTheStartWithAnError) {
    for (const std::string& body : {std::string("null"), std::string("[1, 2]"), std::string("{\"Content\": ")}) {
        SCOPED_TRACE(body);
        server.Put(ServerPath(data, data.ManifestFileName()), body);
        const auto init = Finished(controller.Init({data}));
        ASSERT_TRUE(init.HasError());
        EXPECT_THAT(std::any_cast<std::string>(init.Current().Error()),
                    HasSubstr("Error deserializing the remote manifest; "));
        EXPECT_FALSE(controller.IsInitialized());
        log.TakeProblems();
    }
    // After a failed start an update still returns a task, which ends with the not-initialized
    // error.
    const UpdateAssetTask update(controller.UpdateAsset(ConfiguredItem::data, "intro.json"));
    Finished(update);
    EXPECT_EQ(update.Error().Code, ErrorCode::Other);
    EXPECT_EQ(update.Error().Message, UpdateController::kNotInitializedError);
}

TEST_F(UpdateControllerTest, TheStartReconcilesLocalCopiesWithTheShippedAndPublishedOnes) {
    // Superseded by a newer shipped build; damaged on disk; no longer published; needing a capability.
    Bake("old.json", "shipped", data);
    Bake("same.json", "same", data);
    // Each name takes another path: "old.json" differs from the shipped copy, "damaged.json" from
    // its recorded hash, "gone.json" is no longer published, and "same.json" merely repeats the
    // shipped copy. The start deletes the four files.
    const std::map<std::string, std::string> downloads{
        {"old.json", "downloaded"}, {"damaged.json", "damaged"}, {"gone.json", "gone"}, {"same.json", "same"}};
    ManifestData local;
    for (const auto& [name, body] : downloads) {
        Files::Write(Downloaded(data, name), body);
        local.Content[name] = {.Name = name, .Hash = SecurityUtility::Md5Digest(body), .BuildId = 0};
    }
    // Replaces the hash of the actual bytes, so the file on disk no longer matches its record and
    // counts as damaged.
    local.Content["damaged.json"].Hash = SecurityUtility::Md5Digest("what it should be");
    Files::Write(Downloaded(data, data.ManifestFileName()), Serializer::JsonEncode(local));
    Publish("old.json", "shipped", data);
    Publish("same.json", "same", data);
    Publish("damaged.json", "what it should be", data);
    Publish("hd.json", "big", data).DeviceRequirements = "hd";
    PublishManifest(data);

    Initialize({data});

    for (const std::string name : {"old.json", "damaged.json", "gone.json", "same.json"}) {
        EXPECT_FALSE(fs::exists(Downloaded(data, name))) << name;
    }
    const ManifestData stored = StoredLocalManifest(data);
    // The two remaining entries describe shipped copies, not the deleted downloads; the hash of
    // "old.json" below confirms it.
    EXPECT_THAT(Keys(stored), ElementsAre("old.json", "same.json"));
    EXPECT_EQ(stored.Content.at("old.json").Hash, SecurityUtility::Md5Digest("shipped"));
    EXPECT_FALSE(controller.FindRemoteManifest(data).Content.contains("hd.json"));
    // The start dropped this entry because of its device requirement. Asking for it is not an
    // error: the update succeeds with nothing to do and logs a problem.
    const auto update = Finished(controller.UpdateAsset(ConfiguredItem::data, "hd.json"));
    EXPECT_TRUE(update.HasSucceeded());
    ExpectProblem("Could not find asset in remote manifest [hd.json]");

    // The controller was started with the data service alone, so a bundle update has no service to
    // ask and fails.
    EXPECT_TRUE(Finished(controller.UpdateAsset(ConfiguredItem::bundle, "news")).HasError());
    EXPECT_FALSE(controller.IsAssetUpToDate(ConfiguredItem::bundle, "news"));
    ExpectProblem("No content service serves configuredItem=[bundle]");
}

// Yields one error status and ends. The error is taken by value because a coroutine may run after
// the caller's temporary is gone.
TaskEnumerator<> FailingWith(std::any error) {
    co_yield TaskEnumeratorStatus<>::CreateError(std::move(error));
}

// A string becomes a record with the code Other, and a content::Error passes through with its own
// code. The integer is neither, so asking for its error throws.
TEST(UpdateAssetTaskTest, AnErrorIsAlwaysGivenAsAnErrorRecord) {
    UpdateAssetTask text(FailingWith(std::string("No remote manifest.")));
    UpdateAssetTask record(FailingWith(content::Error{"Failed to download [x]; 404", ErrorCode::WWW}));
    UpdateAssetTask other(FailingWith(7));
    // The loop advances copies; the checks after it read the originals, which share their state.
    for (UpdateAssetTask task : {text, record, other}) {
        task.Advance();
        task.Cancel();  // Nothing runs, so nothing changes.
        EXPECT_EQ(task.AggregateAssetDownloadTask(), nullptr);
    }

    EXPECT_EQ(text.Error().Message, "No remote manifest.");
    EXPECT_EQ(text.Error().Code, ErrorCode::Other);
    EXPECT_EQ(record.Error().Code, ErrorCode::WWW);
    EXPECT_THROW(other.Error(), std::bad_any_cast);
}

// Parts compare as numbers, so 1.2 comes before 1.10 because 2 < 10, though text order would say
// otherwise. With equal leading parts the shorter version is lower, and an empty one is below 1.0.
// In 3.1 against 3.0.9 the second part decides and the third is not reached.
TEST(UpdateControllerVersions, CompareByNumberedParts) {
    struct Case {
        std::string first, second;
        int order;
    };
    for (const auto& [first, second, order] : {Case{"", "", 0},
                                               {"", "1.0", -1},
                                               {"1.0", "", 1},
                                               {"1.2", "1.10", -1},
                                               {"2.0.0", "2.0.0", 0},
                                               {"1.2", "1.2.0", -1},
                                               {"3.1", "3.0.9", 1}}) {
        EXPECT_EQ(UpdateController::CompareVersion(first, second), order) << first << " vs " << second;
    }
}

}  // namespace
}  // namespace tarnwick

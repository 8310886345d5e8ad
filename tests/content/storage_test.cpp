/*
 * Runs the asset storage, the content manager and the bundle reader against real files in the
 * fixture's data folder and a loopback server. Most tests start a task, let Finished step it to
 * its end, and then compare the task's result with what lies on disk. ExpectFailure does the same
 * for a refusal and checks its code and message. Failures may also log a problem, and tests take
 * those from the shared log to check them or count them.
 */
#include <cerrno>

#include "content/library/content_manager.h"
#include "content/library/storage/data_readers.h"
#include "engine/platform/files.h"
#include "engine/scene/bundle.h"
#include "frame/file_utils.h"
#include "loopback/loopback_server.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using content::ErrorCode;
using StorageId = ConfiguredItemStorageId;

constexpr auto kData = ConfiguredItem::data;
constexpr auto kBundle = ConfiguredItem::bundle;
constexpr auto kPersistent = StorageId::persistent;
// Lower-case hex digest of the three bytes "abc", the body that several tests save.
constexpr const char* kDigestOfAbc = "900150983cd24fb0d6963f7d28e17f72";

class StorageTest : public EngineTest {
protected:
    // Steps the task until Advance reports the end or ten seconds have passed. A task that runs
    // out of time is returned unfinished, so the caller's own checks have to notice it.
    template <class Task>
    Task Finished(Task task) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (task.Advance() && std::chrono::steady_clock::now() < deadline) {
            Step();
        }
        return task;
    }

    // The ASSERT leaves this helper only, so the calling test goes on with its next line after a
    // failure.
    template <class Task>
    void ExpectFailure(Task task, ErrorCode code, const std::string& message) {
        // Finished steps a copy, yet Error is then read from the task held here. This works
        // because copies of a task share their state.
        ASSERT_TRUE(Finished(task).HasError());
        EXPECT_EQ(task.Error().Code, code);
        EXPECT_THAT(task.Error().Message, testing::HasSubstr(message));
    }

    StorageController storage;
    // Where the asset "a/b" of kData ends up in persistent storage. Its temporary and digest files
    // lie beside it, with ".download" and ".digest" appended.
    fs::path file = dataFolder.Path() / "data/a/b";
};

TEST_F(StorageTest, ADownloadIsSavedCommittedDigestedAndDeleted) {
    // The second body is shorter on purpose. If it were written over the first without truncating,
    // the size would stay 22 instead of 3.
    Finished(storage.SaveTemporaryAsset(kPersistent, kData, "a/b", "a longer first attempt"));
    Finished(storage.SaveTemporaryAsset(kPersistent, kData, "a/b", "abc"));
    EXPECT_EQ(storage.FindTemporaryAssetSize(kPersistent, kData, "a/b"), 3);
    // The temporary holds the right bytes, but no committed asset exists yet, so there is nothing
    // valid.
    EXPECT_FALSE(storage.IsAssetValid(kPersistent, kData, "a/b", kDigestOfAbc));

    EXPECT_TRUE(Finished(storage.CommitAsset(kPersistent, kData, "a/b")).HasSucceeded());
    EXPECT_FALSE(storage.DoesTemporaryAssetExist(kPersistent, kData, "a/b"));
    EXPECT_EQ(Finished(storage.DigestAsset(kPersistent, kData, "a/b")).Data(), kDigestOfAbc);
    EXPECT_EQ(Files::Read(file.string() + ".digest"), std::string(kDigestOfAbc) + '\n');

    // The first commit used up the temporary, so a second one has nothing to move. It must fail
    // without harming the asset already in place.
    ExpectFailure(storage.CommitAsset(kPersistent, kData, "a/b"), ErrorCode::UnhandledException, "b.download");
    ExpectProblem("b.download");
    EXPECT_EQ(Files::Read(file), "abc");

    // The second round deletes an asset that is already gone, which counts as success too. The
    // empty folder shows that the digest file went along with the asset.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Finished(storage.DeleteAsset(kPersistent, kData, "a/b")).HasSucceeded());
        EXPECT_TRUE(fs::is_empty(file.parent_path()));
    }
}

// The asset's bytes cannot hash to the word in the digest file, so a positive answer proves that
// the file was believed and the asset not hashed.
TEST_F(StorageTest, ADigestFileIsTrustedOnlyUntilTheAssetIsReplaced) {
    const std::string digestFile = file.string() + ".digest";
    const auto age = [](const fs::path& path, auto span) {
        fs::last_write_time(path, fs::last_write_time(path) - span);
    };
    Finished(storage.SaveAsset(kPersistent, kData, "a/b", "old"));
    Finished(storage.SaveTemporaryAsset(kPersistent, kData, "a/b", "abc"));
    Files::Write(digestFile, "trusted\n");
    // Ages run from asset (3h) through download (2h) to digest file (1h). If the commit keeps the
    // download's time, the old digest file still looks newer than the new asset, so comparing
    // times alone would accept it after the commit.
    age(file, 3h);
    age(file.string() + ".download", 2h);
    age(digestFile, 1h);
    EXPECT_TRUE(storage.IsAssetValid(kPersistent, kData, "a/b", "trusted"));
    EXPECT_FALSE(storage.IsAssetValid(kPersistent, kData, "a/b", "TRUSTED"));

    Finished(storage.CommitAsset(kPersistent, kData, "a/b"));
    EXPECT_FALSE(storage.IsAssetValid(kPersistent, kData, "a/b", "trusted"));
    EXPECT_TRUE(storage.IsAssetValid(kPersistent, kData, "a/b", kDigestOfAbc));
    EXPECT_EQ(Files::Read(digestFile), std::string(kDigestOfAbc) + '\n');
}

TEST_F(StorageTest, AnAssetIdCannotLeadOutOfItsStorage) {
    const fs::path save = dataFolder.Path() / "save";
    // The folder "data/a" has to exist for "a/../../save" to resolve on disk; otherwise that id
    // could fail for the wrong reason.
    fs::create_directories(file.parent_path());
    Files::Write(save, "precious");
    // The first two ids climb from "data" to the file beside it, the third is absolute and would
    // replace the folder when joined, and the last holds a NUL, kept by giving the length.
    for (const std::string& id :
         {std::string("../save"), std::string("a/../../save"), save.string(), std::string("a\0b", 3)}) {
        ExpectFailure(storage.SaveAsset(kPersistent, kData, id, "x"), ErrorCode::Other, "is not a path inside");
        ExpectFailure(storage.DeleteAsset(kPersistent, kData, id), ErrorCode::Other, "is not a path inside");
        ExpectFailure(storage.LoadAsset<ByteArray>(kPersistent, kData, id), ErrorCode::Other, "is not a path inside");
        // Each round logs one problem for each of its three refusals, and taking them empties the
        // log for the next round.
        EXPECT_EQ(log.TakeProblems().size(), 3);
    }
    EXPECT_EQ(Files::Read(save), "precious");
}

TEST_F(StorageTest, EachRefusalHasItsCode) {
    ExpectFailure(storage.LoadAsset<std::string>(StorageId::remote, kBundle, "x"),
                  ErrorCode::StorageImplementationNotFound,
                  "Unable to load aAssetId=[x] no implementation for aStorageId=[remote]");
    ExpectFailure(storage.CommitAsset(StorageId::streaming, kData, "x"), ErrorCode::StorageNotWritable,
                  "Unable to commit aAssetId=[x] aStorageId=[streaming] is not writable");
    ExpectFailure(storage.SaveAsset(kPersistent, kData, "", "x"), ErrorCode::NullReferenceException,
                  "aAssetId is null or empty");
    {
        // Answers the file operations it is asked about with "no space left". The block ends its
        // life before the later loads.
        const FileInterceptor fullDisk([](FileOperation, const fs::path&) { return ENOSPC; });
        ExpectFailure(storage.SaveAsset(kPersistent, kData, "x", "x"), ErrorCode::StorageFull, "");
    }
    EXPECT_EQ(log.TakeProblems().size(), 4);

    // A search through several storages meets these, so they are not logged.
    ExpectFailure(storage.LoadAsset<std::shared_ptr<Bundle>>(StorageId::resource, kBundle, "x"),
                  ErrorCode::DataReaderImplementationNotFound, "No reader specified");
    ExpectFailure(storage.LoadAsset<std::string>(kPersistent, kBundle, "x"), ErrorCode::Other,
                  "/bundle/x] does not exist");
    ExpectFailure(storage.LoadAsset<std::string>(StorageId::resource, kBundle, "x"), ErrorCode::WWW,
                  "Failed to load from resources");
    // The data folder's reader, which checks a bundle that takes a shipped one's place, knows its compressions too.
    const FileSystemAssetBundleReader dataFolderReader(false, std::pair(dataFolder.Path(), Bundle::StreamingFolder()));
    ExpectFailure(dataFolderReader.Load(std::string(kFileProtocol) + file.string(),
                                        {.BundleCompressionType = static_cast<AssetBundleCompressionType>(7)}),
                  ErrorCode::Other, "Unknown AssetBundleCompressionType=[");
}

TEST_F(StorageTest, AFileIsReadAsTheTypeAskedFor) {
    Serializer::SetJsonSerializationAdapter(std::make_shared<TypedJsonAdapter>());
    // The body starts with a three-byte UTF-8 mark. Read as bytes it counts, giving 3 + 5 = 8,
    // while the JSON reader has to skip it.
    Finished(storage.SaveAsset(kPersistent, kBundle, "list", "\xEF\xBB\xBF[1,2]"));
    Finished(storage.SaveAsset(kPersistent, kBundle, "cut", "[1,"));

    EXPECT_EQ(Finished(storage.LoadAsset<ByteArray>(kPersistent, kBundle, "list")).Data().Bytes.size(), 8);
    EXPECT_THAT(Finished(storage.LoadJson<std::vector<int>>(kPersistent, kBundle, "list")).Data(),
                testing::ElementsAre(1, 2));
    ExpectFailure(storage.LoadJson<std::vector<int>>(kPersistent, kBundle, "cut"), ErrorCode::UnhandledException, "");
    ExpectFailure(storage.LoadAsset<std::shared_ptr<Texture>>(kPersistent, kBundle, "cut"), ErrorCode::WWW, "");
    // The content manager's task carries its error as std::any, hence the cast before looking for
    // the exception inside.
    EXPECT_TRUE(ErrorAs<std::exception>(std::any_cast<Error>(
        Finished(ContentManager::Instance()->LoadJson<std::vector<int>>(kBundle, "cut")).Error())));
    EXPECT_THAT(Finished(storage.LoadAsset<std::string>(StorageId::resource, kBundle, "any/BuildInfo.json")).Data(),
                testing::HasSubstr("VersionId"));
}

TEST_F(StorageTest, ABundleInTheDataFolderReplacesTheShippedOneUnlessItIsDamaged) {
    const auto open = [&] {
        return Finished(
                   ContentManager::Instance()->LoadAsset<std::shared_ptr<Bundle>>(kBundle, FileUtils::CommonUIBundleId))
            .Data();
    };
    const fs::path replacement = dataFolder.Path() / "bundle" / FileUtils::CommonUIBundleId;
    WriteBundleFile(replacement, {{"news.txt", "fresh"}});
    EXPECT_TRUE(open()->Contains("news"));

    // Half a bundle cannot be opened. The load still succeeds, now with the shipped bundle, and
    // the damage shows up only as a logged problem.
    fs::resize_file(replacement, fs::file_size(replacement) / 2);
    EXPECT_TRUE(open()->Contains("soft_pack_1"));
    ExpectProblem("commonui_assets of storageId=[persistent] cannot be used");
}

TEST_F(StorageTest, ARemoteBundleIsFetchedOnceForEachVersionAndADamagedOneIsNotKept) {
    WriteBundleFile(file, {{"news.txt", "fresh"}});
    // Atomic because the server's handler counts on another thread than the one that reads it.
    std::atomic<int> requests = 0;
    const LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
        response.body = requests++ == 0 ? "garbled" : *Files::Read(file);
    });
    const auto load = [&](int version) {
        return FileSystemAssetBundleReader::LoadFromCacheOrDownload(server.Url("/news"), AssetHash(version, 0));
    };

    ExpectFailure(load(1), ErrorCode::WWW, "");
    // The garbled answer was request one. Version 1 is then fetched again (two), served from the
    // cache, and version 2 is fetched (three).
    for (const int version : {1, 1, 2}) {
        EXPECT_TRUE(Finished(load(version)).Data()->Contains("news"));
    }
    EXPECT_EQ(requests, 3);
    BundleCache::Clear();
    Finished(load(1));
    EXPECT_EQ(requests, 4);
}

TEST_F(StorageTest, TheLogLevelOutlivesTheRun) {
    EXPECT_EQ(ContentManager::SetLogLevelCommand(5), "ContentManager LogLevel set to [5 - none]");
    RestartEngine();
    EXPECT_TRUE(Finished(ContentManager::Instance()->LoadAsset<ByteArray>(kBundle, "missing")).HasError());
    // The failed load would have logged after this line, so finding it last proves that the level
    // survived the restart.
    EXPECT_EQ(log.Lines().back(), "[ContentManager] Log level set to [none]");
}

}  // namespace
}  // namespace tarnwick

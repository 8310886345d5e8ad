#include "content/update/asset_downloads.h"

#include <cmath>

#include "content/content_service_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using content::ErrorCode;
using State = TaskEnumeratorState;

/// One asset of a download run, and how the service or the storage treats it.
struct Asset {
    std::string id;
    std::string body = "body of " + id;
    /// Requests that fail before one succeeds.
    int failures = 0;
    std::chrono::milliseconds delay{0};
    /// A ".download" file left by an earlier run: of the whole size, or one byte short.
    enum { None, Whole, Short } leftOver = None;
};

struct Case {
    std::string name;
    int concurrentCount;
    int retryCount;
    std::vector<Asset> assets;
    State ending;
    /// Each attempt as "id state", in any order.
    std::vector<std::string> completed;
    /// Still running once it has been created; one that keeps its ".download" is done by then.
    std::size_t startedAtOnce;
    std::size_t mostRunning;
    /// Requests that reach the server; a download cancelled as it starts may never reach it, so a failure that
    /// cancels the others gives only how many at most.
    int requests;
    bool requestsAtMost = false;
};

std::string StateName(State state) {
    switch (state) {
        case State::Active: return "active";
        case State::Success: return "success";
        case State::Error: return "error";
        case State::Canceled: return "canceled";
    }
    return "";
}

class AssetDownloadsTest : public ContentServiceTest {
protected:
    AggregateAssetDownloadTaskFactory Prepare(const std::vector<Asset>& assets, int concurrentCount, int retryCount) {
        AggregateAssetDownloadTaskFactory factory(concurrentCount, retryCount);
        for (const Asset& asset : assets) {
            const std::string path = ServerPath(data, asset.id);
            server.Put(path, asset.body);
            server.Fail(path, asset.failures);
            server.Delay(path, asset.delay);
            if (asset.leftOver != Asset::None) {
                const std::string leftOver = asset.body.substr(0, asset.body.size() - (asset.leftOver == Asset::Short));
                Files::Write(Downloaded(data, asset.id + ".download"), leftOver);
            }
            factory.AddAssetDownloadTaskFactory({storage, StorageId::persistent, data, asset.id,
                                                 static_cast<std::int64_t>(asset.body.size()),
                                                 /*ConfigUseDownloadedFileSize=*/true});
        }
        return factory;
    }

    int Requests(const std::vector<Asset>& assets) const {
        int requests = 0;
        for (const Asset& asset : assets) {
            requests += server.Requests(ServerPath(data, asset.id));
        }
        return requests;
    }
};

TEST_F(AssetDownloadsTest, AnAggregateRunsItsDownloadsWithinItsLimitAndAccountsForEachAsset) {
    const std::vector<Asset> five{{.id = "a"}, {.id = "b"}, {.id = "c"}, {.id = "d"}, {.id = "e"}};
    const std::vector<Asset> leftOvers{{.id = "a"},
                                       {.id = "b"},
                                       {.id = "c", .leftOver = Asset::Whole},
                                       {.id = "d", .leftOver = Asset::Whole},
                                       {.id = "e"}};
    const std::vector<std::string> fiveDone{"a success", "b success", "c success", "d success", "e success"};
    const std::vector<Case> cases{
        {"two at a time", 2, 0, five, State::Success, fiveDone, 2, 2, 5},
        {"no limit", 0, 0, five, State::Success, fiveDone, 5, 5, 5},
        {"a failure stops the others",
         0,
         0,
         {{.id = "a", .delay = 1s}, {.id = "b", .failures = 1}, {.id = "c", .delay = 1s}},
         State::Error,
         {"a canceled", "b error", "c canceled"},
         3,
         3,
         3,
         true},
        {"retried until it succeeds",
         0,
         2,
         {{.id = "b", .failures = 2}},
         State::Success,
         {"b error", "b error", "b success"},
         1,
         1,
         3},
        {"a whole download is kept",
         0,
         0,
         {{.id = "a", .leftOver = Asset::Whole}},
         State::Success,
         {"a success"},
         0,
         0,
         0},
        {"a short download is fetched again",
         0,
         0,
         {{.id = "a", .leftOver = Asset::Short}},
         State::Success,
         {"a success"},
         1,
         1,
         1},
        {"kept downloads that start late are counted too", 2, 0, leftOvers, State::Success, fiveDone, 2, 2, 3},
        {"empty files",
         2,
         0,
         {{.id = "a", .body = ""}, {.id = "b", .body = ""}, {.id = "c", .body = ""}},
         State::Success,
         {"a success", "b success", "c success"},
         2,
         2,
         3},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(dataFolder.Path() / "data");
        fs::create_directories(dataFolder.Path() / "data");
        const auto aggregate = Prepare(test.assets, test.concurrentCount, test.retryCount).Create();
        EXPECT_EQ(aggregate->ActiveTaskList().size(), test.startedAtOnce);

        std::size_t mostRunning = 0;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (aggregate->Advance() && std::chrono::steady_clock::now() < deadline) {
            mostRunning = std::max(mostRunning, aggregate->ActiveTaskList().size());
            EXPECT_FALSE(std::isnan(aggregate->Progress()));
            std::this_thread::sleep_for(1ms);
        }

        EXPECT_EQ(StateName(aggregate->Status().State()), StateName(test.ending));
        std::vector<std::string> completed;
        for (const auto& attempt : aggregate->CompletedTaskList()) {
            completed.push_back(attempt->AssetId() + " " + StateName(attempt->Status().State()));
        }
        EXPECT_THAT(completed, testing::UnorderedElementsAreArray(test.completed));
        EXPECT_EQ(mostRunning, test.mostRunning);
        if (test.requestsAtMost) {
            EXPECT_LE(Requests(test.assets), test.requests);
            EXPECT_EQ(server.Requests(ServerPath(data, "b")), 1);
        } else {
            EXPECT_EQ(Requests(test.assets), test.requests);
        }
        if (test.ending == State::Success) {
            EXPECT_EQ(aggregate->Progress(), 1);
            EXPECT_EQ(aggregate->TotalItemsDownloaded, static_cast<std::int64_t>(test.assets.size()));
            EXPECT_EQ(aggregate->TotalBytesDownloaded, aggregate->TotalBytesToDownload);
            for (const Asset& asset : test.assets) {
                EXPECT_EQ(Files::Read(Downloaded(data, asset.id + ".download")), asset.body) << asset.id;
                EXPECT_FALSE(fs::exists(Downloaded(data, asset.id))) << "a download is never committed by itself";
            }
        } else {
            EXPECT_EQ(aggregate->Error().Code, ErrorCode::WWW);
            EXPECT_THAT(aggregate->Error().Message, testing::StartsWith("Failed to download [" + server.Url()));
            log.TakeProblems();
        }
        server.Clear();
    }
}

TEST_F(AssetDownloadsTest, ACancelStopsTheRunningDownloadsAtTheSecondStep) {
    const auto aggregate = Prepare({{.id = "a", .delay = 1s}, {.id = "b", .delay = 1s}}, 0, 0).Create();
    ASSERT_TRUE(aggregate->Advance());  // The first step ran at its creation.
    aggregate->Cancel();

    EXPECT_TRUE(aggregate->Advance());
    EXPECT_TRUE(aggregate->CompletedTaskList().empty());
    EXPECT_FALSE(aggregate->Advance());
    EXPECT_TRUE(aggregate->HasBeenCanceled());
    EXPECT_EQ(aggregate->CompletedTaskList().size(), 2);
    for (const auto& download : aggregate->CompletedTaskList()) {
        EXPECT_TRUE(download->HasBeenCanceled());
    }
    EXPECT_FALSE(fs::exists(Downloaded(data, "a.download")));
}

TEST_F(AssetDownloadsTest, AnAssetIdIsJoinedToTheRootAsItIs) {
    EXPECT_EQ(AssetDownloadTask::BuildRemoteAssetURL(data, "a/b.bundle"), data.RootUrl() + "/a/b.bundle");
}

}  // namespace
}  // namespace tarnwick

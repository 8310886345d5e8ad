/*
 * Downloads from a local server and checks that it serves files and set bodies, and that it can
 * corrupt, fail or delay an answer on request. The misbehaviours are set on one server in turn, so
 * the order matters: each is spent or switched off before the next is tried, and the final count
 * covers them all.
 */
#include "loopback/loopback_file_server.h"

#include "engine/platform/download.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

/// What a download of the address ends with: its bytes, or its error.
std::string Fetch(const std::string& url) {
    const Download download(url);
    while (!download.IsDone()) {
        std::this_thread::sleep_for(1ms);
    }
    return download.Error().empty() ? download.Bytes() : "error " + download.Error();
}

class LoopbackFileServerTest : public EngineTest {};

TEST_F(LoopbackFileServerTest, ServesAFolderAndPutBodiesAndCanMisbehave) {
    std::filesystem::create_directories(dataFolder.Path() / "bundle");
    Files::Write(dataFolder.Path() / "bundle/a.bundle", "from the folder");
    LoopbackFileServer server(dataFolder.Path());
    server.Put("/b", "put");

    EXPECT_EQ(Fetch(server.Url("/bundle/a.bundle")), "from the folder");
    EXPECT_EQ(Fetch(server.Url("/b")), "put");
    EXPECT_EQ(Fetch(server.Url("/missing")), "error 404 Not Found");
    // A path that climbs out of the served folder is answered like a missing one.
    EXPECT_EQ(Fetch(server.Url("/../secret")), "error 404 Not Found");

    server.Corrupt("/b");
    const std::string corrupted = Fetch(server.Url("/b"));
    // Corruption changes the content but keeps the length.
    EXPECT_EQ(corrupted.size(), 3);
    EXPECT_NE(corrupted, "put");

    server.Corrupt("/b", false);
    server.Fail("/b", 2);
    EXPECT_EQ(Fetch(server.Url("/b")), "error 500 Internal Server Error");
    EXPECT_EQ(Fetch(server.Url("/b")), "error 500 Internal Server Error");
    server.Delay("/b", 100ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(server.Url("/b")), "put");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    // One plain answer, one corrupted, two failures and one delayed make five: failed requests
    // count too.
    EXPECT_EQ(server.Requests("/b"), 5);
}

}  // namespace
}  // namespace tarnwick

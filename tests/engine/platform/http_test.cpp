/*
 * Runs the HTTP client, downloads, name lookup and ping against servers in the same process, so no
 * test needs an outside network. Handlers echo or count what reaches them, which lets a test judge
 * from the server's side what was really sent. Requests go through Fetch, which waits for the end,
 * while downloads are polled until they are done. A failed or refused request shows as status 0
 * with an error text, not as an exception. The TLS tests add certificates from an authority made
 * for the test, whose root the client is told to trust.
 */
#include "engine/platform/http.h"

#include <atomic>
#include <future>

#include "engine/platform/download.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/network.h"
#include "engine/platform/url.h"
#include "loopback/loopback_server.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

// Polls each millisecond for up to 30 seconds, so that a condition that never comes true fails the
// test instead of hanging it. The last call counts a condition that turned true just as time ran
// out.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

// The reply is method, body, authorization and content type, with Accept joined to the last. A
// bare GET gives GET|||, so a header that the client added by itself would show at the end.
void Echo(const Request& request, Response& response) {
    response.body = request.method + "|" + request.body + "|" + request.get_header_value("Authorization") + "|" +
                    request.get_header_value("Content-Type") + request.get_header_value("Accept");
}

LoopbackServer::Handler RedirectTo(const std::string& url) {
    // The address is captured by value, because the handler is called long after the argument is
    // gone.
    return [url](const Request&, Response& response) { response.set_redirect(url); };
}

class HttpTest : public EngineTest {
protected:
    static HttpResponse Fetch(HttpRequest request) {
        const HttpTransfer transfer = Engine::Get<HttpClient>().Send(std::move(request));
        // The wait is bounded, so a stuck transfer can't hold up the whole run.
        transfer.WaitFor(30s);
        return transfer.Response();
    }
};

TEST_F(HttpTest, SendsEachMethodWithOnlyTheGivenHeaders) {
    const LoopbackServer server(Echo);
    EXPECT_EQ(Fetch({.url = server.Url("/")}).body, "GET|||");
    EXPECT_EQ(Fetch({.url = server.Url("/"), .method = HttpMethod::Post}).body, "POST|||");
    for (const auto& [method, name] : {std::pair(HttpMethod::Post, "POST"),
                                       {HttpMethod::Put, "PUT"},
                                       {HttpMethod::Patch, "PATCH"},
                                       {HttpMethod::Delete, "DELETE"}}) {
        // The server looks up Content-Type although the name is sent as Content-type; header names
        // don't depend on case.
        const HttpHeaders headers{{"Authorization", "bearer t"}, {"Content-type", "application/json"}};
        EXPECT_EQ(Fetch({server.Url("/"), method, headers, "{}"}).body,
                  name + std::string("|{}|bearer t|application/json"));
    }
    // A line break inside a value would begin a header of its own, so the request fails as a
    // whole.
    EXPECT_EQ(Fetch({.url = server.Url("/"), .headers = {{"A", "b\r\nInjected: 1"}}}).statusCode, 0);
}

TEST_F(HttpTest, ReportsErrorStatusesAndUnpacksGzipWithinTheLimit) {
    const LoopbackServer server([](const Request&, Response& response) {
        response.status = 503;
        response.set_header("Content-Encoding", "gzip");
        response.set_content(Gzip(std::string(5000, 'x')), "application/octet-stream");
    });
    const HttpResponse response = Fetch({.url = server.Url("/")});
    EXPECT_EQ(response.statusCode, 503);
    EXPECT_EQ(response.reasonPhrase, "Service Unavailable");
    EXPECT_EQ(response.body, std::string(5000, 'x'));
    // The limit counts unpacked bytes: the packed body is far below 4999, but its 5000 bytes are
    // one too many. The fetch above shows that an error status still delivers its body.
    EXPECT_THAT(Fetch({.url = server.Url("/"), .maxResponseBytes = 4999}).error, HasSubstr("too large"));
}

TEST_F(HttpTest, FollowsTenRedirectsOnTheSameServerWithTheWholeRequest) {
    const LoopbackServer server([](const Request& request, Response& response) {
        if (request.path == "/see-other") {
            response.set_redirect("/0", 303);
            return;
        }
        // The number in the path is how many redirects are left: /2 leads to /1, then to /0, which
        // echoes the request as it arrived.
        const int left = std::stoi(request.path.substr(1));
        left > 0 ? response.set_redirect("/" + std::to_string(left - 1)) : Echo(request, response);
    });
    const HttpHeaders token{{"Authorization", "secret"}};
    EXPECT_EQ(Fetch({.url = server.Url("/10"), .headers = token}).body, "GET||secret|");
    // The default redirect keeps the method and body of a PATCH, while a 303 turns the POST below
    // into a GET without a body. The token stays in both cases, since the server is the same.
    EXPECT_EQ(Fetch({server.Url("/2"), HttpMethod::Patch, token, "{}"}).body, "PATCH|{}|secret|");
    EXPECT_EQ(Fetch({server.Url("/see-other"), HttpMethod::Post, token, "{}"}).body, "GET||secret|");
    // Ten redirects are the default limit, so the eleventh ends in an error, and with a limit of 0
    // the first one does.
    EXPECT_EQ(Fetch({.url = server.Url("/11")}).statusCode, 0);
    EXPECT_EQ(Fetch({.url = server.Url("/1"), .maxRedirects = 0}).statusCode, 0);
}

TEST_F(HttpTest, NoByteOfARequestFollowsARedirectToAnotherServerButADownloadDoes) {
    const LoopbackServer other(Echo);
    const LoopbackServer server([&](const Request& request, Response& response) {
        const std::string_view path = request.path;
        // Each target differs from the server's own address in one respect: the host's name, the
        // scheme or, by default, the port. The file address leaves HTTP altogether. Reading the
        // server's port in its own handler works because that runs only when a request comes in.
        const std::string target = path.starts_with("/host")     ? fmt::format("http://127.0.0.1:{}/", server.Port())
                                   : path.starts_with("/scheme") ? fmt::format("https://localhost:{}/", server.Port())
                                   : path.starts_with("/file")   ? "file:///etc/passwd"
                                                                 : other.Url("/");
        // The digits in the path are the status to send, so /port307 answers with 307.
        response.set_redirect(target, std::stoi(request.path.substr(request.path.find_first_of("0123456789"))));
    });
    const HttpHeaders token{{"Authorization", "secret"}};
    for (const char* path :
         {"/port301", "/port302", "/port303", "/port307", "/port308", "/host307", "/scheme307", "/file302"}) {
        for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post, HttpMethod::Patch}) {
            const HttpResponse response = Fetch({server.Url(path), method, token, R"({"identifier":"guest"})"});
            EXPECT_EQ(response.statusCode, 0) << path;
            EXPECT_THAT(response.error, HasSubstr("another server")) << path;
        }
    }
    // Counting connections is stricter than counting requests: the client has to refuse before it
    // even connects.
    EXPECT_EQ(other.Connections(), 0);

    // Downloads carry none of the caller's headers or body here, and the other server sees a bare
    // GET.
    const Download download(server.Url("/port302"));
    ASSERT_TRUE(Eventually([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Bytes(), "GET|||");
}

TEST_F(HttpTest, ASilentServerTimesOutAndCanBeAbandoned) {
    std::promise<void> release;
    std::atomic<bool> asked = false;
    // The future is shared because two requests wait on it: the abandoned one and the one that
    // times out.
    const LoopbackServer server([&, released = release.get_future().share()](const Request&, Response&) {
        asked = true;
        released.wait();
    });
    {
        // Waiting until the handler has been entered makes sure that the transfer is dropped in
        // the middle of a request. Leaving the block then must not wait for the reply.
        const HttpTransfer open = Engine::Get<HttpClient>().Send({.url = server.Url("/")});
        EXPECT_TRUE(Eventually([&] { return asked.load(); }));
        EXPECT_FALSE(open.IsDone());
    }
    const HttpResponse response = Fetch({.url = server.Url("/"), .requestTimeout = 50ms});
    // Needed before the server is destroyed, since its handlers wait without a limit of their own.
    release.set_value();
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_THAT(response.error, HasSubstr("timed out"));
}

TEST_F(HttpTest, GoesThroughTheProxy) {
    const LoopbackServer proxy([](const Request& request, Response& response) { response.body = request.target; });
    Engine::Get<HttpClient>().SetProxy(proxy.Url());
    // Names under .invalid never resolve, so an answer can only come from the proxy, which is sent
    // the full address instead of just the path.
    EXPECT_EQ(Fetch({.url = "http://gateway.invalid/player"}).body, "http://gateway.invalid/player");
}

class TlsTest : public HttpTest {
protected:
    // Only the root goes into the trusted file; the stranger is left out. The certificates are
    // members and therefore exist before this body runs.
    TlsTest() {
        Files::Write(dataFolder.Path() / "roots.pem", root.Pem());
        Engine::Get<HttpClient>().SetTrustedRoots(dataFolder.Path() / "roots.pem");
    }

    const TestCertificate root = TestCertificate::Authority("Root");
    const TestCertificate stranger = TestCertificate::Authority("Stranger");
    const TestCertificate leaf = root.Issue("localhost");
};

TEST_F(TlsTest, TheCheckSeesOnlyTheValidatedChain) {
    // The server sends an unrelated certificate along with its own. The check must see the leaf
    // and the root that vouches for it, but not the extra one.
    const LoopbackServer server(Echo, {leaf, stranger});
    std::vector<std::string> keys;
    const auto check = [&](const std::string& host, const std::vector<Certificate>& chain) {
        EXPECT_EQ(host, "localhost");
        EXPECT_THAT(chain.front().subjectValues, ElementsAre("localhost"));
        EXPECT_THAT(chain.front().dnsNames, ElementsAre("localhost"));
        EXPECT_EQ(std::chrono::round<std::chrono::hours>(chain.front().notAfter - std::chrono::system_clock::now()),
                  24h);
        // Appending, not assigning, means that a second call of the check would show as surplus
        // keys.
        std::ranges::transform(chain, std::back_inserter(keys), &Certificate::publicKeyInfo);
        return true;
    };
    EXPECT_EQ(Fetch({.url = server.Url("/"), .checkCertificates = check}).statusCode, 200);
    EXPECT_THAT(keys, ElementsAre(leaf.PublicKeyInfo(), root.PublicKeyInfo()));
}

TEST_F(TlsTest, NoRequestReachesARefusedServer) {
    std::atomic<int> requests = 0;
    const auto count = [&](const Request&, Response&) { ++requests; };
    const auto status = [](const LoopbackServer& server, bool verdict) {
        return Fetch({.url = server.Url("/"), .checkCertificates = [=](auto&&...) { return verdict; }}).statusCode;
    };
    const LoopbackServer trusted(count, {leaf});
    // This must succeed first, so that the next request could find an open connection to the same
    // server and still has to be refused.
    ASSERT_EQ(status(trusted, true), 200);
    EXPECT_EQ(status(trusted, false), 0) << "an earlier connection was reused";
    // From here on the check says yes, so each refusal comes from the client's own rules; the
    // check can't overrule them.
    EXPECT_EQ(status(LoopbackServer(count, {stranger.Issue("localhost")}), true), 0) << "untrusted root";
    EXPECT_EQ(status(LoopbackServer(count, {root.Issue("elsewhere.invalid")}), true), 0) << "wrong host";
    const LoopbackServer plain(count);
    EXPECT_EQ(status(LoopbackServer(RedirectTo(plain.Url("/")), {leaf}), true), 0) << "redirect out of TLS";
    // The trusted servers, the refused ones and the plain target share one counter, so 1 means
    // that only the first request arrived anywhere.
    EXPECT_EQ(requests, 1);
}

TEST_F(TlsTest, ARedirectStaysOnTheServerWhoseCertificatePassed) {
    // It has the same certificate, which would pass here too, so the refusal below rests on the
    // differing port alone.
    const LoopbackServer other(Echo, {leaf});
    const LoopbackServer server(
        [&](const Request& request, Response& response) {
            // The 307 keeps method and body, which is why the echo after /here still shows the
            // whole POST.
            request.path == "/echo" ? Echo(request, response)
                                    : response.set_redirect(request.path == "/away" ? other.Url("/") : "/echo", 307);
        },
        {leaf});
    const auto send = [&](const std::string& path) {
        return Fetch({.url = server.Url(path),
                      .method = HttpMethod::Post,
                      .body = R"({"identifier":"guest"})",
                      .checkCertificates = [](auto&&...) { return true; }});
    };
    EXPECT_EQ(send("/here").body, R"(POST|{"identifier":"guest"}||)");
    EXPECT_EQ(send("/away").statusCode, 0);
    EXPECT_EQ(other.Connections(), 0);
}

TEST_F(HttpTest, DownloadsFilesAndAddressesAndDescribesFailures) {
    // The percent sign and the spaces are put into the address unescaped, so a file path must be
    // taken literally.
    const std::string file = dataFolder.Path() / "100% a b.txt";
    Files::Write(file, "local");
    const LoopbackServer server([](const Request& request, Response& response) {
        response.status = request.path == "/there" ? 200 : 404;
        response.body = "remote";
    });
    const struct {
        std::string url, bytes, error;
    } cases[] = {
        {"file://" + file, "local", ""},      {"file:///missing", "", "Couldn't open file /missing"},
        {server.Url("/there"), "remote", ""}, {server.Url("/gone"), "remote", "404 Not Found"},
        {"nonsense", "", "Malformed URL"},
    };
    // A 404 gives both an error and the body that came with it, so callers can't take the presence
    // of bytes for success.
    for (const auto& [url, bytes, error] : cases) {
        const Download download(url);
        ASSERT_TRUE(Eventually([&] { return download.IsDone(); })) << url;
        EXPECT_EQ(download.Bytes(), bytes);
        EXPECT_EQ(download.BytesDownloaded(), bytes.size());
        EXPECT_EQ(download.Error(), error);
    }
}

TEST_F(HttpTest, ADownloadReportsItsProgress) {
    std::promise<void> release;
    const LoopbackServer server([released = release.get_future().share()](const Request&, Response& response) {
        // Sends four bytes singly and stops before the second. Progress then rests at exactly 1/4
        // for as long as the polling needs, and goes on to 1 after the release.
        response.set_content_provider(4, "application/octet-stream", [=](std::size_t offset, auto, auto& sink) {
            if (offset == 1) {
                released.wait();
            }
            return sink.write("x", 1);
        });
    });
    const Download download(server.Url("/"));
    EXPECT_TRUE(Eventually([&] { return download.Progress() == 0.25F; }));
    release.set_value();
    EXPECT_TRUE(Eventually([&] { return download.Progress() == 1; }));
}

TEST_F(HttpTest, ADownloadEndsAtItsTimeLimitHoweverSlowlyItsBytesComeAndAtItsMostBytes) {
    // A byte a tenth of a second never stalls, so only the limit on the whole ends it.
    std::atomic<bool> stop = false;
    const LoopbackServer dripping([&](const Request&, Response& response) {
        // At ten bytes a second the whole would take about 100 seconds, far beyond both the limit
        // of 1 second and the 5 seconds allowed below.
        response.set_content_provider(1000, "application/octet-stream", [&](std::size_t, auto, auto& sink) {
            std::this_thread::sleep_for(100ms);
            return !stop && sink.write("x", 1);
        });
    });
    // Set before the download is constructed, so that the limit is in place when it starts.
    Engine::Get<DownloadTimeLimit>().value = 1s;
    const auto start = std::chrono::steady_clock::now();
    {
        const Download download(dripping.Url("/"));
        ASSERT_TRUE(Eventually([&] { return download.IsDone(); }));
        EXPECT_NE(download.Error(), "");
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
    // Makes the content provider return false at its next turn, so the server needn't send out the
    // rest.
    stop = true;

    const std::string file = dataFolder.Path() / "large";
    Files::Write(file, std::string(1 << 20, 'x'));
    const LoopbackServer large([&](const Request&, Response& response) { response.body = std::string(1 << 20, 'x'); });
    for (const std::string& url : {large.Url("/"), "file://" + file}) {
        const Download download(url, {}, 4);
        ASSERT_TRUE(Eventually([&] { return download.IsDone(); })) << url;
        EXPECT_NE(download.Error(), "") << url;
        // Data arrives in pieces, so a little more than the 4 permitted bytes may be counted.
        // Staying within 64 KiB of a 1 MiB body still shows that the download was cut off early.
        EXPECT_LE(download.BytesDownloaded(), std::size_t{1} << 16) << url;
    }
}

TEST(NetworkTest, LooksUpAndPingsTheLoopbackHost) {
    const LoopbackServer server(Echo);
    const NameLookup lookup("localhost");
    ASSERT_TRUE(Eventually([&] { return lookup.IsDone(); }));
    EXPECT_THAT(lookup.Addresses(), testing::Contains("127.0.0.1"));

    Ping ping("127.0.0.1", server.Port());
    EXPECT_TRUE(Eventually([&] { return ping.IsDone(); }));
    EXPECT_FALSE(Ping("not an address").IsDone());
    // A name that merely begins with 127 can belong to any host, so comparing the prefix isn't
    // enough.
    EXPECT_FALSE(IsLoopbackHost("127.example.com"));
}

TEST(UrlTest, SplitsAndEscapes) {
    // The brackets around the IPv6 address and the question mark are dropped, and the missing port
    // is filled in from the scheme as 443.
    const Url url = Url::Parse("https://[::1]/a/b?c=d").value();
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.path, url.query),
              std::make_tuple("https", "::1", 443, "/a/b", "c=d"));
    EXPECT_EQ(Url::Parse("game://store").value().host, "store");
    // Escaping works on UTF-8 bytes, so é becomes two escapes, while the tilde is unreserved and
    // stays.
    EXPECT_EQ(Url::Escape("a b&é~"), "a%20b%26%C3%A9~");
}

}  // namespace
}  // namespace tarnwick

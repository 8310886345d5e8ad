/*
 * Tests the backend client in parts: how a request is built, how answers and failures end a task,
 * when a server's certificate is accepted, and how mock services are found and keep their data.
 * The request tests look at the built request without sending it, while the outcome test sends
 * real ones to a FakeGateway. Tasks are driven by Finish, which steps frames until they end. Where
 * a refusal also logs a problem, the test names its text with ExpectProblem right after the step
 * that caused it.
 */
#include <clocale>
#include <thread>

#include "backend/client/backend.h"
#include "backend/client/mock_service_base.h"
#include "backend/client/pinned_certificate_verifyer.h"
#include "backend/client/service_context.h"
#include "backend/fake_gateway.h"
#include "config/build_info.h"
#include "core/serialization/serializer.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/fields.h"
#include "profile/player_messages.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Serves both as request data and as the type of an answer. Describe covers Page alone, while Term
// travels in the address, under two names.
struct Search {
    Json Term;
    int Page = 0;

    void Describe(Fields& fields) { fields.Add("page", Page); }
    std::vector<RequestPropertyAttribute> RequestProperties() const { return {{"a term", Term}, {"b", Term}}; }
};

class ClientTest : public EngineTest {
protected:
    /// Steps frames, since an answer is decoded off the frame thread.
    void Finish(AnyTaskEnumerator task) {
        // Advance returns true as long as the task runs. The sleep gives the decoding thread time,
        // and the step runs the frame that the task goes on in. There is no time limit, so a task
        // that never ends hangs the test.
        while (task.Advance()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    Backend backend{.BaseUrl = "https://gateway"};
};

TEST_F(ClientTest, BuildsTheAddress) {
    const auto url = [&](const char* route, const std::optional<RequestData>& data = {}) {
        return backend.CreateHttpRequest({route}, true, data).url;
    };
    // Exactly one slash stands between the base and the route, whether or not the route brings its
    // own, and an empty route adds none.
    EXPECT_EQ(url("player"), "https://gateway/player");
    EXPECT_EQ(url("/player"), "https://gateway/player");
    EXPECT_EQ(url(""), "https://gateway");
    // A null Term leaves its parameters out, and with them the question mark.
    EXPECT_EQ(url("find", Backend::Serialize(Search())), "https://gateway/find");
    // Names and values are both escaped: the space becomes %20, and the ampersand %26, as a bare
    // one would start a new parameter.
    EXPECT_EQ(url("find", Backend::Serialize(Search{"x&y"})), "https://gateway/find?a%20term=x%26y&b=x%26y");
}

TEST_F(ClientTest, SendsOnlyTheHeadersThatApply) {
    // Set before the bare request, which still has no Authorization header: having a token isn't
    // enough, the route must ask for it.
    backend.Authorization = "bearer t";
    const HttpRequest bare = backend.CreateHttpRequest({"x"}, false, {});
    EXPECT_THAT(bare.headers, IsEmpty());
    EXPECT_FALSE(bare.body);

    backend.AppPlatform = "linux";
    backend.AppVersion = "1.2";
    backend.DataVersion = "3";
    // The list below fixes the order of the headers as well as their values.
    const HttpRequest full = backend.CreateHttpRequest({.RequiresAuth = true}, true, Backend::Serialize(Search()));
    EXPECT_THAT(full.headers, ElementsAre(Pair("Content-type", "application/json"), Pair("Accept", "application/json"),
                                          Pair("Authorization", "bearer t"), Pair("X-App-Platform", "linux"),
                                          Pair("X-App-Version", "1.2"), Pair("X-Data-Version", "3")));
}

TEST_F(ClientTest, WritesTheWireForm) {
    SavePlayerProfileRequest save{
        .Profile = std::make_shared<PlayerProfile>(), .MustComplete = true, .SaveLocally = true};
    save.Profile->Properties.Currencies[CurrencyType::Xp] = 40;
    const Json sent = Json::Parse(Backend::Serialize(save).Body);

    // Two members are the profile and the items to save. MustComplete and SaveLocally are set
    // above but stay on this side.
    EXPECT_EQ(sent.Size(), 2);
    EXPECT_EQ(sent["items_to_save"].Dump(), "[]");
    EXPECT_EQ(sent["profile"].Size(), 1) << "an account id of 0 and a null are left out";
    const Json& properties = sent["profile"]["properties"];
    EXPECT_EQ(properties["c"].Dump(), R"({"Xp":40})");
    // An empty list is still written as [], unlike "cL", which is missing altogether.
    EXPECT_EQ(properties["uNI"].Dump(), "[]");
    EXPECT_FALSE(properties.Contains("cL"));

    // The answer's list is read from "itemstoRemove", in just that spelling. The lookalike key
    // beside it is ignored, so the result is 2 and not 3.
    const auto answer =
        Backend::Deserialize<SavePlayerProfileResponse>(R"({"itemstoRemove":[2],"items_to_remove":[3]})");
    EXPECT_THAT(answer.ItemsToRemove, ElementsAre(2));
}

TEST_F(ClientTest, EveryOutcomeEndsTheTask) {
    FakeGateway gateway;
    backend.BaseUrl = gateway.Url();
    // Queues the reply right before asking, and hands the task back finished, so that its data or
    // error can be read at once.
    const auto ask = [&](int status, const char* body) {
        gateway.Intercept("GET /x", Reply(status, body));
        const auto task = backend.ExecuteRequest<Search>({"x"});
        Finish(task);
        return task;
    };
    // The error holds either the JSON that the server sent or the exception raised on this side.
    const auto isException = [](const BackendError& error) { return std::holds_alternative<Error>(error.Error); };

    // A member that the type doesn't know is ignored.
    EXPECT_EQ(ask(200, R"({"page": 3, "other": 1})").Data().Page, 3);
    // An empty success is an error for a request that expects data, and it keeps the status 204.
    EXPECT_EQ(ask(204, "").Error().StatusCode, 204);
    EXPECT_EQ(
        ask(404, R"({"why":1})").Error().ToString(),
        "[BackendError: Route=" + gateway.Url() + R"(/x, StatusCode=404, StatusMessage=Not Found, Error={"why":1}])");
    // A failure with an empty body carries a null JSON. One with a body that isn't JSON, as on the
    // next line, carries the exception instead.
    EXPECT_TRUE(std::get<Json>(ask(500, "").Error().Error).IsNull());
    EXPECT_TRUE(isException(ask(500, "<html>").Error()));
    // A status of 200 doesn't help if a member has the wrong type: the list can't become an int.
    EXPECT_TRUE(isException(ask(200, R"({"page": []})").Error()));

    // This request names no answer type, so the unreadable body doesn't matter and the status
    // decides.
    gateway.Intercept("GET /x", Reply(200, "<html>"));
    const auto unread = backend.ExecuteRequest({"x"});
    Finish(unread);
    EXPECT_TRUE(unread.HasSucceeded());
}

TEST_F(ClientTest, AWildcardStandsForOneLabel) {
    // One matching entry is enough, and an entry that is no host name does no harm to the others.
    // Letter case is ignored on both sides.
    const std::vector<std::string> subject{"Harbour Ltd", "*.Example.org", "other.net"};
    for (const char* host : {"api.example.org", "A-1.EXAMPLE.ORG", "OTHER.net"}) {
        EXPECT_TRUE(PinnedCertificateVerifyer::IsSubjectValid(host, subject)) << host;
    }
    // The wildcard needs exactly one label that isn't empty: the first host has none, the second
    // an empty one, the third two. The match must reach the host's end, which
    // "api.example.org.evil" fails, and "otherxnet" shows that a dot stands for itself.
    for (const char* host :
         {"example.org", ".example.org", "a.b.example.org", "api.example.org.evil", "otherxnet", ""}) {
        EXPECT_FALSE(PinnedCertificateVerifyer::IsSubjectValid(host, subject)) << host;
    }
}

TEST_F(ClientTest, AHostNamedOnlyAmongTheDnsNamesIsAccepted) {
    // Rounding up to the next day and adding one puts the expiry 24 to 48 hours ahead, so it can't
    // pass during the test, even near midnight.
    const auto tomorrow = std::chrono::ceil<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::days(1);
    // The host names stand in the last list; neither subject entry matches a host tried here.
    const Certificate certificate{{"Harbour Ltd", "Gateway"}, "key", tomorrow, {"other.net", "*.Example.org"}};
    for (const char* host : {"api.example.org", "OTHER.NET"}) {
        EXPECT_TRUE(PinnedCertificateVerifyer({}, true).IsValid(host, {certificate})) << host;
    }
    for (const char* host : {"a.b.example.org", "example.org", "gateway.net"}) {
        EXPECT_FALSE(PinnedCertificateVerifyer({}, false).IsValid(host, {certificate})) << host;
        ExpectProblem("does not match the target host");
    }
}

TEST_F(ClientTest, AnAddressIsNamedOnlyByAnAddressEntryOfTheSameBytes) {
    const auto tomorrow = std::chrono::ceil<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::days(1);
    // The length is given because the bytes contain zeros: without it the string would end after
    // the first byte.
    const std::string loopback("\x7f\x00\x00\x01", 4);
    // The sixteen bytes of ::1, fifteen zeros and a one.
    const std::string loopbackSix = std::string(15, '\0') + '\x01';
    const auto certificate = [&](std::vector<std::string> subject, std::vector<std::string> dnsNames,
                                 std::vector<std::string> addresses) {
        return Certificate{std::move(subject), "key", tomorrow, std::move(dnsNames), std::move(addresses)};
    };
    const struct {
        const char* host;
        Certificate certificate;
        bool accepted;
    } cases[] = {
        {"127.0.0.1", certificate({"Gateway"}, {}, {loopback}), true},
        {"127.0.0.1", certificate({"Gateway"}, {"localhost"}, {loopbackSix, loopback}), true},
        {"::1", certificate({"Gateway"}, {}, {loopback, loopbackSix}), true},
        {"0:0:0:0:0:0:0:1", certificate({"Gateway"}, {}, {loopbackSix}), true},
        {"localhost", certificate({"Gateway"}, {"localhost"}, {loopback}), true},
        // A name never stands for an address, nor an address for a name.
        {"localhost", certificate({"Gateway"}, {}, {loopback}), false},
        {"127.0.0.1", certificate({"127.0.0.1"}, {"127.0.0.1", "*.0.0.1"}, {}), false},
        {"127.0.0.2", certificate({"Gateway"}, {}, {loopback}), false},
        {"::1", certificate({"Gateway"}, {}, {loopback}), false},
        {"127.0.0.1", certificate({"Gateway"}, {}, {std::string("\x7f\x00\x00", 3)}), false},
    };
    for (const auto& [host, server, accepted] : cases) {
        EXPECT_EQ(PinnedCertificateVerifyer({}, true).IsValid(host, {server}), accepted) << host;
        // A problem is logged for the refused rows alone.
        if (!accepted) {
            ExpectProblem("does not match the target host");
        }
    }
}

TEST_F(ClientTest, HostLettersCompareAlikeInATurkishLocale) {
    // With a null locale the call only asks for the current one. Its answer is copied, since a
    // later call may overwrite the buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale unchanged, so there is nothing to restore before skipping.
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
        GTEST_SKIP() << "No Turkish locale is installed";
    }
    const bool matches = PinnedCertificateVerifyer::IsSubjectValid("ILLUSTRATION.example", {"illustration.example"}) &&
                         PinnedCertificateVerifyer::IsSubjectValid("illustration.example", {"ILLUSTRATION.EXAMPLE"});
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_TRUE(matches);
}

TEST_F(ClientTest, JudgesTheWholeChain) {
    const auto tomorrow = std::chrono::ceil<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::days(1);
    // The first certificate names the host and is in date. The second has the key "abc", another
    // name and an empty date, so it fails on its own.
    const std::vector<Certificate> chain{{{"host"}, "leaf", tomorrow}, {{"Expired"}, "abc", {}}};
    const std::string pinOfAbc = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";

    // Without pins and with the flag off, the good first certificate carries the chain.
    EXPECT_TRUE(PinnedCertificateVerifyer({}, false).IsValid("host", chain));
    // One match among the pins is enough, and it may be the key of a certificate other than the
    // one that names the host.
    EXPECT_TRUE(PinnedCertificateVerifyer({"00", pinOfAbc}, false).IsValid("host", chain));
    EXPECT_TRUE(PinnedCertificateVerifyer({}, true).IsValid("host", {chain.front()}));

    // With the flag on, the second certificate spoils the chain although its key is pinned. The
    // first one alone has just passed with the same flag.
    EXPECT_FALSE(PinnedCertificateVerifyer({pinOfAbc}, true).IsValid("host", chain));
    ExpectProblem("does not match the target host");
    // The chain does hold a certificate of this name, but the one with the empty date, and the
    // refusal is worded as a host that doesn't match.
    EXPECT_FALSE(PinnedCertificateVerifyer({}, false).IsValid("Expired", chain));
    ExpectProblem("does not match the target host");
    // Here the host matches and no pin does, which gives a message of its own.
    EXPECT_FALSE(PinnedCertificateVerifyer({"00"}, false).IsValid("host", chain));
    ExpectProblem("Cannot validate backend certificate");
    EXPECT_FALSE(PinnedCertificateVerifyer({}, false).IsValid("host", {}));
    ExpectProblem("No backend certificate to validate.");
}

struct MockNotes : MockServiceBase {
    // The name becomes the beginning of the keys under which the mock stores its data.
    MockNotes() : MockServiceBase("MockNotes") {}
};

struct NotesContext : ServiceContextBase {
    Services EnumerateServices() const override { return {}; }
    Services EnumerateMockServices() const override {
        // Makes a new mock at each call, so a test can tell by the pointer whether the list was
        // built again.
        return {{TypeId::Of<MockNotes>(), std::make_shared<MockNotes>()}};
    }
};

TEST_F(ClientTest, TheRegistrySwitchesToMocks) {
    NotesContext context;
    context.Initialize(nullptr);
    // The list of real services is empty, so the lookup finds nothing until the mocks are switched
    // on.
    EXPECT_FALSE(context.GetService<MockNotes>());
    ExpectProblem("Failed to locate service MockNotes");

    context.SetMockServices(true);
    const auto notes = context.GetService<MockNotes>();
    ASSERT_TRUE(notes);
    // Switching on what is already on must keep the same mock, or data held in it would be lost.
    context.SetMockServices(true);
    EXPECT_EQ(context.GetService<MockNotes>(), notes);
}

TEST_F(ClientTest, AMockKeepsItsDataInThePreferences) {
    const auto& preferences = Engine::Get<Preferences>();
    MockNotes notes;
    notes.SaveDataToPlayerPrefs("a", 1);
    notes.SaveDataToPlayerPrefs("b", 2);
    notes.SaveDataToPlayerPrefs("a", 3);
    // Saving "a" again replaces its value but leaves its key in the list once, at its first place.
    EXPECT_EQ(preferences.GetString("MockNotes_MockData_Keys"), "MockNotes_MockData_Data_a;MockNotes_MockData_Data_b");
    EXPECT_EQ(notes.GetDataFromPlayerPrefs<int>("a"), 3);

    // The stored 3 can't be read as a Search. That read also drops the entry, which is why asking
    // for the int again two lines on finds nothing.
    EXPECT_FALSE(notes.GetDataFromPlayerPrefs<Search>("a"));
    ExpectProblem("unparsable content for PlayerPrefs key MockNotes_MockData_Data_a");
    EXPECT_FALSE(notes.GetDataFromPlayerPrefs<int>("a"));

    // A new mock clears what the other one saved: the data belongs to the name they share, not to
    // the object.
    MockNotes().ClearDataFromPlayerPrefs();
    EXPECT_FALSE(notes.GetDataFromPlayerPrefs<int>("b"));
    EXPECT_FALSE(preferences.HasKey(notes.MasterKey()));
}

TEST_F(ClientTest, AMockReadsDataAssets) {
    // The settings and the JSON adapter are in place before the first load, which depends on them.
    BuildInfo::UpdateData(R"({"client.vendric.data.default.ConfiguredItemStorageIdOrderList": ["persistent"],
                              "client.vendric.data.build.default.PackageCompressionType": "none"})");
    Serializer::SetJsonSerializationAdapter(std::make_shared<TypedJsonAdapter>());
    std::filesystem::create_directory(dataFolder.Path() / "data");
    // The key "primes" stands for the file of that name in the data folder.
    Files::Write(dataFolder.Path() / "data/primes", "[2, 3]");
    const auto load = [&](const char* key) {
        const auto task = MockServiceBase::GetStaticData<std::vector<int>>(key);
        Finish(task);
        return task;
    };
    EXPECT_THAT(load("primes").Data(), ElementsAre(2, 3));
    // No HTTP took place, so the status is 0 and its message empty; the cause is in the error
    // itself.
    EXPECT_THAT(load("absent").Error().ToString(),
                testing::HasSubstr("Route=absent, StatusCode=0, StatusMessage=, Error=[Error"));
    ExpectProblem("assetId=[absent]");
}

}  // namespace
}  // namespace tarnwick

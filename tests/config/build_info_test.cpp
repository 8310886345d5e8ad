/*
 * Tests how the settings are read, merged and checked, and what is derived from them: service
 * addresses, the need for an update, game variants and the version label. The values are shared
 * static state: a test changes them by UpdateData or by writing the user's file, and RestartEngine
 * makes that file be read anew. Bad input shows in two ways: the getters log a problem and fall
 * back, while CheckUsersFile throws the same reason. The refresh tests fetch settings from a
 * server on the local machine, and the last test digests streams.
 */
#include "config/build_info.h"

#include <future>
#include <thread>

#include "config/build/build_tooling.h"
#include "config/build/configuration_refresh.h"
#include "config/build/security_utility.h"
#include "config/build/ui_version.h"
#include "di/command_binder.h"
#include "engine/engine_types.h"
#include "engine/platform/files.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/text.h"
#include "frame/services/service_runner.h"
#include "loopback/loopback_server.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace BuildInfo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BuildInfoTest : public EngineTest {
protected:
    // The common prefix is added here, so "app.VersionId" sets "client.vendric.app.VersionId". The
    // new value is merged and leaves the other keys alone.
    static void Set(const std::string& key, const Json& value) {
        UpdateData(Json::Object{{"client.vendric." + key, value}});
    }

    // Makes one connection named "default" for the item and gives the item a version, which file
    // addresses may contain. The port is a text because an empty one is allowed and leaves the
    // port out of the address.
    static void ServeFilesAt(const std::string& item, const std::string& port) {
        const std::string prefix = "service.wendrix-tessel-pull." + item + ".connect.";
        UpdateData(Json::Object{{prefix + "IdList", Json::Array{"default"}},
                                {prefix + "default.Protocol", "http"},
                                {prefix + "default.HostId", "localhost"},
                                {prefix + "default.HostPort", port},
                                {prefix + "default.RootPath", "/files"}});
        Set(item + ".VersionId", "2.1.0");
    }

    // Runs the refresh to its end on this thread. Advance returns true while there is more to do,
    // and yielding lets the threads that carry the request go on; the last status is the result.
    static ITaskEnumeratorStatus Refresh() {
        auto refresh = RefreshConfiguration();
        while (refresh.Advance()) {
            std::this_thread::yield();
        }
        return refresh.Current();
    }
};

TEST_F(BuildInfoTest, AFileReplacesTheDefaultsUnlessItIsNoObject) {
    // An empty text, a broken one and valid JSON that is a list are treated alike: the built-in
    // defaults stay.
    for (const char* unusable : {"", "not json", "[1]"}) {
        Load(unusable);
        EXPECT_EQ(AppId(), "noid");
        EXPECT_TRUE(AppBuildIsDebug());
        EXPECT_THROW(AppStoreId(), std::runtime_error);
    }
    Load(R"({"client.vendric.app.Name": null})");
    // A usable object replaces the defaults as a whole, so the id that was "noid" above is now
    // missing. The null name counts as not found too, but is logged besides.
    EXPECT_THAT(AppId, ThrowsMessage<std::runtime_error>(HasSubstr("[client.vendric.app.Id] was not found")));
    EXPECT_THAT(AppName, ThrowsMessage<std::runtime_error>(HasSubstr("[client.vendric.app.Name] was not found")));
    ExpectProblem("[client.vendric.app.Name] holds null");
}

TEST_F(BuildInfoTest, TheUsersFileIsMergedOverTheShippedOne) {
    // Nothing has read the settings yet in this test, so the first getter picks the file up
    // without a restart.
    Files::Write(dataFolder.Path() / "BuildInfo.json", R"({"client.vendric.app.BackendCommunicationEnabled": true})");
    EXPECT_TRUE(BackendCommunicationEnabled());
    // The user's file does not hold this value, so its 32 characters show that the shipped
    // settings remain beneath the merged ones.
    EXPECT_EQ(KeyChainCipherKeyText().size(), 32U);

    Files::Write(dataFolder.Path() / "BuildInfo.json", "oops");
    // The settings have already been read once, so the changed file takes effect only after a
    // restart.
    RestartEngine();
    EXPECT_FALSE(BackendCommunicationEnabled());
    ExpectProblem("BuildInfo.json");
    EXPECT_EQ(AppFullLabel(), "Tarnwick-1.0.0+.1.main.unknown.LOCAL");
}

TEST_F(BuildInfoTest, TheUsersFileMayStartWithTheMarkOfUtf8ButIsOtherwiseReadAsStrictJson) {
    const std::string backendOn = R"({"client.vendric.app.BackendCommunicationEnabled": true})";
    // The three bytes EF BB BF are the UTF-8 byte order mark, which some editors put at the start
    // of a file.
    Files::Write(dataFolder.Path() / "BuildInfo.json", "\xEF\xBB\xBF" + backendOn);
    EXPECT_TRUE(BackendCommunicationEnabled());
    EXPECT_NO_THROW(CheckUsersFile());

    // UTF-16 is told by its first two bytes. A file with just the UTF-8 mark and white space
    // counts as empty, and the 100,000 nested lists must end in an error rather than exhaust the
    // stack.
    const std::pair<std::string, const char*> unreadable[] = {
        {"\xFF\xFE{\0}\0", "UTF-16"},
        {"\xFE\xFF\0{\0}", "UTF-16"},
        {"", "it is empty"},
        {"\xEF\xBB\xBF \n", "it is empty"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "nested too deeply"},
        {backendOn + R"( {"client.vendric.app.Name": "Other"})", "there is text after the closing brace"},
        {backendOn + " and more", "there is text after the closing brace"},
        {R"(["client.vendric.app.BackendCommunicationEnabled"])", "it holds a list"},
    };
    for (const auto& [text, why] : unreadable) {
        SCOPED_TRACE(why);
        Files::Write(dataFolder.Path() / "BuildInfo.json", text);
        RestartEngine();
        // With an unreadable file the shipped value applies, even where the text begins with a
        // valid object that would turn the setting on.
        EXPECT_FALSE(BackendCommunicationEnabled());
        const std::string problem = (dataFolder.Path() / "BuildInfo.json").string() + " cannot be read: ";
        EXPECT_THAT(CheckUsersFile,
                    ThrowsMessage<std::runtime_error>(testing::AllOf(testing::StartsWith(problem), HasSubstr(why))));
        ExpectProblem(problem);
    }
}

TEST_F(BuildInfoTest, TheCommasThatEarlierVersionsTookAsOptionalAreMendedWithAWarning) {
    const std::filesystem::path file = dataFolder.Path() / "BuildInfo.json";
    // Lines and columns count from 1. A superfluous comma is reported where it stands, and a
    // missing one just after the value before it: the second line of the second file is 36
    // characters long, so the comma is missing at column 37.
    const std::pair<const char*, std::vector<std::string>> files[] = {
        {"{\n"
         R"("client.vendric.app.Name": "Harbour",)"
         "\n"
         R"("client.vendric.app.BackendCommunicationEnabled": true,)"
         "\n}",
         {"a comma before the closing brace at line 3, column 55 is read as if it were not there"}},
        {"{\n"
         R"("client.vendric.app.Name": "Harbour")"
         "\n"
         R"("client.vendric.app.BackendCommunicationEnabled": true)"
         "\n}",
         {"a comma is missing at line 2, column 37, and is read as if it were there"}},
        {R"({"client.vendric.app.Name": "Harbour", "client.vendric.app.BackendCommunicationEnabled": true,)"
         "\n"
         R"("service.quillory-game-gateway.app.data.default.CertificatePinningInfo": [)"
         "\n"
         R"("aa" "bb",)"
         "\n]}",
         {"a comma is missing at line 3, column 5, and is read as if it were there",
          "a comma before the closing bracket at line 3, column 10 is read as if it were not there"}},
    };
    for (const auto& [text, warnings] : files) {
        SCOPED_TRACE(text);
        Files::Write(file, text);
        RestartEngine();
        EXPECT_EQ(AppName(), "Harbour");
        EXPECT_TRUE(BackendCommunicationEnabled());
        EXPECT_NO_THROW(CheckUsersFile());
        std::vector<testing::Matcher<std::string>> lines;
        for (const std::string& warning : warnings) {
            // The log may put something before the message, so only its end is compared, from the
            // file's path on. The warnings must come in the order of their places in the file.
            lines.push_back(testing::EndsWith(file.string() + ": " + warning));
        }
        EXPECT_THAT(log.TakeProblems(), testing::ElementsAreArray(lines));
    }
    // The last file of the loop is still loaded. The two texts without a comma between them have
    // become two entries, not one.
    EXPECT_THAT(QuilloryGameGatewayCertificatePinningInfo(), ElementsAre("aa", "bb"));

    // A file without commas is told of in a few lines, not one for each setting.
    std::string withoutCommas = "{";
    for (int key = 0; key < 25; ++key) {
        withoutCommas += fmt::format(R"("client.vendric.extra.{}": {} )", key, key);
    }
    Files::Write(file, withoutCommas + "}");
    RestartEngine();
    EXPECT_EQ(GetInt("client.vendric.extra.24"), 24);
    const std::vector<std::string> lines = log.TakeProblems();
    // 25 settings in a row lack 24 commas. The first 20 are reported one by one and the other 4 in
    // a single closing line, which makes 21.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_THAT(lines.back(), testing::EndsWith(": 4 more commas are mended in the same way"));
}

TEST_F(BuildInfoTest, WhatStaysRefusedIsSaidInWordsWithItsLineAndColumn) {
    const std::filesystem::path file = dataFolder.Path() / "BuildInfo.json";
    // Texts with a NUL are joined from std::string parts, because a plain literal converts only up
    // to its first NUL. Columns count characters and not bytes: the "ë" takes two bytes in UTF-8,
    // yet the second comma after it is at column 11.
    const std::pair<std::string, const char*> refused[] = {
        {R"({"client.vendric.app.Name": "Harbour"}  {"x": 1})",
         "there is text after the closing brace at line 1, column 41"},
        {std::string(R"({"client.vendric.app.Name": "Harbour"})") + '\0' +
             R"({"client.vendric.app.BackendCommunicationEnabled": true})",
         "there is a NUL byte at line 1, column 39, and what follows it would be left out"},
        {std::string(R"({"client.vendric.app.Name": "Har)") + '\0' + R"(bour"})",
         "there is a NUL byte at line 1, column 33, and what follows it would be left out"},
        {R"({"Zoë": 1,, "b": 2})", "there are two commas in a row at line 1, column 11"},
        {R"({, "b": 2})", "there is a comma where a key belongs at line 1, column 2"},
        {R"([, 2])", "there is a comma where a value belongs at line 1, column 2"},
        {"{\n\"a\" 1}", "a colon is missing after the key at line 2, column 5"},
        {R"({a: 1})", "a key must be a text in double quotes at line 1, column 2"},
        {R"({"a": })", "a value is missing at line 1, column 7"},
        {R"({"a": 1 2})", "a comma or the closing brace is missing at line 1, column 9"},
        {R"({"a": [1 :]})", "a comma or the closing bracket is missing at line 1, column 10"},
        {"{\"a\": [1,\n2", "the list that opens at line 1, column 7 is not closed: its closing bracket is missing"},
        {"{\"a\": 1", "the object that opens at line 1, column 1 is not closed: its closing brace is missing"},
        {"{\"a\": \"b}", "the text that opens at line 1, column 7 is not closed: its closing double quote is missing"},
        {"{\"a\": \"b\n\"}", "a text runs on past the end of its line at line 1, column 9"},
        {R"({"a": "\q"})", R"(a backslash in a text must be followed by one of " \ / b f n r t u at line 1, column 8)"},
        {R"({"a": "\u12"})", R"(a \u in a text must be followed by four hexadecimal digits at line 1, column 8)"},
        {R"({"a": yes})",
         "a word that is no number, true, false or null must be a text in double quotes at line 1, "
         "column 7"},
        {R"({"a": 01})", "a number is written wrongly at line 1, column 7"},
        {R"({"a": -.5})", "a number is written wrongly at line 1, column 7"},
        {R"({"a": 1e})", "a number is written wrongly at line 1, column 7"},
        // Some hundred bytes each once read: a file of 32 MB so written took the game to 3 GB. The object and its
        // list count among the values.
        {[] {
             // Seven characters come before the numbers and each takes two. The object and the
             // list leave room for 599,998 numbers, so the first one too many starts at 7 + 2 *
             // 599,998 + 1 = 1,200,004.
             std::string text = R"({"a": [)";
             for (int number = 0; number < 600'000; ++number) {
                 text += "1 ";
             }
             return text + "]}";
         }(),
         "it holds more than 600000 values at line 1, column 1200004"},
    };
    for (const auto& [text, why] : refused) {
        SCOPED_TRACE(why);
        Files::Write(file, text);
        RestartEngine();
        // The whole message is compared, path included, so a change of wording or of a position
        // shows up here.
        EXPECT_THAT(CheckUsersFile, ThrowsMessage<std::runtime_error>(
                                        testing::StrEq(file.string() + " cannot be read: " + std::string(why))));
        ExpectProblem(" cannot be read: ");
    }
    // JSON's own numbers and escapes pass.
    Files::Write(file, R"({"client.vendric.app.Name": "H\u00e4rbour\n\"\\\/", "n": [-0, 1.5e-3, 20E+2, 0.25]})");
    RestartEngine();
    EXPECT_EQ(AppName(), "H\u00e4rbour\n\"\\/");
}

TEST_F(BuildInfoTest, AValueOfTheWrongKindIsLoggedOnceAndTheShippedValueOrTheDefaultTakesItsPlace) {
    const std::string gateway = "service.quillory-game-gateway.app.";
    EXPECT_EQ(SaveWithBackendDelayInMinutes(), 2);
    // A whole number written as text is accepted for a number.
    Set("app.SaveWithBackendDelayInMinutes", "5");
    EXPECT_EQ(SaveWithBackendDelayInMinutes(), 5);
    Set("app.FacebookEnabled", true);
    EXPECT_TRUE(FacebookEnabled());

    // The data folder's file as a player might garble it.
    Files::Write(dataFolder.Path() / "BuildInfo.json", R"({
        "client.vendric.app.SaveWithBackendDelayInMinutes": 2.5,
        "client.vendric.app.FacebookEnabled": "true",
        "client.vendric.app.BackendCommunicationEnabled": 1,
        "client.vendric.app.BuildId": [],
        "client.vendric.app.Name": null,
        "client.vendric.bundle.default.ConfiguredItemStorageIdOrderList": "streaming",
        "service.quillory-game-gateway.app.connect.IdList": ["default", 7],
        "service.quillory-game-gateway.app.data.default.CertificatePinningInfo": "sha256//pin",
        "service.quillory-game-gateway.app.data.default.EnableCertificateExpirationCheck": null})");
    // The restart drops the values set above, so the garbled file meets the shipped settings
    // alone.
    RestartEngine();
    // The second round reads the same values again and must add no further line to the log, which
    // is counted below.
    for (int twice = 0; twice < 2; ++twice) {
        // Cutting 2.5 down would also give 2; the problem counted below shows that the value was
        // refused instead.
        EXPECT_EQ(SaveWithBackendDelayInMinutes(), 2);
        EXPECT_FALSE(FacebookEnabled());
        EXPECT_FALSE(BackendCommunicationEnabled());
        EXPECT_EQ(AppBuildId(), 1) << "shipped";
        EXPECT_EQ(AppName(), "Tarnwick") << "shipped";
        EXPECT_THAT(ConfiguredItemStorageIdList(ConfiguredItem::bundle),
                    ElementsAre(ConfiguredItemStorageId::persistent, ConfiguredItemStorageId::streaming));
        EXPECT_THAT(ServiceConnectIdList(ServiceId::QuilloryGameGateway, ConfiguredItem::app), ElementsAre("default"));
        // A pin list that cannot be read does not turn into an empty one: it holds a single entry
        // that says so.
        EXPECT_THAT(QuilloryGameGatewayCertificatePinningInfo(), ElementsAre(HasSubstr("cannot be read")));
        EXPECT_FALSE(QuilloryGameGatewayEnableCertificateExpirationCheck());
    }
    const std::vector<std::string> problems = log.TakeProblems();
    // The closing bracket belongs to the fragment, because a log line puts the key in brackets; it
    // ties the match to the end of the key.
    for (const char* key : {"SaveWithBackendDelayInMinutes]", "FacebookEnabled]", "BackendCommunicationEnabled]",
                            "BuildId]", "app.Name]", "ConfiguredItemStorageIdOrderList]", "connect.IdList]",
                            "CertificatePinningInfo]", "EnableCertificateExpirationCheck]"}) {
        EXPECT_EQ(std::ranges::count_if(problems,
                                        [&](const std::string& line) { return line.find(key) != std::string::npos; }),
                  1)
            << key;
    }
    // Nine garbled keys give nine lines, so nothing else was logged on the way.
    EXPECT_EQ(problems.size(), 9U) << testing::PrintToString(problems);

    for (const auto& [text, expected] :
         {std::pair{"-5", 1000}, {"0", 1000}, {"soon", 10000}, {"3000", 3000}, {"15000", 10000}}) {
        UpdateData(Json::Object{{gateway + "data.default.RequestTimeoutMs", text}});
        EXPECT_EQ(QuilloryGameGatewayRequestTimeoutMs(), expected) << text;
    }
    ExpectProblem("RequestTimeoutMs is no number");
    EXPECT_THROW(QuilloryGameGatewayConnectTimeoutMs(), std::runtime_error);
}

TEST_F(BuildInfoTest, APlatformsKeyWinsButTheDefaultKeyMustExist) {
    using enum ConfiguredItemStorageId;
    // The unknown name "Remote" is left out of the result. The list lacks the streaming storage,
    // which holds the shipped bundles, so it is appended at the end and a problem is logged.
    Set("bundle.linux.ConfiguredItemStorageIdOrderList", Json::Array{"cache", "Remote", "resource"});
    EXPECT_THAT(ConfiguredItemStorageIdList(ConfiguredItem::bundle), ElementsAre(cache, resource, streaming));
    ExpectProblem("leaves out the shipped bundles");
    // Only the platform's key is set for this item. Its value would win, but the lookup still
    // throws because the default key is absent.
    Set("data.linux.ConfiguredItemStorageIdOrderList", Json::Array{"cache"});
    EXPECT_THAT([] { ConfiguredItemStorageIdList(ConfiguredItem::data); },
                ThrowsMessage<std::runtime_error>(HasSubstr("data.default")));
}

TEST_F(BuildInfoTest, AnUpdateIsNeededOnlyBelowTheMinimumVersionAndBuild) {
    // The version in use is 1.2.3 in each call, so the cases differ in the minimum and in the
    // builds.
    const auto needsUpdate = [](const char* minimum, int minimumBuild, int build) {
        Set("app.VersionId", "1.2.3");
        Set("app.BuildId", build);
        Set("app.MinimumVersionId", minimum);
        Set("app.MinimumBuildId", minimumBuild);
        return AppNeedsUpdate();
    };
    EXPECT_FALSE(needsUpdate("1.2.3", 7, 7));
    // The build number decides when the versions are equal: 6 is below 7.
    EXPECT_TRUE(needsUpdate("1.2.3", 7, 6));
    // A version above the minimum is enough, even though build 0 is far below 99.
    EXPECT_FALSE(needsUpdate("1.2.2", 99, 0));
    // The parts compare as numbers: 10 is more than 2, although "1.10.0" sorts before "1.2.3" as
    // text.
    EXPECT_TRUE(needsUpdate("1.10.0", 0, 0));
    // A minimum that is no version never asks for an update.
    EXPECT_FALSE(needsUpdate("latest", 0, 0));
    EXPECT_EQ(log.TakeProblems().size(), 2U);
}

TEST_F(BuildInfoTest, ComposesTheAddressesOfFiles) {
    // The address is composed anew at each call, so it follows the settings changed in between.
    const auto manifestUrl = [] {
        return ServiceFileBasedConnectRootManifestUrl(ServiceId::WendrixTesselPull, ConfiguredItem::data);
    };
    // With an empty port the address has no colon after the host.
    ServeFilesAt("data", "");
    Set("data.package.default.UseProvider", "ContentManager");
    Set("data.push.default.NeedsVersioning", true);
    EXPECT_EQ(manifestUrl(), "http://localhost/files/Tarnwick/LOCAL/data/Linux/2.1.0/data.manifest.json.txt");

    ServeFilesAt("data", "81");
    // The platform's provider overrules the default one set above, and the manifest loses its long
    // file ending.
    Set("data.package.linux.UseProvider", "Vendric");
    // Each switch changes one part of the path: "active" takes the place of the version, "main"
    // comes in as the branch, and "None" stands after the platform as its subtarget.
    Set("data.push.default.NeedsActiveVersion", true);
    Set("data.push.default.NeedsBranching", true);
    Set("data.push.default.NeedsPlatformTargetSubtarget", true);
    EXPECT_EQ(manifestUrl(), "http://localhost:81/files/Tarnwick/LOCAL/main/data/Linux/None/active/data");
}

TEST_F(BuildInfoTest, AGameVariantHasItsOwnIdAndScenes) {
    Set("app.game.build.default.IsEnabled", true);
    Set("app.game.build.Id", "demo");
    // The variant's settings are an object under its id, and the keys inside are full names again.
    Set("app.game.info.demo", Json::Object{{"client.vendric.app.game.info.scene.List", Json::Array{"Startup"}}});
    // The game's id is the app's id and the variant's joined by an underscore.
    EXPECT_EQ(AppGameId(), "Tarnwick_demo");
    EXPECT_THAT(GameInfo::SceneList(), ElementsAre("Startup"));
    EXPECT_FALSE(AppNeedsBundles());
}

TEST_F(BuildInfoTest, ARefreshMergesTheAnswerOrEndsWithAnError) {
    EXPECT_TRUE(Refresh().IsError()) << "no service is configured";

    // The handler reads the status on the server's thread while the test changes it, hence the
    // atomic.
    std::atomic<int> status = 200;
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.path, "/files/Tarnwick/LOCAL/configuration/Linux/ExtractedBuildInfo.json");
        EXPECT_EQ(request.get_header_value("Cache-Control"), "no-cache");
        EXPECT_EQ(request.get_param_value("p"), "638451432000000000");
        response.status = status;
        // The answer is a valid object for error statuses as well and names its status, so a
        // wrongly merged one would show in the app's id.
        response.body = R"({"client.vendric.app.Id": "status )" + std::to_string(status) + "\"}";
    });
    ServeFilesAt("configuration", std::to_string(server.Port()));
    EXPECT_TRUE(Refresh().IsSuccess());
    status = 404;
    // An error that matches a pattern of this list ends the refresh as a success; 500 matches none
    // and stays an error.
    Set("configuration.pull.IgnoreHttpErrorPatternList", Json::Array{"404"});
    EXPECT_TRUE(Refresh().IsSuccess());
    status = 500;
    EXPECT_TRUE(Refresh().IsError());
    // The id still comes from the first answer: neither the ignored 404 nor the 500 was merged.
    // The name was in no answer and keeps its shipped value.
    EXPECT_EQ(AppId(), "status 200");
    EXPECT_EQ(AppName(), "Tarnwick");
}

TEST_F(BuildInfoTest, SynchronizingGivesUpOnASilentServer) {
    struct SynchronizeSignal : Signal<> {};
    // The promise is declared before the server, so it is destroyed after it and outlives a
    // handler that waits on it. Its future can be taken only once, which limits the server to one
    // request.
    std::promise<void> mayAnswer;
    const LoopbackServer server([&](const httplib::Request&, httplib::Response&) { mayAnswer.get_future().wait(); });
    ServeFilesAt("configuration", std::to_string(server.Port()));
    const auto injector = std::make_shared<Injector>();
    // The runner is bound before the signal is dispatched, so that it is there when the command is
    // made.
    injector->Bind<IRoutineRunner>().ToSingleton<ServiceRunner>();
    const auto commands = std::make_shared<CommandBinder>(injector);
    commands->Bind<SynchronizeSignal>().To<SynchronizeConfigurationCommand>();

    injector->Get<SynchronizeSignal>()->Dispatch();
    // The command is still active after 3.8 seconds and gone after 4.2, so its time limit lies
    // between the two.
    RunFor(3.8F);
    EXPECT_EQ(commands->ActiveCommands(false).size(), 1U);
    RunFor(0.4F);
    EXPECT_TRUE(commands->ActiveCommands(false).empty());
    // Lets the waiting handler return; otherwise it would still be blocked when the server is
    // taken down.
    mayAnswer.set_value();
}

TEST_F(BuildInfoTest, OnlyADebugBuildShowsItsLabel) {
    RegisterEngineTypes(Engine::Get<TypeRegistry>());
    const auto object = SceneObject::Create("Version");
    object->AddComponent<UIVersion>();
    Step();
    // The shipped configuration is no debug one, so the component has removed itself within the
    // step and left no text behind.
    EXPECT_FALSE(object->GetComponent<UIVersion>());
    EXPECT_FALSE(object->GetComponentInChildren<Text>());

    Set("app.BuildConfiguration", "Debug");
    const auto version = object->AddComponent<UIVersion>();
    // "on" sets the state, while the call without a word further down flips it, from on to off.
    EXPECT_EQ(version->Toggle({"app.gui.version", "on"}), "UIVersion GUI is now enabled");
    EXPECT_EQ(object->GetComponentInChildren<Text>()->GetText(), AppFullLabel());
    EXPECT_EQ(version->Toggle({"app.gui.version"}), "UIVersion GUI is now disabled");
    // The label's text is looked for only after a step, which gives its removal time to take
    // effect.
    Step();
    EXPECT_FALSE(object->GetComponentInChildren<Text>());
}

TEST(SecurityUtilityTest, DigestsAStreamFromItsPosition) {
    std::istringstream stream("-abc");
    // The first character is taken off before the digest, which must then be that of "abc" alone.
    stream.get();
    EXPECT_EQ(SecurityUtility::Md5Digest(stream), "900150983cd24fb0d6963f7d28e17f72");

    const std::string large(200'000, 'x');
    std::istringstream inPieces(large);
    // A long stream must give the same digest as the same text passed as a whole, however it is
    // read.
    EXPECT_EQ(SecurityUtility::Md5Digest(inPieces), SecurityUtility::Md5Digest(large));
}

}  // namespace
}  // namespace tarnwick

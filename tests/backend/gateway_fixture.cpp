/*
 * Runs the real game against a loopback gateway and steps it from the test's own thread.
 * OpenGateway fills the settings, Boot writes them to the data folder before the game starts, and
 * SignIn then loads the player, so they are called in that order. A log sink copies each line into
 * a list guarded by a mutex, which the waits and the secrecy check at the end both search.
 */
#include "backend/gateway_fixture.h"

#include <thread>

#include "engine/platform/credential_store.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {

void GatewayGameTest::TearDown() {
    GameTest::TearDown();
    // The game ends before the counting, so that lines logged on its way out are searched too.
    game.reset();
    EXPECT_EQ(CountInLog(FakeGateway::kTokenPrefix), 0);
    if (!_guestIdentifier.empty()) {
        EXPECT_EQ(CountInLog(_guestIdentifier), 0);
    }
}

void GatewayGameTest::OpenGateway(const std::vector<TestCertificate>& certificates) {
    // This replaces the settings as a whole, so SetGatewayData and other changes must come after
    // it.
    settings = gateway.emplace(certificates).Settings();
}

void GatewayGameTest::SetGatewayData(const std::string& name, Json value) {
    settings["service.quillory-game-gateway.app.data.default." + name] = std::move(value);
}

void GatewayGameTest::Boot() {
    const std::filesystem::path roots = dataFolder.Path() / "roots.pem";
    Files::Write(roots, root.Pem());
    Files::Write(dataFolder.Path() / "BuildInfo.json", settings.Dump());
    Start([&] {
        RecordLog();
        if (keyring) {
            // The keyring moves into the game, so a second Boot has none unless the test sets
            // another.
            Engine::Provide(std::make_shared<CredentialStore>(dataFolder.Path() / "credentials", std::move(keyring)));
        }
        Engine::Get<HttpClient>().SetTrustedRoots(roots);
        StartGame();
    });
    for (const std::string& error : announced) {
        // The list is not emptied here: a later Boot expects the same errors again.
        game->Logs().Expect(error);
    }
}

void GatewayGameTest::BootAndSignIn() {
    Boot();
    WaitForLandingMenu();
    SignIn();
}

void GatewayGameTest::SignIn() {
    _guestIdentifier = Shared<PlayerModel>().GuestDeviceIdentifier();
    const Promise<> signedIn = RunCommands<InitializePlayerProfileCommand>();
    AwaitNetwork([&] { return signedIn.IsResolved(); });
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
    Shared<EnableAutoSaveWithBackendSignal>().Dispatch();
}

void GatewayGameTest::AwaitNetwork(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The awaited outcome never came");
        }
        std::this_thread::sleep_for(5ms);
        game->Step();
    }
}

void GatewayGameTest::AwaitLog(const std::string& text, int count) {
    // The lines of earlier runs in the same test count as well, so a caller that reboots must ask
    // for a higher count.
    AwaitNetwork([&] { return CountInLog(text) >= count; });
}

int GatewayGameTest::CountInLog(const std::string& text) {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void GatewayGameTest::RecordLog() {
    // The driver puts its own predecessor back when it goes, which also removes this sink.
    const Log::Sink driver = Log::Redirect(nullptr);
    Log::Redirect([this, driver](LogLevel level, std::string_view line) {
        driver(level, line);
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

}  // namespace tarnwick

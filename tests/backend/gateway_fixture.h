#pragma once

#include <mutex>

#include "backend/fake_gateway.h"
#include "engine/platform/keyring.h"
#include "support/game_test.h"

namespace tarnwick {

/// The real game, pointed at a loopback gateway by the file that a user would write. Every test also checks that no
/// log line gives away a token or the guest identifier.
class GatewayGameTest : public GameTest {
protected:
    void TearDown() override;

    /// Makes the gateway, over TLS if there are certificates, and `settings` for it.
    void OpenGateway(const std::vector<TestCertificate>& certificates = {});
    /// Changes one of the gateway's data settings, such as "RequestTimeoutMs".
    void SetGatewayData(const std::string& name, Json value);
    /// Starts the game with `settings`; it plays offline while there are none.
    void Boot();
    /// Loads the player as Play does.
    void SignIn();
    void BootAndSignIn();

    /// Steps in real time, which the network needs. The game's time may run far ahead meanwhile.
    void AwaitNetwork(const std::function<bool()>& condition);
    void AwaitLog(const std::string& text, int count = 1);
    int CountInLog(const std::string& text);

    const TestCertificate root = TestCertificate::Authority("Root");
    std::optional<FakeGateway> gateway;
    Json settings = Json::Object();
    /// The errors that the next run must log.
    std::vector<std::string> announced;
    /// Where the next run keeps its secrets; without one, in files only.
    std::unique_ptr<Keyring> keyring;

private:
    void RecordLog();

    std::mutex _mutex;
    std::vector<std::string> _lines;
    std::string _guestIdentifier;
};

}  // namespace tarnwick

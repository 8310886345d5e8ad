/*
 * Checks the parts that touch the device: the encrypted key chain file, the guesses drawn from
 * screen size, and the bridge to the platform. Key chain tests work on a real file in the test's
 * data folder, reading it directly to see what the binding wrote, or writing it to see what the
 * binding accepts. The other tests replace the engine's display or device and ask the helpers
 * again.
 */
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "frame/native/device_info.h"
#include "frame/native/key_chain.h"
#include "frame/native/native_bridge.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kSecret = "abcdefghIJKLMNOP01234567stuvwxyz";
constexpr const char* kGuest = "0f8fad5b-d9cb-469f-a165-70867728950e";
/// The guest's store under that secret, as written by the openssl program.
constexpr const char* kStore =
    "+5/JKy3Z8b3s7CMG49CzwYCEBaUa4ix1A55lkfs0uweubXjAVbRaHRcPKE9g+ljFwXJhvrwu3skHEQC2UVcE0QHF7HreMuNyyN7a/fQKYRx/"
    "CsSgSEPX1Pn2ALyKweUqkyupA0mvjhkbelwKMDW2VyBh+cvmL0FP";

class KeyChainTest : public EngineTest {
protected:
    const KeyChainBinding keyChain{kSecret};
    // The path is spelled out here because tests write and read the store behind the binding's
    // back.
    const fs::path file = dataFolder.Path() / "keyChainStore.dat";
};

TEST_F(KeyChainTest, KeepsTheFileFormatPrivately) {
    ASSERT_TRUE(keyChain.SetKeyChainData(kGuest, "guestDeviceIdentifier"));
    // Compared byte for byte, so a change to cipher, padding or encoding that would make existing
    // stores unreadable fails here.
    EXPECT_EQ(Files::Read(file), kStore);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(keyChain.GetKeyChainData().value(), testing::FieldsAre(kGuest, "guestDeviceIdentifier"));

    keyChain.DeleteKeyChainData();
    // A deleted store reads as two empty strings and not as a failure, which is kept for damaged
    // content.
    EXPECT_THAT(keyChain.GetKeyChainData().value(), testing::FieldsAre("", ""));
}

TEST_F(KeyChainTest, RefusesDamageAndKeysThatCouldSteerAPath) {
    // In order: no Base64, a store cut to 32 characters, an empty file, and three texts that
    // decrypt well but hold a wrong value. The first of those has no separator. The next has a
    // first group of the right length, eight characters, but of dots and slashes. The last starts
    // with a valid identifier and goes on after it, so the whole key has to match and not just its
    // beginning.
    for (const std::string& content :
         {std::string("not Base64"), std::string(kStore, 32), std::string(), KeyChainCrypto::Crypt(kGuest, kSecret),
          KeyChainCrypto::Crypt("../../..-d9cb-469f-a165-70867728950e|x", kSecret),
          KeyChainCrypto::Crypt(kGuest + std::string("/..|x"), kSecret)}) {
        Files::Write(file, content);
        EXPECT_FALSE(keyChain.GetKeyChainData()) << content;
    }
}

TEST_F(KeyChainTest, NeverLosesAnEarlierStore) {
    Files::Write(file, kStore);
    {
        // Makes file operations fail with "no space left" inside this block only, so the write
        // below meets a working disk again.
        const FileInterceptor full([](auto&&...) { return ENOSPC; });
        EXPECT_FALSE(keyChain.SetKeyChainData(NewGuid(), "x"));
    }
    // This binding cannot read the store under its own secret, so it moves the old file aside
    // before writing. That the content is still kStore also shows that the failed write left it
    // whole.
    EXPECT_TRUE(KeyChainBinding("another secret").SetKeyChainData(NewGuid(), "x"));
    EXPECT_EQ(Files::Read(file.string() + ".damaged1"), kStore);
}

TEST_F(KeyChainTest, AShortSecretIsPaddedWithItsEnds) {
    const auto [key, iv] = KeyChainCrypto::GetKeys("abc");
    // The key reads the secret forwards and repeats its last character up to eight; the vector
    // reads it backwards and repeats the first.
    EXPECT_EQ(std::string(key.begin(), key.end()), "abcccccc");
    EXPECT_EQ(std::string(iv.begin(), iv.end()), "cbaaaaaa");
}

using NativeTest = EngineTest;

TEST_F(NativeTest, TheScreensDiagonalDecidesTheKindOfDevice) {
    using namespace DeviceDetectionHelper;
    // The diagonal of 800 by 600 is 1000 pixels. At 201 dpi that is just under 5 inches, a phone,
    // and at 200 exactly 5, a tablet. Zoom is still there at 10 inches, at 100 dpi, but not just
    // above, at 99. An unknown density of 0 counts as a tablet without zoom.
    for (const auto& [dpi, isTablet, hasZoom] :
         {std::tuple(201.0F, false, true), {200, true, true}, {100, true, true}, {99, true, false}, {0, true, false}}) {
        Engine::Display() = {.size = {800, 600}, .dpi = dpi};
        EXPECT_EQ(IsTablet(), isTablet) << dpi;
        EXPECT_EQ(IsZoomAvailable(), hasZoom) << dpi;
        EXPECT_EQ(GetReferenceResolution(), isTablet ? 2560 : 2400);
        EXPECT_EQ(GetDeviceHorizontalAdjustment(), isTablet ? 0 : 75);
    }
}

TEST_F(NativeTest, TheBridgeReachesTheProvidedDevice) {
    struct Phone : Device {
        int ApiLevel() const override { return 22; }
        void ScheduleNotification(const std::string&, std::chrono::seconds delay) override { delays.push_back(delay); }

        std::vector<std::chrono::seconds> delays;
    };
    // Asked before a device is provided, the answer is true. With API level 22, one below the
    // first Android that asks for permissions at run time, it turns false.
    EXPECT_TRUE(AndroidVersionUtils::SystemHandlesDangerousPermissionsDialogs());
    const auto phone = std::make_shared<Phone>();
    Engine::Provide<Device>(phone);
    EXPECT_FALSE(AndroidVersionUtils::SystemHandlesDangerousPermissionsDialogs());

    NativeBridge::ScheduleNotification("soon", 25'000'000);
    NativeBridge::ScheduleNotification("past", -5'000'000);
    // The delay is cut to whole seconds, and one in the past becomes 0 instead of a negative wait.
    EXPECT_THAT(phone->delays, testing::ElementsAre(2s, 0s));
}

}  // namespace
}  // namespace tarnwick

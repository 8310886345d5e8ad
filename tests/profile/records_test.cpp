/*
 * Exercises the player's data objects in memory, from JSON text to object, to clone and back, and
 * then the places where small values outlive the model. Several tests compare whole dumps, so a
 * key that is lost, added or renamed shows up as a different text. The later tests go through
 * services and stores shared by way of the fixture and the engine, where the order of calls
 * matters: a getter may itself move a value from one store to another.
 */
#include "engine/platform/credential_store.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "profile/profile_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

using PlayerRecords = ProfileTest;

// Parsing the encoded text again gives both sides of a comparison the form that Dump() writes, so
// spacing and line breaks in a literal do not count.
Json Saved(const auto& record) {
    return Json::Parse(TarnwickJsonAdapter().JsonEncode(record));
}

TEST_F(PlayerRecords, EveryKeyOfTheProfileSurvivesReadingCloningAndWriting) {
    // Values equal to their defaults would be left out on writing and make the dumps differ, so a
    // new key needs a telling value here.
    const Json file = Json::Parse(R"({"account_id": 7, "properties": {
        "lSD": 1, "v": 3, "lACI": "a", "lACN": 2, "lACNCN": "b", "lPSN": 3, "lPSSA": 4, "lUCI": "c", "lUCpN": 5,
        "lUCN": 6, "pUCI": "d", "uNI": ["e"], "cL": 7, "c": {"0": 250, "4": 40},
        "t": {"lab": {"t_ts": 99, "t_cd": true}}, "p": {"f": 8}, "lET": 9, "lCGT": 10, "hP": true, "hPSP": true,
        "sPATN": 11, "sEFD": 12, "cASE": true, "lACSA": 13, "hAN": true, "aTC": [1], "cUTS": {"2": 14}, "lAT": 15,
        "lSAPCS": {"g": 16}, "hPCUT": true, "hOS": true, "lCUT": 2, "cSd": 17, "cC": 18, "cS": 19, "nOHU": 20,
        "bP": 21, "nOGM": 22, "aV": {"h": 23}, "s": {"MUSIC_E": false}, "lCTS": 9, "pFT": "Compressed"
    }, "in_game": true})");
    const auto profile = FromJson<std::shared_ptr<PlayerProfile>>(file);
    const auto clone = profile->Clone();
    // The timer's own object holds no id; it comes from the key "lab" above it.
    EXPECT_EQ(profile->Properties.GetTimer("lab")->Id, "lab");

    // A clone sharing its timers with the original would now show the reset instead of the 99 from
    // the file.
    profile->Properties.GetTimer("lab")->Reset(0);
    EXPECT_EQ(Saved(*clone).Dump(), file.Dump());
}

TEST_F(PlayerRecords, DefaultsAreLeftOutAndLevelOneReadsBack) {
    const Json file = Saved(PlayerProfile());
    // But for the version and the balances, without which no copy of the player is read.
    EXPECT_EQ(file.Dump(), R"({"account_id":0,"properties":{"v":0,"c":{},"lAT":0},"in_game":null})");
    EXPECT_EQ(FromJson<std::shared_ptr<PlayerProfile>>(file)->Properties.CurrentLevel, 1);
    EXPECT_EQ(Saved(InventoryModel()).Dump(), "{}");
    // The false that was read does not come back: with sessions_same_day at 1, the flag is written
    // as true.
    EXPECT_EQ(
        Saved(FromJsonText<PlayerAccount>(R"({"sessions_same_day": 1, "FirstLoginToday": false})"))["FirstLoginToday"],
        true);
}

TEST_F(PlayerRecords, TimersSettingsAndAdViews) {
    PlayerProfileProperties properties;
    EXPECT_TRUE(properties.SetTimer("a", std::make_shared<TimerModel>("a", 1, false)));
    // The first timer under an id stays: a second is refused, not swapped in, so the timestamp
    // below is still 1.
    EXPECT_FALSE(properties.SetTimer("a", std::make_shared<TimerModel>("a", 2, false)));
    EXPECT_FALSE(properties.SetTimer("b", nullptr));
    EXPECT_EQ(properties.GetTimer("a")->Timestamp, 1);

    properties.SetSettingsValue("MUSIC_E", "false");
    properties.SetSettingsValue("SFX_E", false);
    // The text "false" does not count as the boolean false, whereas a stored boolean false wins
    // over a default of true.
    EXPECT_TRUE(properties.GetSettingsValue("MUSIC_E", true));
    EXPECT_FALSE(properties.GetSettingsValue("SFX_E", true));

    std::vector<std::string> changes;
    properties.AdViewCountChangedSignal.Add(
        [&](const std::string& id, int count) { changes.push_back(id + std::to_string(count)); });
    for (const char* location : {"b", "a", "b"}) {
        properties.IncrementAdViewCount(location);
    }
    // Resetting reports each location once with 0, in the order of first view: "b" before "a".
    properties.ResetAdViewCounts();
    EXPECT_THAT(changes, ElementsAre("b1", "a1", "b2", "b0", "a0"));
}

TEST_F(PlayerRecords, OnlyAnEntryThatChangesIsMarkedForTheBackend) {
    InventoryModel inventory;
    inventory.SetProgressionForCase(3, "x", "abc");
    inventory.SetProgressionDetailForCase(3, "x", "");
    inventory.SetCompleteTransation("ledger");
    // Case 3 has its progression under id 2 * 3 = 6 and its details under 7. The exchange empties
    // the collection, so the next check sees later changes only.
    EXPECT_THAT(std::exchange(inventory.InventoryEntriesToSave, {}), ElementsAre(1, 6, 7));
    EXPECT_EQ(Saved(inventory.InventoryEntries[0]).Dump(),
              R"({"id":6,"static_id":"x","properties":{"progression":"abc",)"
              R"("CheckSum":"900150983CD24FB0D6963F7D28E17F72","Version":1},"type":"ProgressionEntry"})");

    // Setting the same text again must not mark entry 6 even with its checksum gone: the texts
    // decide, and only entry 7 changes.
    inventory.InventoryEntries[0].Properties.CheckSum.clear();
    inventory.SetProgressionForCase(3, "x", "abc");
    inventory.SetProgressionDetailForCase(3, "x", "more");
    EXPECT_THAT(inventory.InventoryEntriesToSave, ElementsAre(7));
    EXPECT_EQ(inventory.GetProgressionDetailsForCase("x", 3), "more");
    EXPECT_EQ(inventory.GetProgressionForCase("y", 4), std::nullopt);
}

TEST_F(PlayerRecords, ProgressionIsReadInTheRecordedFormatWhateverItLooksLike) {
    const auto& service = Get<PlayerProgressionService>();
    const std::string stored = service.Write("café");
    const auto read = [&](const std::string& text, const char* format) {
        PlayerProfileProperties properties;
        properties.SetFormattingType(format);
        return service.Read(text, properties);
    };
    EXPECT_EQ(read(stored, "Compressed"), "café");
    // The recorded format decides, so text that looks compressed is returned untouched. An unknown
    // name, even one differing in case, gives no value, while bad data in a known format throws.
    EXPECT_EQ(read(stored, "PlainText"), stored);
    EXPECT_EQ(read(stored, "compressed"), std::nullopt);
    EXPECT_THROW(read("{}", "Compressed"), DecodeError);
}

TEST_F(PlayerRecords, ReplacingTheProfileDisposesItsTimersButSettingItAgainDoesNot) {
    const auto profile = std::make_shared<PlayerProfile>();
    profile->Properties.SetTimer("a", std::make_shared<TimerModel>());
    int updates = 0;
    Player().PlayerProfileUpdatedSignal.Add([&] { ++updates; });
    Player().SetPlayerProfile(profile);
    // Replacing a profile disposes the timers of the outgoing one, which here is also the incoming
    // one.
    Player().SetPlayerProfile(profile);
    EXPECT_EQ(profile->Properties.Timers.size(), 1);
    Player().Reset();
    EXPECT_TRUE(profile->Properties.Timers.empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(PlayerRecords, TheGuestIdentifierLastsWhereverItHadToBeKept) {
    constexpr const char* kKey = PlayerModel::kGuestDeviceIdentifierKey;
    auto& preferences = Engine::Get<Preferences>();
    // A fresh model on each call remembers nothing, so the identifier has to come from one of the
    // stores.
    const auto identifierAtNextStart = [] { return PlayerModel().GuestDeviceIdentifier(); };

    std::string first;
    {
        const FileInterceptor noKeyChain([](FileOperation, const std::filesystem::path& path) {
            return path.filename() == "keyChainStore.dat" ? EACCES : 0;
        });
        first = identifierAtNextStart();
    }
    EXPECT_TRUE(IsGuid(first));
    EXPECT_EQ(preferences.GetString(kKey), first);
    // With the keychain file usable again, this start moves the identifier there, and the next one
    // finds it without the preference.
    EXPECT_EQ(identifierAtNextStart(), first);
    EXPECT_FALSE(preferences.HasKey(kKey));
    EXPECT_EQ(identifierAtNextStart(), first);

    preferences.SetString(kKey, "../../elsewhere");
    // A preference with path parts is refused, but a plain one, though no GUID, replaces the
    // keychain's identifier for good.
    EXPECT_EQ(identifierAtNextStart(), first);

    preferences.SetString(kKey, "an-old-device-id");
    EXPECT_EQ(identifierAtNextStart(), "an-old-device-id");
    EXPECT_EQ(identifierAtNextStart(), "an-old-device-id");
}

TEST_F(PlayerRecords, ASocialTokenLeftInThePreferencesMovesToTheCredentialStore) {
    constexpr const char* kKey = PlayerModel::kCachedFacebookAccessTokenKey;
    Engine::Get<Preferences>().SetString(kKey, "secret");
    // Reading the token is what moves it, so this call must precede the two checks below.
    EXPECT_EQ(Player().CachedFacebookAccessToken(), "secret");
    EXPECT_FALSE(Engine::Get<Preferences>().HasKey(kKey));
    EXPECT_EQ(Engine::Get<CredentialStore>().Get(kKey), "secret");
}

}  // namespace
}  // namespace tarnwick

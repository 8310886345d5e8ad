/*
 * Writes numbers that no save holds into otherwise sound player and case documents, and checks
 * that reading them harms nothing but the member concerned. The members to try come from the
 * records' own field lists, so a new integer or enumeration field is covered without a change
 * here. Each is located by its path in the JSON, replaced in the text, read by the game's reader
 * and written back as JSON, which is then compared with a sound reading once the member is taken
 * out of both. Further tests cover the tutorial step, map keys and a gateway copy stored on the
 * device.
 */
#include "backend/player/sign_in_answer.h"
#include "case/model/case_save_data.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "profile/player_copy_reader.h"
#include "profile/player_progression_service.h"
#include "profile/profile_fixture.h"
#include "profile/storage/disk_providers.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// An integer or enumeration member of a saved record: where it stands in its document, and what it holds.
struct NumberMember {
    // The steps from the document's root, each an object's key or, where an array stands, a
    // decimal index such as "0".
    std::vector<std::string> path;
    // Both ends belong to the range. The upper one also yields the first number beyond it in
    // ForeignValues, so narrowing it changes what is tried.
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    /// Null for an integer.
    const EnumNames* names = nullptr;
};

/// The numbers that no save of the game holds, as they would stand in the file.
std::vector<std::string> ForeignValues(const NumberMember& member) {
    // The cast lets the largest 64-bit integer gain one without signed overflow, giving
    // 9223372036854775808; an int gives 2147483648. 1e300 fits a double but no integer, 1e400 is
    // beyond a double too, and 2.5 has a fraction.
    return {"-1", std::to_string(static_cast<std::uint64_t>(member.highest) + 1), "1e300", "1e400", "2.5"};
}

/// Every integer and enumeration member that `Record` lists, found by the key that a value of its own writes, under
/// `prefix` in the document.
template <class Record>
std::vector<NumberMember> NumberMembersOf(const std::vector<std::string>& prefix) {
    Record plain;
    // What a default record writes is the reference: a key that is absent here, or has another
    // value, shows which member a changed field is written under.
    const Json base = ToJson(plain);
    std::vector<NumberMember> members;
    const Fields fields = Fields::Of(plain);
    for (const Field& field : fields.All()) {
        NumberMember member{.names = field.Enum()};
        // The sample must differ from the field's default. Otherwise the changed record writes the
        // same document as the plain one, and no key is found.
        std::int64_t sample = 7;
        if (member.names && !member.names->Entries().empty()) {
            const auto& entries = member.names->Entries();
            member.lowest = std::ranges::min(entries, {}, &EnumNames::Entry::Number).Number;
            member.highest = std::ranges::max(entries, {}, &EnumNames::Entry::Number).Number;
            // An enumeration is given its largest listed number, since 7 need not be one of its
            // values.
            sample = member.highest;
        } else if (field.Type() == typeid(int)) {
            member.lowest = std::numeric_limits<int>::min();
            member.highest = std::numeric_limits<int>::max();
        } else if (field.Type() == typeid(std::int64_t)) {
            member.lowest = std::numeric_limits<std::int64_t>::min();
            member.highest = std::numeric_limits<std::int64_t>::max();
        } else {
            // Fields of other types are skipped, nested records and lists among them. A caller
            // covers those by a further call with the nested record's type and a longer prefix.
            continue;
        }
        // A new record for each field keeps earlier samples out of the comparison, so the one
        // difference from the base is this field.
        Record changed;
        const Fields changedFields = Fields::Of(changed);
        changedFields.At(field.Name()).Set(sample);
        const Json written = ToJson(changed);
        for (const auto& [key, value] : written.Members()) {
            if (!base.Contains(key) || base[key] != value) {
                member.path = prefix;
                member.path.push_back(key);
            }
        }
        EXPECT_FALSE(member.path.empty()) << field.Name();
        members.push_back(std::move(member));
    }
    return members;
}

// Walks the path and returns a pointer into the given document, which must outlive it. Digits
// count as an index only where an array stands: "0" under "inventoryEntries" is the first item,
// while "2" under "PCBS" is a key.
Json* Find(Json& document, const std::vector<std::string>& path) {
    Json* at = &document;
    for (const std::string& step : path) {
        const bool isIndex = !step.empty() && std::ranges::all_of(step, ::isdigit) && at->IsArray();
        at = isIndex ? &at->Items().at(std::stoul(step)) : &(*at)[step];
    }
    return at;
}

/// The document's text with the member written as `text`, which JSON may hold though no value read from it does.
std::string WithMember(Json document, const std::vector<std::string>& path, const std::string& text) {
    *Find(document, path) = "@member@";
    // The placeholder is replaced together with its quotes, so the text ends up with a bare 1e400
    // rather than a string. The first match is taken, so the document must not hold the same text
    // elsewhere.
    std::string written = document.Dump();
    written.replace(written.find("\"@member@\""), std::string_view("\"@member@\"").size(), text);
    return written;
}

/// The document without the member.
Json Without(Json document, const std::vector<std::string>& path) {
    // The path must have at least one step. With a single step such as "cL" the parent is the
    // document itself. An array as the parent is left as it is, because only keys are erased.
    Json* parent = Find(document, std::vector(path.begin(), path.end() - 1));
    if (parent->IsObject()) {
        parent->Members().erase(path.back());
    }
    return document;
}

void ExpectHeld(const NumberMember& member, const Json& value) {
    // A member left at its default is not written.
    if (!member.names || value.IsNull()) {
        return;
    }
    // An assertion that fails here ends this helper alone; the calling test goes on with its next
    // value.
    ASSERT_TRUE(value.IsInteger()) << value.Dump();
    EXPECT_THAT(member.names->Entries(), Contains(testing::Field(&EnumNames::Entry::Number, value.AsInt64())));
}

class PlayerCopyTest : public ProfileTest {};

TEST_F(PlayerCopyTest, EveryNumberOfTheProfileThatNoSaveHoldsLoadsWithinRangeAndLeavesTheRestAsItWas) {
    ASSERT_TRUE(Play().IsResolved());
    Player().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
    SetProgress(4, "progress");
    Save();
    // The reference is taken after a save and a restart, so it shows what reading the file gives
    // and not the state of the session that wrote it.
    Restart();
    ASSERT_TRUE(Play().IsResolved());
    const Json sound = ReadGzipped(Keys().Profile);
    const Json loaded = ToJson(Player().Properties(), kPlayerCopyResolver);
    const std::string xpKey = std::to_string(static_cast<int>(CurrencyType::Xp));

    std::vector<NumberMember> members = NumberMembersOf<PlayerProfileProperties>({"properties"});
    // The balances are entries of a map and no fields of the record, so they are added by hand,
    // one for each currency in the saved file.
    for (const auto& [currency, balance] : sound["properties"]["c"].Members()) {
        members.push_back({.path = {"properties", "c", currency}, .highest = std::numeric_limits<int>::max()});
    }
    for (const NumberMember& member : members) {
        for (const std::string& value : ForeignValues(member)) {
            const std::string key = fmt::format("{}", fmt::join(member.path, "."));
            SCOPED_TRACE(key + " = " + value);
            // Each case starts again from the sound copy, so no two foreign numbers are ever in
            // the file together. The file is written before the restart, which has to read it.
            WriteGzipped(Keys().Profile, WithMember(sound, member.path, value));
            Restart();
            ASSERT_TRUE(Play().IsResolved());
            EXPECT_THAT(log.TakeProblems(), Not(Contains(HasSubstr("set aside"))));

            // The record is compared without its envelope, so the leading "properties" is dropped:
            // "properties", "c", "2" becomes "c", "2".
            std::vector<std::string> inProperties(member.path.begin() + 1, member.path.end());
            Json now = ToJson(Player().Properties(), kPlayerCopyResolver);
            // The level follows the experience.
            const bool isXp = key == "properties.c." + xpKey;
            // The member under test is taken out of both sides. For the experience "cL" goes as
            // well, because it is derived from it; for any other member "cL" is compared and "lSD"
            // is left out instead.
            EXPECT_EQ(Without(Without(now, inProperties), {isXp ? "cL" : "lSD"}).Dump(),
                      Without(Without(loaded, inProperties), {isXp ? "cL" : "lSD"}).Dump());
            ExpectHeld(member, *Find(now, inProperties));
        }
    }
}

TEST_F(PlayerCopyTest, EveryNumberOfTheInventoryThatNoSaveHoldsLoadsWithinRangeAndLeavesTheRestAsItWas) {
    ASSERT_TRUE(Play().IsResolved());
    SetProgress(4, "progress");
    Save();
    Restart();
    ASSERT_TRUE(Play().IsResolved());
    const Json sound = ReadGzipped(Keys().Inventory);
    const Json loaded = ToJson(Inventory().InventoryEntries, kPlayerCopyResolver);

    // The paths lead to the first entry of the saved list, once for the entry's own members and
    // once for those of its nested properties.
    std::vector<NumberMember> members = NumberMembersOf<InventoryEntry>({"inventoryEntries", "0"});
    std::ranges::move(NumberMembersOf<InventoryEntryProperties>({"inventoryEntries", "0", "properties"}),
                      std::back_inserter(members));
    ASSERT_FALSE(members.empty());
    for (const NumberMember& member : members) {
        for (const std::string& value : ForeignValues(member)) {
            SCOPED_TRACE(fmt::format("{} = {}", fmt::join(member.path, "."), value));
            WriteGzipped(Keys().Inventory, WithMember(sound, member.path, value));
            Restart();
            ASSERT_TRUE(Play().IsResolved());
            EXPECT_THAT(log.TakeProblems(), Not(Contains(HasSubstr("set aside"))));

            // The list itself is compared here, so the path now starts with the index "0", which
            // Find applies to the array.
            const std::vector<std::string> inEntries(member.path.begin() + 1, member.path.end());
            const Json now = ToJson(Inventory().InventoryEntries, kPlayerCopyResolver);
            EXPECT_EQ(Without(now, inEntries).Dump(), Without(loaded, inEntries).Dump());
            // The progress is also fetched by its id, which shows that the entry can still be
            // found and not merely that its JSON looks alike.
            EXPECT_EQ(Progress(4), "progress");
        }
    }
}

TEST_F(PlayerCopyTest, ATutorialStepThatIsNoneOfTheStepsIsDoneForAPlayerWithProgressAndUnbegunForANewOne) {
    ASSERT_TRUE(Play().IsResolved());
    Save();
    const Json fresh = ReadGzipped(Keys().Profile);
    for (const bool hasProgress : {false, true}) {
        // The last value carries its own quotes and so stands in the file as a string; the others
        // stand as bare numbers.
        for (const char* value : {"99", "10", "-1", "1e300", "2.5", "\"Asleep\""}) {
            SCOPED_TRACE(fmt::format("{} with progress {}", value, hasProgress));
            Json profile = fresh;
            // The experience alone tells the two players apart: 40 counts as progress, 0 as none.
            // The same unreadable step must therefore lead to Completed for one and None for the
            // other.
            profile["properties"]["c"][std::to_string(static_cast<int>(CurrencyType::Xp))] =
                std::int64_t{hasProgress ? 40 : 0};
            WriteGzipped(Keys().Profile, WithMember(profile, {"properties", "lCTS"}, value));
            Restart();
            ASSERT_TRUE(Play().IsResolved());
            EXPECT_EQ(Player().Properties().LastCompletedTutorialStep,
                      hasProgress ? TutorialSteps::Completed : TutorialSteps::None);
            EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("\"LastCompletedTutorialStep\"")));
        }
    }
}

TEST_F(PlayerCopyTest, AMapKeyThatIsNoIntegerItsMapHoldsDropsOnlyItsEntry) {
    ASSERT_TRUE(Play().IsResolved());
    Player().Properties().CaseUnlockTimeStamps[3] = 100;
    SetProgress(4, "progress");
    Save();
    const Json sound = ReadGzipped(Keys().Profile);
    for (const char* key : {"2.5", "1e400", "99999999999"}) {
        SCOPED_TRACE(key);
        Json profile = sound;
        // The bad key joins the sound entry 3, which holds 100. 99999999999 is an integer but
        // exceeds an int's 2147483647, so it must be dropped like 2.5, leaving {"3": 100}.
        profile["properties"]["cUTS"][key] = std::int64_t{200};
        WriteGzipped(Keys().Profile, profile.Dump());
        Restart();
        ASSERT_TRUE(Play().IsResolved());
        EXPECT_THAT(log.TakeProblems(), testing::AllOf(Not(Contains(HasSubstr("set aside"))),
                                                       Contains(HasSubstr("\"CaseUnlockTimeStamps\""))));
        EXPECT_EQ(ToJson(Player().Properties().CaseUnlockTimeStamps), Json::Parse(R"({"3": 100})"));
        EXPECT_EQ(Progress(4), "progress");
    }
}

// Follows a copy from the gateway's answer to the text of the device's file, and through the
// device's reader to that text again. The two texts must be equal, so nothing may be lost or
// altered on the second pass.
TEST_F(PlayerCopyTest, TheGatewaysCopySavedOnTheDeviceReadsBackAsItWasSaved) {
    struct Answer {
        const char* name;
        const char* properties;
        /// Of the timer "a", as read from the gateway and again from the device.
        int timestamp;
    };
    const Answer answers[] = {
        {"current keys", R"({"v": 3, "c": {"Xp": 4}, "t": {"a": {"t_ts": 9, "t_cd": true}}, "s": {"MUSIC_E": true}})",
         9},
        {"the first versions' keys",
         R"({"version": 1, "currencies": {"Xp": 4}, "timers": {"a": {"timestamp": 9}}, "settings": {"adsSeen": true}})",
         9},
        // No save writes it, and no reader of a copy takes a key in another letter case.
        {"a key in another letter case", R"({"v": 3, "c": {"Xp": 4}, "t": {"a": {"t_Ts": 9, "t_cd": true}}})", 0},
        {"no balance that the game knows", R"({"v": 3, "c": {"Nuggets": 4}, "t": {"a": {"t_ts": 9}}})", 9},
        {"no balance", R"({"v": 3, "c": {}, "t": {"a": {"t_ts": 9}}})", 9},
        {"version 0", R"({"v": 0, "c": {"Xp": 4}, "t": {"a": {"t_ts": 9}}})", 9},
    };
    const ProgressionFormats formats = Get<PlayerProgressionService>().ReadableFormats();
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        // The doubled braces are literal braces to fmt; the single pair receives the answer's
        // properties.
        const SignInAnswer signIn = ReadSignInAnswer(
            fmt::format(R"({{"account": {{"token": "t"}}, "profile": {{"properties": {}}}, "inventory": []}})",
                        answer.properties),
            formats);
        // The profile is dereferenced just below, so a copy that was turned down must end the test
        // here.
        ASSERT_EQ(signIn.Copy.Flaw, "");
        const std::string saved = IWriteDiskProvider::FileOf(Keys().Profile, *signIn.Copy.Profile).Content;
        const PlayerCopyReading again = PlayerCopyReader::Read(
            {.From = PlayerCopy::Origin::Device, .Profile = Json::Parse(saved), .Inventory = Json::Object()}, formats);
        EXPECT_EQ(again.Flaw, "") << saved;
        EXPECT_EQ(signIn.Copy.Profile->Properties.Timers.at("a")->Timestamp, answer.timestamp);
        // A reading with a flaw may hold no profile. The expectation above has then already
        // failed, and the guard lets the remaining answers run.
        if (again.Profile) {
            EXPECT_EQ(IWriteDiskProvider::FileOf(Keys().Profile, *again.Profile).Content, saved);
        }
    }
    // Exactly one problem is allowed over all the answers. The older keys and the key in another
    // letter case must therefore be read or passed over silently, while the unknown currency is
    // reported.
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("\"Nuggets\" of \"Currencies\"")));
}

/// The members of a case's two documents, in a document that holds each of them.
struct CaseDocument {
    const char* name;
    std::string text;
    std::vector<NumberMember> members;
    // Parses the text and writes the record back as JSON. Sound and altered documents both take
    // this route, so defaults that are not written are absent from both.
    std::function<Json(std::string_view)> read;
};

using CaseDocumentsTest = EngineTest;

TEST_F(CaseDocumentsTest, EveryNumberThatNoSaveHoldsReadsWithinRangeAndLeavesTheRestAsItWas) {
    const auto summaryMembers = [] {
        auto members = NumberMembersOf<CaseProgressionSaveData>({});
        std::ranges::move(NumberMembersOf<CaseComponentProgressionSaveData>({"Prog"}), std::back_inserter(members));
        return members;
    };
    const auto detailsMembers = [] {
        auto members = NumberMembersOf<CaseProgressionDetailsSaveData>({});
        std::ranges::move(NumberMembersOf<CrimeSceneModelSaveData>({"CCrSM", "0"}), std::back_inserter(members));
        std::ranges::move(NumberMembersOf<CaseComponentProgressionSaveData>({"CCrSM", "0", "Prog"}),
                          std::back_inserter(members));
        // The counts by star are a map, so one of its entries is listed by hand. Its key "2"
        // stands in the sample document below.
        members.push_back({.path = {"CCrSM", "0", "PCBS", "2"},
                           .lowest = std::numeric_limits<int>::min(),
                           .highest = std::numeric_limits<int>::max()});
        std::ranges::move(NumberMembersOf<TransactionItemVO>({"PRwdP", "0", "currencyRewards", "0"}),
                          std::back_inserter(members));
        return members;
    };
    // The samples must contain every list item and nested object that the paths above pass
    // through, or Find could not reach the member.
    const CaseDocument documents[] = {
        {"summary", R"({"Prog": {"Id": "case1", "Val": 4, "Unlck": 9}, "Ver": 2, "HMO": 3, "SAtt": 12, "Strtd": true})",
         summaryMembers(), [](std::string_view text) { return ToJson(CaseProgressionSaveData::Parse(text)); }},
        {"details",
         R"({"SAcc": 3, "NbPla": 4, "NRJU": 30, "CUlkT": 1, "CCrSM": [{"Prog": {"Id": "scene1", "Val": 2},
             "Scr": 900, "HiScr": 600, "SAtt": 2, "PTNS": 40, "PCBS": {"1": 1, "2": 3}}], "PMedP": [1, 2],
             "PRwdP": [{"currencyRewards": [{"currencyType": 1, "amount": 100}]}]})",
         detailsMembers(), [](std::string_view text) { return ToJson(CaseProgressionDetailsSaveData::Parse(text)); }},
    };
    for (const CaseDocument& document : documents) {
        const Json sound = Json::Parse(document.text);
        const Json read = document.read(document.text);
        // Taken by value, because the limits are narrowed for single members below.
        for (NumberMember member : document.members) {
            // The whole path is compared, so the summary's own "SAtt", which is 12 in the sample,
            // keeps the full range of an int. For the scene the first number tried beyond the
            // range becomes 6.
            if (member.path == std::vector<std::string>{"CCrSM", "0", "SAtt"}) {
                member.highest = 5;  // A scene has five stars to earn.
            }
            // The case's balance of stars, which no play takes below none, and a reward owed, which takes nothing.
            if (member.path == std::vector<std::string>{"SAcc"} || (!member.names && member.path.back() == "amount")) {
                member.lowest = 0;
            }
            for (const std::string& value : ForeignValues(member)) {
                SCOPED_TRACE(fmt::format("{}: {} = {}", document.name, fmt::join(member.path, "."), value));
                Json again;
                ASSERT_NO_THROW(again = document.read(WithMember(sound, member.path, value)));
                // Problems are expected for these values and are not checked here; taking them
                // empties the log before the ExpectProblem calls further down.
                log.TakeProblems();
                // An owed line of no currency is left out, as an item of a list is, and its reward with it.
                const bool isNamed =
                    member.names && std::ranges::any_of(member.names->Entries(), [&](const auto& entry) {
                        return std::to_string(entry.Number) == value;
                    });
                if (member.path.back() == "currencyType" && !isNamed) {
                    EXPECT_EQ(Without(again, {"PRwdP"}).Dump(), Without(read, {"PRwdP"}).Dump());
                    EXPECT_EQ(again["PRwdP"].Dump(), "[]");
                    // The reward is gone, so the member's path leads nowhere and the checks below
                    // cannot be made.
                    continue;
                }
                EXPECT_EQ(Without(again, member.path).Dump(), Without(read, member.path).Dump());
                const Json& held = *Find(again, member.path);
                ExpectHeld(member, held);
                // A member that came back at its default may be absent from the JSON, so the range
                // is checked only where an integer is written.
                if (!member.names && held.IsInteger()) {
                    EXPECT_GE(held.AsInt64(), member.lowest);
                    EXPECT_LE(held.AsInt64(), member.highest);
                }
            }
        }
    }

    // A key that is no integer drops its entry alone.
    for (const char* key : {"2.5", "1e400", "99999999999"}) {
        const std::string text = fmt::format(
            R"({{"NbPla": 4, "CCrSM": [{{"Prog": {{"Id": "scene1"}}, "Scr": 900, "PCBS": {{"1": 1, "{}": 2}}}}]}})",
            key);
        SCOPED_TRACE(text);
        Json read;
        ASSERT_NO_THROW(read = ToJson(CaseProgressionDetailsSaveData::Parse(text)));
        ExpectProblem("\"PlayCountByStar\"");
        // The entry beside the bad key must survive, and so must the scene's score and the case's
        // own count, which shows that the loss stops at the one entry.
        EXPECT_EQ(read["CCrSM"].Items().at(0)["PCBS"], Json::Parse(R"({"1": 1})"));
        EXPECT_EQ(read["CCrSM"].Items().at(0)["Scr"], Json(std::int64_t{900}));
        EXPECT_EQ(read["NbPla"], Json(std::int64_t{4}));
    }
}

}  // namespace
}  // namespace tarnwick

/*
 * Checks JSON parsing and writing, the ordered map behind objects, and the field lists through
 * which records are read and written. A record names its members once in Describe, and a dialect
 * then decides about omitted values, key spelling, type names and strictness. Many tests write a
 * value and read it back, so that both directions must agree. The tables near the end set a
 * player's copy, where a bad value is limited or passed over, against authored data, where it is
 * refused.
 */
#include "engine/reflect/fields.h"

#include <chrono>
#include <map>

#include "engine/reflect/type_registry.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have a gap: 1 and 2 carry no name. A check against the lowest and highest value is
// therefore not enough to tell whether a number is valid.
enum class Coin { Undefined = -1, Soft, Energy = 3 };
TARNWICK_ENUM(Coin, Undefined, Soft, Energy);

struct Shape : Record {
    int sides = 0;
    void Describe(Fields& fields) override { fields.Add("sides", sides); }
};
// Inherits the field list of Shape, so only a written type name can tell the two apart in JSON.
struct Square : Shape {};
// A record that is not a Shape, for the case of a type that is registered but does not fit the
// member.
struct Stranger : Record {};

struct Purse {
    int level = 0;
    float fill = 0;
    std::string owner;
    // Has three states: unset is the default and can be omitted, while an explicit false is a
    // value and is written.
    std::optional<bool> inGame;
    // Keeps the order of insertion, so Energy comes out before Soft if it was added first,
    // whatever their numbers.
    OrderedMap<Coin, int> coins;
    std::vector<std::shared_ptr<Shape>> shapes;
    std::optional<std::vector<int>> seen;

    void Describe(Fields& fields) {
        // Written as "cL" and also read from "currentLevel". The declared default of 1 differs
        // from the member's initial 0, so when defaults are omitted a level of 1 is dropped and a
        // level of 0 is written.
        fields.Add("Level", level).Key("cL").Alias("currentLevel").Default(1);
        fields.Add("fill", fill);
        fields.Add("owner", owner);
        fields.Add("in_game", inGame);
        fields.Add("c", coins);
        fields.Add("shapes", shapes);
        fields.Add("seen", seen);
    }
};

/// Integers of the widths that saved records use.
struct Tally {
    int score = 0;
    std::int64_t stamp = 0;
    unsigned count = 0;
    short step = 0;
    std::uint8_t grade = 0;

    void Describe(Fields& fields) {
        fields.Add("score", score);
        fields.Add("stamp", stamp);
        fields.Add("count", count);
        fields.Add("step", step);
        fields.Add("grade", grade);
    }
};

/// A saved record with members narrower than their types.
struct Standing {
    Coin coin = Coin::Soft;
    Coin chosen = Coin::Soft;
    int stars = 0;
    int count = 0;
    std::vector<Coin> spent;
    OrderedMap<Coin, int> held;
    std::map<int, int> byStar;

    void Describe(Fields& fields) {
        fields.Add("coin", coin);
        // Takes the place of a value that is none of the names, so a saved 7 reads as Energy,
        // which is 3.
        fields.Add("chosen", chosen).Fallback(static_cast<std::int64_t>(Coin::Energy));
        // Narrower than the type: a player's copy limits a 6 to 5, and authored data refuses it.
        fields.Add("stars", stars).Range(0, 5);
        fields.Add("count", count);
        fields.Add("spent", spent);
        fields.Add("held", held);
        fields.Add("byStar", byStar);
    }
};

using FieldsTest = EngineTest;

/// A document that names no source is authored.
constexpr JsonDialect kPlayerCopy{.Source = JsonSource::PlayerCopy};

TEST(JsonTest, KeepsOrderAndKindsOfNumbers) {
    const Json json = Json::Parse(R"({"z": 1, /* why */ "a": [1.0, 0.1, null, "é\n"], "z": 2})");
    // A repeated key keeps its first place and takes the last value, comments are dropped, and 1.0
    // keeps its fraction instead of becoming 1.
    EXPECT_EQ(json.Dump(), R"({"z":2,"a":[1.0,0.1,null,"é\n"]})");
    // The float gets the shortest digits that identify it as a float; widened to a double it would
    // show as 0.699999988...
    EXPECT_EQ(Json(0.7F).Dump(), "0.7");
}

// Appends a second "k7" with the value -7. More than seven keys are needed for it to be a repeat,
// and at least one for the text to be valid.
std::string ObjectOfKeys(int keys) {
    std::string text = "{";
    for (int key = 0; key < keys; ++key) {
        text += fmt::format("{}\"k{}\":{}", key == 0 ? "" : ",", key, key);
    }
    return text + ",\"k7\":-7}";
}

TEST(JsonTest, AnObjectOfHalfAMillionKeysIsReadAndWrittenInLinearTime) {
    constexpr int kKeys = 500'000;
    const auto secondsToReadAndWrite = [](const std::string& text) {
        const auto start = std::chrono::steady_clock::now();
        const std::string dumped = Json::Parse(text).Dump();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Against a tenth of the keys, so that a busy machine or a sanitizer slows both alike. Linear work takes ten to
    // forty times as long, as the larger tables leave the processor's caches; searching the keys at each insertion,
    // which took minutes, a hundred times and more.
    const std::string tenth = ObjectOfKeys(kKeys / 10);
    // The faster of two runs, so that one disturbed measurement does not raise the allowance.
    const double tenthSeconds = std::min(secondsToReadAndWrite(tenth), secondsToReadAndWrite(tenth));
    const std::string text = ObjectOfKeys(kKeys);
    // Ten times the keys may take up to 60 times as long, which lies between the forty of linear
    // work and the hundred of a search at each insertion.
    EXPECT_LT(secondsToReadAndWrite(text), 60 * tenthSeconds);

    const Json json = Json::Parse(text);
    const std::string dumped = json.Dump();
    // The text names one key more than this, but the repeated one adds no member.
    EXPECT_EQ(json.Size(), kKeys);
    EXPECT_EQ(json.Members().begin()->first, "k0");
    EXPECT_EQ(json["k7"], -7) << "a repeated key keeps its place and takes the last value";
    EXPECT_EQ(json["k499999"], 499'999);
    EXPECT_FALSE(json.Contains("k500000"));
    EXPECT_TRUE(dumped.starts_with(R"({"k0":0,"k1":1,)")) << dumped.substr(0, 40);
    EXPECT_EQ(Json::Parse(dumped), json);
}

TEST(JsonTest, AMapFindsEveryKeyAfterAdditionsAndErasures) {
    // Across the size at which a map starts to hash its keys, both ways.
    OrderedMap<int, int> map;
    std::vector<int> expected;
    for (int key = 0; key < 40; ++key) {
        // Multiples of 7 keep the key different from its position, so a mix-up of the two would
        // show.
        map[key * 7] = key;
        expected.push_back(key * 7);
    }
    // Removes 14 of the 40 entries, the first and the last among them. Later entries move up, so
    // any positions held for lookups must follow.
    for (int key = 0; key < 40; key += 3) {
        EXPECT_EQ(map.erase(key * 7), 1U);
        std::erase(expected, key * 7);
    }
    // Erases through an iterator instead of a key. Entry 8 is still there, as 8 is no multiple of
    // 3.
    map.erase(map.find(8 * 7));
    std::erase(expected, 8 * 7);
    // Key 3 is not a multiple of 7, so it is new and goes to the end.
    map.insert_or_assign(3, 99);
    expected.push_back(3);
    EXPECT_EQ(map.Keys(), expected);
    for (const int key : expected) {
        ASSERT_TRUE(map.contains(key)) << key;
    }
    EXPECT_FALSE(map.contains(0));
    EXPECT_EQ(map.at(3), 99);

    OrderedMap<std::string, int> texts = {{"a", 1}, {"b", 2}};
    for (int index = 0; index < 20; ++index) {
        texts.emplace(std::to_string(index), index);
    }
    // The copy must find its keys by itself, since the source is cleared and refilled below.
    const OrderedMap<std::string, int> copy = texts;
    EXPECT_EQ(copy.at(std::string_view("19")), 19);
    EXPECT_EQ(*copy.Find("a"), 1);
    texts.clear();
    // Guards against a lookup that still knows the keys from before the clear.
    EXPECT_EQ(texts.Find("a"), nullptr);
    texts["a"] = 5;
    EXPECT_EQ(texts.Keys(), std::vector<std::string>{"a"});
}

TEST(JsonTest, TextMadeAsciiMeansTheSame) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"caf\u00e9":"caf\u00e9"})", "{\"caf\u00e9\":\"caf\u00e9\"}"},
        {R"(["\u6f22\u5b57","\ud83d\udd0d"])", "[\"\u6f22\u5b57\",\"\U0001F50D\"]"},
        {R"(["a\ufffd\ufffdb\ufffd"])",
         "[\"a\xC3\xC3"
         "b\xED\xA0\x80\"]"},
        {R"({"plain":"\n"})", R"({"plain":"\n"})"},
    };
    for (const auto& [ascii, text] : cases) {
        EXPECT_EQ(JsonToAscii(text), ascii);
    }
    const Json json = Json::Parse(cases[1].second);
    EXPECT_EQ(Json::Parse(JsonToAscii(json.Dump())), json);
}

TEST(JsonTest, BadTextIsAnErrorWithItsLine) {
    EXPECT_THAT([] { Json::Parse("{\n\"a\" 1}"); }, ThrowsMessage<JsonError>(HasSubstr("line 2")));
    // Deep nesting must end in an error that can be caught, not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
    EXPECT_THROW(Json::Parse(""), JsonError);
}

TEST_F(FieldsTest, OneListServesEveryDialect) {
    Purse purse;
    purse.level = 1;
    purse.inGame = false;
    purse.coins = {{Coin::Energy, 5}, {Coin::Soft, 0}};
    EXPECT_EQ(ToJsonText(purse),
              R"({"cL":1,"fill":0.0,"owner":"","in_game":false,"c":{"Energy":5,"Soft":0},"shapes":[],"seen":null})");
    // The level equals its default of 1 and is left out along with the zero fill, the empty owner
    // and the unset "seen". The empty "shapes" stays, because empty collections have an option of
    // their own.
    EXPECT_EQ(ToJsonText(purse, {.OmitDefaults = true}), R"({"in_game":false,"c":{"Energy":5,"Soft":0},"shapes":[]})");
    // Zero is not the declared default, so the level is written this time.
    purse.level = 0;
    EXPECT_EQ(ToJsonText(purse, {.EnumKeysAsNumbers = true, .OmitEmptyCollections = true, .OmitDefaults = true}),
              R"({"cL":0,"in_game":false,"c":{"3":5,"0":0}})");
}

TEST_F(FieldsTest, ReadingKeepsWhatIsNotNamed) {
    Purse purse;
    purse.owner = "Ada";
    // The level arrives by its alias, one coin by number and one by name, and the list inside a
    // "$values" wrapper. "OWNER" matches nothing while case counts, so the owner remains "Ada".
    Populate(purse,
             Json::Parse(R"({"currentLevel": 4, "OWNER": "x", "c": {"3": 1, "Soft": 2}, "seen": {"$values": [7]}})"));
    EXPECT_EQ(ToJsonText(purse, {.OmitDefaults = true}),
              R"({"cL":4,"owner":"Ada","c":{"Energy":1,"Soft":2},"shapes":[],"seen":[7]})");

    // With case ignored "cl" does reach the level, but its null is skipped and the 4 stays.
    Populate(purse, Json::Parse(R"({"OWNER": "Bo", "cl": null})"), {.IgnoreNulls = true, .IgnoreCase = true});
    EXPECT_EQ(purse.owner, "Bo");
    EXPECT_EQ(purse.level, 4);

    // The rename applies to the field's key, not to the document's. The field now answers to "
    // old", so it reads 9 and the "cL" in the text no longer reaches it.
    const auto rename = [](std::string_view key) { return std::string(key == "cL" ? " old" : key); };
    EXPECT_EQ(FromJsonText<Purse>(R"({" old": 9, "cL": 2})", {.RenameKey = rename}).level, 9);
}

TEST_F(FieldsTest, TypeNamesOnlyChooseRegisteredTypesThatFit) {
    Engine::Get<TypeRegistry>().Add<Square, Stranger>();
    Purse purse;
    purse.shapes = {std::make_shared<Shape>(), std::make_shared<Square>()};
    purse.shapes[1]->sides = 4;
    const Json json = ToJson(purse, {.TypeNames = true});
    // Only the item whose type differs from the declared Shape carries a "$type"; the plain Shape
    // needs none.
    EXPECT_EQ(json["shapes"].Dump(), R"([{"sides":0},{"$type":"Tarnwick.Square, Tarnwick","sides":4}])");
    EXPECT_EQ(ToJson(FromJson<Purse>(json), {.TypeNames = true}), json);

    // The first is registered but is no Shape, the second is not registered at all. Both get the
    // same error.
    for (const char* type : {"Stranger", "Some.Where.Else, Module"}) {
        const Json shape = Json::Object{{"$type", type}};
        EXPECT_THAT([&] { FromJson<std::shared_ptr<Shape>>(shape); },
                    ThrowsMessage<JsonError>(HasSubstr("unknown type")));
    }
}

TEST_F(FieldsTest, ErrorsNameThePlace) {
    // The expected texts begin with the path to the value: list items by index, members and map
    // keys after a dot. The last row depends on the authored dialect, as the default one ignored
    // an unknown "OWNER" above.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{}, {"sides": 1.5}]})", "shapes[1].sides: expected an integer"},
        {R"({"cL": 3000000000})", "cL: expected an integer from"},
        {R"({"c": {"Gold": 1}})", "c.Gold: \"Gold\" is none of [Undefined, Soft, Energy]"},
        {R"({"owner": []})", "owner: expected a string"},
        {R"({"ownr": ""})", "ownr: unknown field"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { FromJsonText<Purse>(row.first, kAuthoredDialect); },
                    ThrowsMessage<JsonError>(HasSubstr(row.second)));
    }
}

TEST_F(FieldsTest, ANumberBeyondItsTypeIsReadAtTheLimitAndWrittenSoThatItReadsBackTheSame) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    const std::pair<const char*, float> cases[] = {
        {R"({"fill": 1e300})", kLargest},      // beyond a float
        {R"({"fill": -1e300})", -kLargest},    // below it
        {R"({"fill": "-1e300"})", -kLargest},  // as text
        {R"({"fill": "inf"})", kLargest},      // infinite
        {R"({"fill": 3.5})", 3.5F},            // within
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const Purse purse = FromJsonText<Purse>(text);
        EXPECT_EQ(purse.fill, expected);
        // The limited value is written with enough digits to come back as the same float.
        EXPECT_EQ(FromJsonText<Purse>(ToJsonText(purse)).fill, expected);
    }
    // A number that is too large has a nearest value to fall back on; "nan" has none, so it is an
    // error.
    EXPECT_THAT([] { FromJsonText<Purse>(R"({"fill": "nan"})"); }, ThrowsMessage<JsonError>(HasSubstr("fill")));

    // JSON can hold no infinity: written as null, it would not be read again.
    EXPECT_EQ(Json::Parse(Json(std::numeric_limits<double>::infinity()).Dump()).AsDouble(),
              std::numeric_limits<double>::max());
    EXPECT_THROW(Json(std::nan("")).Dump(), JsonError);
}

TEST_F(FieldsTest, AnIntegerBeyondItsMemberIsReadAsTheNearestItHoldsAndAFractionTowardZero) {
    // The limits are held in 64 bits, so that -kInt - 1 gives the lowest int without overflowing.
    constexpr std::int64_t kInt = std::numeric_limits<int>::max();
    // The lowest value is written as -kInt64 - 1 because its positive counterpart does not fit the
    // type.
    constexpr std::int64_t kInt64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kUnsigned = std::numeric_limits<unsigned>::max();
    // Each row gives the member, the number as it stands in the text, and the value expected.
    // Fractions are cut toward zero, so -9.99 gives -9, and -0.5 is 0 even for the unsigned count.
    const std::tuple<const char*, const char*, std::int64_t> cases[] = {
        {"score", "2147483647", kInt},  // exact at the top
        {"score", "2147483648", kInt},
        {"score", "-2147483649", -kInt - 1},
        {"score", "53900.5", 53900},
        {"score", "-53900.9", -53900},
        {"score", "1e300", kInt},
        {"score", "-1e300", -kInt - 1},
        {"score", "\"2147483648\"", kInt},                     // as text
        {"stamp", "9007199254740993", 9'007'199'254'740'993},  // exact beyond what a double holds
        {"stamp", "9223372036854775807", kInt64},
        {"stamp", "18446744073709551616", kInt64},
        {"stamp", "-9.99", -9},
        {"stamp", "-1e300", -kInt64 - 1},
        {"count", "-1", 0},
        {"count", "-0.5", 0},
        {"count", "4294967296", kUnsigned},
        {"count", "4294967295.5", kUnsigned},
        {"step", "32768", 32767},
        {"step", "-40000", -32768},
        {"step", "-1.5", -1},
        {"grade", "256", 255},
        {"grade", "-3", 0},
        {"grade", "200.7", 200},
    };
    for (const auto& [member, number, expected] : cases) {
        // Doubled braces stand for single ones in a format string, giving for example {"score":
        // 1e300}.
        const std::string text = fmt::format(R"({{"{}": {}}})", member, number);
        SCOPED_TRACE(text);
        // Needs the player's copy: authored data would refuse most of these rows.
        Tally tally = FromJsonText<Tally>(text, kPlayerCopy);
        EXPECT_EQ(Fields::Of(tally).At(member).Get(), expected);
        Tally again = FromJsonText<Tally>(ToJsonText(tally), kPlayerCopy);
        EXPECT_EQ(Fields::Of(again).At(member).Get(), expected) << "written so that it reads back the same";
    }
    Tally tally;
    // Setting a field directly applies the same limit as reading: minus infinity becomes the
    // lowest int.
    Fields::Of(tally).At("score").Set(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(tally.score, -kInt - 1);

    // What is no number keeps its error.
    for (const char* text : {R"({"score": "53900.5"})", R"({"score": "many"})", R"({"count": true})",
                             R"({"step": null})", R"({"grade": [1]})"}) {
        // Quoted whole numbers are read, as the table shows, but a quoted fraction is not,
        // although the same number without quotes is.
        EXPECT_THAT([&] { FromJsonText<Tally>(text, kPlayerCopy); },
                    ThrowsMessage<JsonError>(HasSubstr("expected an integer")))
            << text;
    }
    EXPECT_THROW(Fields::Of(tally).At("score").Set(std::nan("")), JsonError);
}

TEST_F(FieldsTest, WhereTheDataComesFromDecidesWhatAValueItsMemberCannotHoldBecomes) {
    constexpr std::int64_t kInt = std::numeric_limits<int>::max();
    struct Case {
        const char* text;
        /// What a player's copy reads: the member, with the warning that names it if it is passed over.
        const char* member;
        std::int64_t read;
        const char* passedOver;
        /// The error of authored data, which is what a document that names no source is; null where it is not
        /// refused.
        const char* refused;
    };
    // Numbers have a nearest value, so a count or star out of range is limited without a warning.
    // An enumeration has none: 99 is not turned into Energy, its highest, but replaced by 0 or the
    // declared fallback, and the warning names what was lost. A number that matches a name
    // exactly, such as 3.0, is accepted from either source.
    const Case cases[] = {
        {R"({"count": 3000000000})", "count", kInt, nullptr, "count: expected an integer from"},
        {R"({"count": 1.5})", "count", 1, nullptr, "count: expected an integer"},
        {R"({"count": 1e400})", "count", kInt, nullptr, "count: expected an integer"},
        {R"({"count": -1e400})", "count", -kInt - 1, nullptr, "count: expected an integer"},
        {R"({"stars": 6})", "stars", 5, nullptr, "stars: expected an integer from 0 to 5"},
        {R"({"stars": -1})", "stars", 0, nullptr, "stars: expected an integer from 0 to 5"},
        {R"({"stars": 1e300})", "stars", 5, nullptr, "stars: expected an integer"},
        {R"({"stars": 5})", "stars", 5, nullptr, nullptr},
        {R"({"coin": 99})", "coin", 0, "The saved 99 of \"coin\"", "coin: 99 is none of [Undefined, Soft, Energy]"},
        {R"({"coin": -2})", "coin", 0, "The saved -2 of \"coin\"", "coin: -2 is none of"},
        {R"({"coin": 2.5})", "coin", 0, "The saved 2.5 of \"coin\"", "coin: 2.5 is none of"},
        {R"({"coin": 1e300})", "coin", 0, "The saved 1e+300 of \"coin\"", "coin: 1e+300 is none of"},
        {R"({"coin": 1e400})", "coin", 0, "of \"coin\"", "coin: 1.7976931348623157e+308 is none of"},
        {R"({"coin": "Gold"})", "coin", 0, "The saved \"Gold\" of \"coin\"", "coin: \"Gold\" is none of"},
        {R"({"coin": 3.0})", "coin", 3, nullptr, nullptr},
        {R"({"coin": -1})", "coin", -1, nullptr, nullptr},
        {R"({"chosen": 7})", "chosen", 3, "The saved 7 of \"chosen\"", "chosen: 7 is none of"},
        {R"({"chosen": 0})", "chosen", 0, nullptr, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        Standing standing = FromJsonText<Standing>(row.text, kPlayerCopy);
        EXPECT_EQ(Fields::Of(standing).At(row.member).Get(), row.read);
        if (row.passedOver) {
            ExpectProblem(row.passedOver);
        }
        // After the expected warning is claimed nothing may remain, so a value is reported once
        // and a limited number not at all.
        EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
        if (row.refused) {
            // Tested with no dialect as well as the authored one, because a document without a
            // source must be just as strict.
            EXPECT_THAT([&] { FromJsonText<Standing>(row.text); }, ThrowsMessage<JsonError>(HasSubstr(row.refused)));
            EXPECT_THAT([&] { FromJsonText<Standing>(row.text, kAuthoredDialect); },
                        ThrowsMessage<JsonError>(HasSubstr(row.refused)));
        } else {
            // A row without an error must read the same from authored data.
            Standing exact = FromJsonText<Standing>(row.text);
            EXPECT_EQ(Fields::Of(exact).At(row.member).Get(), row.read);
        }
        EXPECT_THAT(log.TakeProblems(), testing::IsEmpty()) << "authored data is refused, not passed over";
    }

    // An item or a key that is none of the names stands for nothing, and the rest stay; authored data refuses it.
    const char* lists = R"({"spent": [0, 99, 3, 1.5], "held": {"3": 4, "9": 5, "0": 6}})";
    const Standing read = FromJsonText<Standing>(lists, kPlayerCopy);
    // The bad items 99 and 1.5 are dropped, and no fallback is put in their place.
    EXPECT_EQ(read.spent, (std::vector{Coin::Soft, Coin::Energy}));
    EXPECT_EQ(ToJson(read.held), Json::Parse(R"({"Energy": 4, "Soft": 6})"));
    // One for each dropped entry: 99, 1.5 and the key "9".
    EXPECT_EQ(log.TakeProblems().size(), 3);
    EXPECT_THAT([&] { FromJsonText<Standing>(lists); }, ThrowsMessage<JsonError>(HasSubstr("spent[1]: 99 is none of")));
    EXPECT_THAT([&] { FromJsonText<Standing>(R"({"held": {"3": 4, "9": 5}})"); },
                ThrowsMessage<JsonError>(HasSubstr("held.9: \"9\" is none of")));

    // So does a key that is no integer its map holds, which authored data refuses.
    for (const char* key : {"2.5", "1e300", "1e400", "2147483648", "99999999999", "-2147483649", "many"}) {
        const std::string text = fmt::format(R"({{"byStar": {{"1": 2, "{}": 3, "-1": 4}}}})", key);
        SCOPED_TRACE(text);
        // A key out of range is dropped with its value and not limited as a number would be, since
        // a limited key could fall together with another entry.
        EXPECT_EQ(FromJsonText<Standing>(text, kPlayerCopy).byStar, (std::map<int, int>{{-1, 4}, {1, 2}}));
        ExpectProblem(fmt::format("The saved \"{}\" of \"byStar\"", key));
        EXPECT_THROW(FromJsonText<Standing>(text), JsonError);
    }

    // A number beyond every double is the largest of its sign, wherever it stands, and text is left alone.
    const Json parsed = Json::Parse(R"([1e400, -2E+999, 10e-999, "1e400", 1.5 /* 1e400 */])");
    EXPECT_EQ(parsed.Dump(),
              Json::Parse(R"([1.7976931348623157e308, -1.7976931348623157e308, 0.0, "1e400", 1.5])").Dump());
}

TEST_F(FieldsTest, FieldsAreReachedByName) {
    Purse purse;
    const Fields fields = Fields::Of(purse);
    // The field was added as "Level", so this lookup by name does not depend on case. The text is
    // converted to the member's type.
    fields.At("level").Set("12");
    fields.At("fill").Set("0.5");
    EXPECT_EQ(fields.At("Level").Get(), 12);
    // Gives the address of the member itself, so a write through it changes the purse.
    EXPECT_EQ(fields.At("fill").As<float>(), &purse.fill);
    EXPECT_EQ(purse.fill, 0.5F);
    // Trailing characters make the whole text invalid; the leading 12 is not used.
    EXPECT_THROW(fields.At("Level").Set("12x"), JsonCastError);
    EXPECT_EQ(fields.Find("absent"), nullptr);
}

TEST_F(FieldsTest, OnlyAnEnumerationsFieldsCarryItsNames) {
    struct Wallet {
        Coin coin = Coin::Energy;
        Purse purse;
        Coin Spent() const { return Coin::Soft; }
    } wallet;
    Fields fields;
    fields.Add("coin", wallet.coin);
    // A property reads through a getter on the given object, so the wallet must live as long as
    // the field list.
    fields.Property("spent", &wallet, &Wallet::Spent);
    fields.Add("level", wallet.purse.level);
    fields.Add("coins", wallet.purse.coins);
    for (const char* named : {"coin", "spent"}) {
        ASSERT_NE(fields.At(named).Enum(), nullptr) << named;
        // Compares addresses: fields of one enumeration share a single table of names.
        EXPECT_EQ(fields.At(named).Enum(), &EnumNames::Of<Coin>()) << named;
        EXPECT_EQ(fields.At(named).Enum()->NameOf(fields.At(named).Get().AsInt64()),
                  std::string(named) == "coin" ? "Energy" : "Soft");
    }
    EXPECT_EQ(fields.At("level").Enum(), nullptr);
    // The map's keys are coins, but the field's own value is a map and so has no names.
    EXPECT_EQ(fields.At("coins").Enum(), nullptr);
}

}  // namespace
}  // namespace tarnwick

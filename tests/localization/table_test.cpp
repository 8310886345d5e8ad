/*
 * Checks the binary text table from both ends: tables are built from key-value pairs or from a
 * folder of JSON sources, and read back through TextOf. The expected bytes are written out by
 * hand, so a change to writer and reader together still shows. Damaged input, faulty escapes and
 * faulty sources have to end in an exception, with no table left behind by a failed run.
 */
#include "engine/platform/files.h"
#include "engine/scene/asset.h"
#include "localization/table/binary_io.h"
#include "localization/table/transcoders.h"
#include "localization/table/unescape.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using LocalizationDataUtils::FromKeyValueByLocaleDictionary;

// Reads the bytes afresh on each call, so one damaged table cannot affect the next. A key without
// a text comes back as itself, which the tests use to tell a miss from a hit.
std::string TextOf(const std::string& tableBytes, const std::string& code, const std::string& key) {
    auto table = LocalizationData::ReadFromFile(std::make_shared<TextAsset>(tableBytes));
    table.LoadLocale(code);
    return table.GetString(key);
}

// The s suffix on the literal is needed because the bytes contain zeros, and a plain C string
// would end at the first one. Locale names go in as "en-US" and "fr_FR" but are looked up as
// "enus" and "frfr".
TEST(LocalizationTableTest, HasTheFixedByteLayout) {
    // clang-format off
    const std::string bytes =
        "\1\0" "alpha1\0\0\0\0\0" "\0" "\2\0"  // The header.
        "enus\0" "\0\0\0" "\x30\0\0\0\0\0\0\0"  // The definitions.
        "frfr\0" "\0\0\0" "\x5F\0\0\0\0\0\0\0"
        "\2\0\0\0"  // The first block.
        "\1A" "\0\0\0\0\0\0\0\0" "\2\0\0\0"
        "\1B" "\2\0\0\0\0\0\0\0" "\1\0\0\0"
        "hi!" "\13sanityCheck"
        "\0\0\0\0" "\13sanityCheck"s;  // The second.
    // clang-format on
    EXPECT_EQ(FromKeyValueByLocaleDictionary({{"en-US", {{"A", "hi"}, {"B", "!"}}}, {"fr_FR", {}}}).GetBytes(), bytes);
    EXPECT_EQ(TextOf(bytes, "enus", "B"), "!");
    // A locale without texts and a locale that the table lacks behave alike: both give the key
    // back.
    EXPECT_EQ(TextOf(bytes, "frfr", "B"), "B");
    EXPECT_EQ(TextOf(bytes, "dede", "B"), "B");
}

TEST(LocalizationTableTest, DamageIsAnErrorAndNeverACrash) {
    // A length of 200 does not fit in seven bits, unlike the lengths of the other keys here.
    const std::string longKey(200, 'K');
    const std::string bytes = FromKeyValueByLocaleDictionary({{"en-us", {{"A", "one"}, {longKey, "two"}}}}).GetBytes();
    ASSERT_EQ(TextOf(bytes, "enus", longKey), "two");
    // Every shorter prefix must be refused, even one that lacks just the last byte. A changed byte
    // may go unnoticed, so there either an exception or a short text passes.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(TextOf(bytes.substr(0, at), "enus", "A"), LocalizationError) << at;
        for (const char garbage : {'\x7F', '\xFF'}) {
            try {
                // Each round damages a fresh copy, so faults do not add up. Six bytes are "one"
                // and "two" together, the longest text that a wrong length may yield.
                EXPECT_LE(TextOf(std::string(bytes).replace(at, 1, 1, garbage), "enus", "A").size(), 6U);
            } catch (const LocalizationError&) {
            }
        }
    }
    EXPECT_THAT([&] { TextOf(bytes.substr(0, bytes.size() - 1) + "x", "enus", "A"); },
                testing::ThrowsMessage<LocalizationError>(
                    "Invalid LocaleData. Sanity check read sanityChecx does not match expected value of sanityCheck"));
}

TEST(LocalizationTableTest, ResolvesEscapes) {
    // The octal escape takes at most three digits, so \0101 is \010, a backspace, followed by the
    // digit 1. \cJ keeps the low five bits of J, 0x4A, which gives 0x0A, a newline.
    EXPECT_EQ(Unescape(R"(a\nb\\n\[\e\x41\0101\cJ)"), "a\nb\\n[\033A\b1\n");
    // D83D and DD0D form a surrogate pair for the single character U+1F50D. The D83D before the
    // full stop has no partner and becomes U+FFFD.
    EXPECT_EQ(Unescape(R"(\xE9\u20AC\uD83D\uDD0D\uD83D.)"), "é€🔍\uFFFD.");
    for (const char* invalid : {R"(\q)", R"(\7)", R"(\x4)", R"(\u12-4)", R"(\c1)", "end\\"}) {
        EXPECT_THROW(Unescape(invalid), LocalizationError) << invalid;
    }
}

TEST(TranscoderTest, MakesOneTableOfAFolderUnlessASourceIsFaulty) {
    const TemporaryFolder folder;
    // The folder "out" does not exist yet, so transcoding has to create it.
    const auto table = folder.Path() / "out" / "all.quillloc";
    const auto transcoder = FileTranscoderFactory::GetTranscoder("en-US.JSON");
    Files::Write(folder.Path() / "en-US.json", R"({"YES": "Yes"})");
    // The closing brace is missing, and this one source must spoil the whole folder, although the
    // other is sound.
    Files::Write(folder.Path() / "de-DE.json", R"({"YES": "Ja")");
    EXPECT_ANY_THROW(transcoder->TranscodeDirectory(folder.Path(), table));
    EXPECT_FALSE(KeyValuePairsByLocaleTranscoder(std::nullopt).Transcode(table));
    EXPECT_FALSE(exists(table));

    Files::Write(folder.Path() / "de-DE.json", R"({"YES": "Ja"})");
    ASSERT_TRUE(transcoder->TranscodeDirectory(folder.Path(), table));
    EXPECT_EQ(TextOf(*Files::Read(table), "dede", "YES"), "Ja");

    // Its name differs from en-US.json but means the same locale, which may have just one source,
    // even when the second is empty.
    Files::Write(folder.Path() / "en_us.json", "{}");
    EXPECT_THROW(transcoder->TranscodeDirectory(folder.Path(), table), LocalizationError);
    // A known extension without a transcoder gives null, while an unknown one throws.
    EXPECT_FALSE(FileTranscoderFactory::GetTranscoder("en-US.shub"));
    EXPECT_THROW(FileTranscoderFactory::GetTranscoder("en-US.csv"), std::invalid_argument);
}

}  // namespace
}  // namespace tarnwick

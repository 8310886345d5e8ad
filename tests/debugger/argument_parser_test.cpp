/*
 * Feeds word lists to the argument parser and checks the values, the results of the Try calls and
 * the exact error text, then does the same for colours and their hex form. A parser must have its
 * named arguments and flags declared before it parses, which the helper takes care of. Word 0 is
 * the command itself, so positions count from 1. Errors gather in the parser as values are read,
 * so the order of the reads matters.
 */
#include "debugger/argument_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/vec.h"

namespace tarnwick::debugger {
namespace {

// The error text starts with this line even when nothing went wrong, so a parser without errors is
// one whose text equals it.
constexpr std::string_view kHeader = "***** There were errors while parsing *****\n";

ArgumentParser Parsed(const std::vector<std::string>& argv, std::vector<std::string> arguments = {},
                      std::vector<std::string> flags = {}) {
    ArgumentParser parser;
    for (std::string& argument : arguments) {
        parser.AddArgument(std::move(argument));
    }
    for (std::string& flag : flags) {
        parser.AddFlag(std::move(flag));
    }
    parser.ParseArgs(argv);
    return parser;
}

// The last of two values wins. An undeclared name reads as empty or 0 and records no error, while
// a declared name that was not given reads as no value at all. A second equals sign makes the
// parse itself fail.
TEST(ArgumentParser, ReadsDeclaredNamedArgumentsOnly) {
    ArgumentParser declared = Parsed({"cmd", "level=3", "level=4"}, {"level"});
    EXPECT_EQ(declared.GetVal<int>("level"), 4);
    int level = 0;
    EXPECT_TRUE(declared.TryGetVal("level", level));
    EXPECT_EQ(declared.ParseError(), kHeader);

    ArgumentParser undeclared = Parsed({"cmd", "level=3"});
    EXPECT_EQ(undeclared.GetVal("level"), "");
    EXPECT_EQ(undeclared.GetVal<int>("level"), 0);
    EXPECT_FALSE(undeclared.TryGetVal("level", level));
    EXPECT_EQ(undeclared.ParseError(), kHeader);

    ArgumentParser missing = Parsed({"cmd"}, {"level"});
    EXPECT_EQ(missing.GetVal("level"), std::nullopt);
    EXPECT_FALSE(missing.TryGetVal("level", level));

    ArgumentParser doubled;
    doubled.AddArgument("level");
    EXPECT_FALSE(doubled.ParseArgs({"cmd", "level=1=2"}));
    EXPECT_EQ(doubled.ParseError(), std::string(kHeader) + "Invalid input for parameter 'level'");
}

// The name must match in letter case, be declared and stand alone: HIDE does not set hide, and
// show=1 does not set show.
TEST(ArgumentParser, SetsAFlagOnlyForItsExactName) {
    ArgumentParser parser = Parsed({"fps.gui", "show", "HIDE", "other"}, {}, {"show", "hide"});
    EXPECT_TRUE(parser.GetFlag("show"));
    EXPECT_FALSE(parser.GetFlag("hide"));
    EXPECT_FALSE(parser.GetFlag("other"));
    EXPECT_FALSE(Parsed({"cmd", "show=1"}, {}, {"show"}).GetFlag("show"));
}

// Blanks around a number and a leading plus are accepted. 3000000000 is above the largest 32-bit
// int, 2147483647, so it is refused like a word, though the same text reads well as a 64-bit value
// below. An empty word gives 0 without an error.
TEST(ArgumentParser, ConvertsPositionalWordsAndReportsWhatDoesNot) {
    struct Case {
        std::string word;
        int asInt;
        std::string error;
    };
    const Case cases[] = {
        {"42", 42, ""},
        {" -7 ", -7, ""},
        {"+5", 5, ""},
        {"abc", 0, "\nArgument 'abc' could not be parsed as 'int'."},
        {"3000000000", 0, "\nArgument '3000000000' could not be parsed as 'int'."},
        {"1.5", 0, "\nArgument '1.5' could not be parsed as 'int'."},
        {"", 0, ""},
    };
    for (const Case& each : cases) {
        ArgumentParser parser = Parsed({"cmd", each.word});
        EXPECT_EQ(parser.GetValAt<int>(1), each.asInt) << each.word;
        EXPECT_EQ(parser.ParseError(), std::string(kHeader) + each.error) << each.word;
    }
    ArgumentParser parser = Parsed({"cmd", "x"});
    int value = 9;
    // A failed try still writes to its output: the 9 becomes 0.
    EXPECT_FALSE(parser.TryGetValAt(1, value));
    EXPECT_EQ(value, 0);

    EXPECT_EQ(Parsed({"cmd", "3000000000"}).GetValAt<std::int64_t>(1), 3000000000);
    EXPECT_FLOAT_EQ(Parsed({"cmd", "2.5"}).GetValAt<float>(1), 2.5F);
    EXPECT_DOUBLE_EQ(Parsed({"cmd", "-1e3"}).GetValAt<double>(1), -1000.0);
    EXPECT_EQ(Parsed({"cmd", "Some Text"}).GetValAt<std::string>(1), "Some Text");
}

// The failed conversion is recorded first. Trying position 5 leaves that record as it is, but
// getting position 5 drops it, so only the new message follows the header.
TEST(ArgumentParser, AMissingPositionReplacesTheErrorsButTryLeavesThem) {
    ArgumentParser parser = Parsed({"cmd", "x"});
    parser.GetValAt<int>(1);
    int value = 1;
    EXPECT_FALSE(parser.TryGetValAt(5, value));
    EXPECT_EQ(parser.ParseError(), std::string(kHeader) + "\nArgument 'x' could not be parsed as 'int'.");
    EXPECT_EQ(parser.GetValAt<int>(5), 0);
    EXPECT_EQ(parser.ParseError(), std::string(kHeader) + "Could not retrieve argument at position 5");
}

TEST(ArgumentParser, ReadsBoolsInAnyLetterCase) {
    ArgumentParser parser = Parsed({"cmd", " TRUE", "", "False", "yes"});
    EXPECT_TRUE(parser.GetValAt<bool>(1));
    EXPECT_FALSE(parser.GetValAt<bool>(2));
    EXPECT_FALSE(parser.GetValAt<bool>(3));
    EXPECT_EQ(parser.ParseError(), kHeader);
    bool value = true;
    EXPECT_FALSE(parser.TryGetValAt(4, value));
}

// A wrong number of parts and a part that is no number give different messages. The text 1,2,3 is
// good as a Vec3 and refused as a Vec2, and the two errors are joined in the order of the reads.
TEST(ArgumentParser, ReadsVectorsOfCommaSeparatedFloats) {
    ArgumentParser parser = Parsed({"cmd", "1,2", "1,2,3", "1,x,3"});
    const Vec2 flat = parser.GetValAt<Vec2>(1);
    EXPECT_EQ(flat.x, 1);
    EXPECT_EQ(flat.y, 2);
    EXPECT_EQ(parser.ParseError(), kHeader);
    EXPECT_EQ(parser.GetValAt<Vec3>(2).z, 3);
    parser.GetValAt<Vec2>(2);
    parser.GetValAt<Vec3>(3);
    EXPECT_EQ(parser.ParseError(),
              std::string(kHeader) +
                  "\nArgument '1,2,3' could not be parsed as 'Vector2' because it has an invalid amount of parameters"
                  "\nArgument '1,x,3' could not be parsed as 'Vector3' because value 'x' could not be parsed as "
                  "float.");
    EXPECT_EQ(Parsed({"cmd", "1,2,3,4"}).GetValAt<Vec4>(1).w, 4);
}

// Each pair of digits is one channel out of 255: 89 is 137 and AF is 175. Six digits leave alpha
// at 1.
TEST(ColorConverter, TurnsHexTextsIntoColoursAndBack) {
    const Color sky = ColorConverter::HexToRGB("89AFFF");
    EXPECT_FLOAT_EQ(sky.r, 137.0F / 255);
    EXPECT_FLOAT_EQ(sky.g, 175.0F / 255);
    EXPECT_FLOAT_EQ(sky.b, 1);
    EXPECT_FLOAT_EQ(sky.a, 1);
    EXPECT_EQ(ColorConverter::HexToRGB("89afff"), sky);
    EXPECT_FLOAT_EQ(ColorConverter::HexToRGB("89AFFF80").a, 128.0F / 255);
    EXPECT_EQ(ColorConverter::RGBToHex(Color::White()), "FFFFFFFF");
    // Channels are rounded to the nearest step: 0.5 * 255 = 127.5 gives 128, or 80, and 0.25 * 255
    // = 63.75 gives 64, or 40. Cutting off the fraction would give 7F and 3F.
    EXPECT_EQ(ColorConverter::RGBToHex({1, 0.5F, 0, 0.25F}), "FF800040");
    EXPECT_EQ(ColorConverter::RGBToHex(ColorConverter::HexToRGB("12AB9C80")), "12AB9C80");
    // A text too short to hold a colour reads as far as it goes, rather than beyond its end.
    EXPECT_FLOAT_EQ(ColorConverter::HexToRGB("FF").r, 1);
}

}  // namespace
}  // namespace tarnwick::debugger

/*
 * Checks Unicode helpers for case, code points, UTF-16 and locale formatting against literal
 * results.
 */
#include "engine/text/unicode.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(Unicode, ChangesCaseBeyondAscii) {
    // Upper case can be longer: the one ß becomes two letters.
    EXPECT_EQ(Unicode::ToUpper("straße, ёж"), "STRASSE, ЁЖ");
    EXPECT_EQ(Unicode::ToLower("ÉTÉ I"), "été i");
}

TEST(Unicode, CountsCodePointsAndSurvivesMalformedBytes) {
    // The four characters take 1, 2, 3 and 4 bytes, ten in all.
    EXPECT_EQ(Unicode::CodePointCount("aé日🔍"), 4U);
    EXPECT_EQ(Unicode::Prefix("aé日🔍", 3), "aé日");
    EXPECT_EQ(Unicode::Prefix("aé", 9), "aé");
    EXPECT_EQ(Unicode::ToUtf16("🔍a\xE6"), u"🔍a\uFFFD");
    // A sequence cut short after two bytes counts as one code point.
    EXPECT_EQ(Unicode::CodePointCount("a\xE6\x97"), 2U);
    EXPECT_EQ(Unicode::FromUtf16(u"é🔍"), "é🔍");
}

TEST(Unicode, FormatsNumbersAndMoneyForALocale) {
    EXPECT_EQ(Unicode::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(Unicode::FormatNumber(1234567, "de-de"), "1.234.567");
    EXPECT_EQ(Unicode::FormatCurrency(1.99, "en-gb"), "£1.99");
    EXPECT_EQ(Unicode::FindLocaleOfCurrency("jpy"), "ja_JP");
    EXPECT_EQ(Unicode::FindLocaleOfCurrency("???"), std::nullopt);
}

}  // namespace
}  // namespace tarnwick

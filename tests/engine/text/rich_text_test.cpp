/*
 * Checks that cutting marked-up text after a number of shown characters leaves text that is
 * complete in itself. The first test compares literal results; the second parses the prefix and
 * the whole and compares them character by character. Both pass FindColor, which decides whether a
 * color tag counts as a tag at all.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Knows one name and otherwise reads hex; for "puce" it finds nothing, which makes that tag plain
// letters in the cases below.
std::optional<Color> FindColor(std::string_view name) {
    return name == "seal" ? std::optional(Color{0.2F, 0.3F, 0.4F, 1}) : Color::FromHex(name);
}

struct PrefixCase {
    const char* text;
    std::size_t count;
    const char* prefix;
};

TEST(RichTextPrefix, ClosesWhatIsOpenAfterTheLastCharacter) {
    // Tags cost nothing towards the count. In the first text four characters are H, i, the space
    // and A, and the bold tag still open there gets its closing tag. A text reached to its end
    // comes back unchanged, even with a tag left open.
    const PrefixCase cases[] = {
        {"Hi <b>Al</b>!", 0, ""},
        {"Hi <b>Al</b>!", 3, "Hi "},
        {"Hi <b>Al</b>!", 4, "Hi <b>A</b>"},
        {"Hi <b>Al</b>!", 5, "Hi <b>Al</b>"},
        {"Hi <b>Al</b>!", 6, "Hi <b>Al</b>!"},
        {"Hi <b>Al</b>!", 60, "Hi <b>Al</b>!"},
        // nested, innermost closed first
        {"<color=seal><b>gull</b></color>, ok", 1, "<color=seal><b>g</b></color>"},
        {"<color=seal><b>gull</b></color>, ok", 5, "<color=seal><b>gull</b></color>,"},
        {"<b>a<i>bc</i>d</b>", 2, "<b>a<i>b</i></b>"},
        {"<b>a<i>bc</i>d</b>", 3, "<b>a<i>bc</i></b>"},
        {"<b>a<i>bc</i>d</b>", 4, "<b>a<i>bc</i>d</b>"},
        {R"(<size="96">big</size>)", 1, R"(<size="96">b</size>)"},
        {"<color=#ff0000>red</color>", 2, "<color=#ff0000>re</color>"},
        // a tag at the end, and one left open to the end
        {"ab<i></i>", 2, "ab<i></i>"},
        {"<b>ab", 1, "<b>a</b>"},
        {"<b>ab", 2, "<b>ab"},
        // what is no tag is letters like any other
        {"<u>a</u>", 2, "<u"},
        {"<color=puce>a</color>", 3, "<co"},
        {"a</b>c", 2, "a<"},
        {"<b><i>x</b></i>", 2, "<b><i>x<</i></b>"},
        {"a < b", 3, "a <"},
        // counted in characters, never in bytes
        {"Hi <b>thére</b>", 6, "Hi <b>thé</b>"},
        {"<i>🐟日</i>", 1, "<i>🐟</i>"},
        {"a\xE6\x97<b>c</b>", 2, "a\xE6\x97"},
    };
    for (const auto& [text, count, prefix] : cases) {
        EXPECT_EQ(RichTextPrefix(text, count, FindColor), prefix) << text << " " << count;
    }
}

TEST(RichTextPrefix, ReadsAsTheSameCharactersInTheSameStyles) {
    for (const char* text : {"<color=seal>Tea <b>and <i>cake</i></b></color>!", "<size=40>é</size> <b>日</b>"}) {
        const std::vector<StyledCharacter> whole = ParseRichText(text, FindColor);
        for (std::size_t count = 0; count <= whole.size(); ++count) {
            const std::vector<StyledCharacter> part = ParseRichText(RichTextPrefix(text, count, FindColor), FindColor);
            // Stops the test on a wrong length, because the loop below indexes part up to count.
            ASSERT_EQ(part.size(), count) << text;
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_EQ(part[i].codePoint, whole[i].codePoint);
                EXPECT_EQ(part[i].style.bold, whole[i].style.bold);
                EXPECT_EQ(part[i].style.italic, whole[i].style.italic);
                EXPECT_EQ(part[i].style.tint, whole[i].style.tint);
                EXPECT_EQ(part[i].style.size, whole[i].style.size);
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick

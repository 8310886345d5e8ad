/*
 * Checks how a label turns a string into lines, widths and quads, and how fonts, raster scales and
 * glyph atlases behave beneath it. The fixture holds one Text component, and LinesAt and WidthOf
 * replace its string before measuring, so a later call meets the settings that earlier ones left.
 * Many expected widths are ratios to another measurement instead of fixed numbers. The scale and
 * atlas tests build their own objects.
 */
#include "engine/text/text.h"

#include <set>

#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/installed_fonts.h"
#include "engine/text/theme.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    /// The pieces of the original string that make up the lines.
    std::vector<std::string> LinesAt(float width, const std::string& source) {
        text->GetTransform().sizeDelta = {width, 100};
        text->SetText(source);
        std::vector<std::string> pieces;
        const std::vector<TextLine>& lines = text->Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // start is an offset in bytes into the source, tags included; a line reaches to the
            // next start, and the last one to the end.
            const std::size_t end = i + 1 < lines.size() ? lines[i + 1].start : source.size();
            pieces.push_back(source.substr(lines[i].start, end - lines[i].start));
        }
        return pieces;
    }

    float WidthOf(const std::string& source) {
        text->SetText(source);
        return text->PreferredSize(0);
    }

    DrawList Draw(float pixelsPerUnit) {
        DrawList list;
        list.Reset(1000, 1000);
        DrawList::Pen pen;
        // The fractional origin means that quads land on whole pixels only if Draw rounds them
        // there.
        pen.toPixels = Affine::From({500.3F, 500.6F}, 0, {pixelsPerUnit, pixelsPerUnit});
        list.SetPen(pen);
        text->Draw(list);
        return list;
    }

    Ref<Text> text = SceneObject::Create("Label")->AddComponent<Text>();
};

TEST_F(TextTest, LinesStartWhereTheyDoInTheOriginalString) {
    // Tags stay with their word, and a space with the word before it. A final newline opens one
    // more, empty line, while an empty string has no lines.
    EXPECT_THAT(LinesAt(200, "café <b>harbour</b> tea\n\nsea\n"),
                ElementsAre("café ", "<b>harbour</b> ", "tea\n", "\n", "sea\n", ""));
    EXPECT_THAT(LinesAt(100, "mmmmm"), ElementsAre("mm", "mm", "m"));
    EXPECT_THAT(LinesAt(0, "ab"), ElementsAre("a", "b"));
    EXPECT_THAT(LinesAt(100, ""), ElementsAre());
    // A label exactly as wide as its text must not wrap through rounding.
    EXPECT_THAT(LinesAt(WidthOf("tea and cake"), "tea and cake"), ElementsAre("tea and cake"));

    text->Wrap = false;
    EXPECT_THAT(LinesAt(10, "tea and cake\nsea"), ElementsAre("tea and cake\n", "sea"));
}

TEST_F(TextTest, TagsNestAndAnythingElseIsShownAsItStands) {
    const float plain = WidthOf("harbour");
    EXPECT_GT(WidthOf("<b>harbour</b>"), plain);
    EXPECT_FLOAT_EQ(WidthOf("<color=#00000000>harbour</color>"), plain);
    EXPECT_FLOAT_EQ(WidthOf("<color=seal><size=96>harbour</size></color>"), 2 * plain);
    // Closing the inner size returns to 96, twice the default of 48, and not to the default.
    EXPECT_FLOAT_EQ(WidthOf("<size=96><size=9></size>harbour"), 2 * plain);

    for (const char* source : {"<u>a</u>", "a</b>", "<size=big>a", "<size=>", "<color=puce>a", "a < b", "<b"}) {
        // Set again in each round, because the round before ended with it off.
        text->RichText = true;
        const float parsed = WidthOf(source);
        text->RichText = false;
        EXPECT_EQ(parsed, WidthOf(source)) << source;
    }
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustOrMay) {
    text->ShrinkToFit = true;
    const float width = WidthOf("Investigate") * 0.75F;
    EXPECT_THAT(LinesAt(width, "Investigate"), ElementsAre("Investigate"));
    EXPECT_NEAR(text->Lines()[0].width, width, 0.1);

    // Fitting 0.75 of the width takes size 36, which is 0.75 of 48; a floor of 44 forbids that, so
    // the word is broken over two lines.
    text->MinSize = 44;
    EXPECT_EQ(LinesAt(width, "Investigate").size(), 2U);
}

TEST_F(TextTest, AuthoredFieldsRefineTheStyleInAnyOrder) {
    // The style comes last in the JSON and still does not overwrite the size and color given
    // beside it.
    Populate(*text, Json::Parse(R"({"size": 20, "color": "#ff0000", "style": "button"})"), kAuthoredDialect);
    EXPECT_EQ(text->Style.Size, 20);
    EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(text->Style.Outline, Theme::Current().GetStyle("button").look.Outline);
    EXPECT_THROW(text->SetStyleName("nonesuch"), JsonError);
}

TEST_F(TextTest, DrawsTexelForPixelWithOutlinesBehindAndInvisibleLettersLeftOut) {
    text->SetColor({1, 0, 0, 1});
    text->Style.Outline = {{0, 0, 1, 1}, 3};
    text->SetText("<color=#00000000>.</color>I<color=#00ff00>I</color>");

    for (const float scale : {0.37F, 1.5F}) {
        Step(2);
        const DrawList list = Draw(scale);
        const auto vertices = list.Vertices();
        const auto pageSize = static_cast<float>(list.Batches()[0].picture->Width());
        std::vector<Color32> tints;
        // Four vertices make a quad, with i + 2 the corner opposite i.
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            tints.push_back(vertices[i].tint);
            EXPECT_NEAR(vertices[i].x, std::round(vertices[i].x), 0.01);
            EXPECT_NEAR(vertices[i].y, std::round(vertices[i].y), 0.01);
            // Width in pixels must equal width in texels; u runs from 0 to 1 over the page, hence
            // the factor.
            EXPECT_NEAR(vertices[i + 2].x - vertices[i].x, (vertices[i + 2].u - vertices[i].u) * pageSize, 0.01);
        }
        constexpr Color32 kBlue{0, 0, 255, 255};
        // Both outlines come before both letters, so no outline covers a neighbour. The
        // transparent dot adds neither outline nor letter: four quads, not six.
        EXPECT_THAT(tints, ElementsAre(kBlue, kBlue, Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}));
    }
}

TEST_F(TextTest, InstalledFontsServeByNameAndFillGaps) {
    EXPECT_THAT(Engine::Get<InstalledFonts>().Names(), testing::Contains("Roboto Slab"));
    text->Style.Font = "typed";
    const float bundled = WidthOf("Tarnwick");
    text->SetFont(std::make_shared<Font>(std::vector<std::string>{"No Such Family", "Roboto Slab"}));
    EXPECT_FLOAT_EQ(WidthOf("Tarnwick"), bundled);

    constexpr char32_t kSchwa = U'ɚ';
    const auto slab = Theme::Current().GetFont("slab");
    // The next check proves nothing if the main face has the character, so this premise is
    // asserted first.
    ASSERT_FALSE(slab->MainFace()->Has(kSchwa));
    EXPECT_TRUE(slab->FaceFor(kSchwa, false, false)->Has(kSchwa));
    EXPECT_THROW(FontFace("junk", "not a font"), std::runtime_error);
}

TEST(RasterScale, ChangesSeldomDuringATweenAndIsExactAfterIt) {
    RasterScale scale;
    std::set<float> used;
    int frame = 1;
    for (; frame <= 30; ++frame) {
        used.insert(scale.Choose(0.7F * static_cast<float>(frame) / 30, frame));
    }
    EXPECT_LE(used.size(), 7U);
    // frame is 31 here: the value has stood still since frame 30, and the exact scale is due.
    EXPECT_FLOAT_EQ(scale.Choose(0.7F, frame), 0.7F);
}

TEST_F(TextTest, AtlasKeepsHugeGlyphsAndLetsOldPagesGo) {
    GlyphAtlas atlas;
    const auto face = text->GetFont()->MainFace();
    const std::uint32_t id = face->Shape(U"W")[0].id;
    // Held weakly, or the test itself would keep the page alive.
    const std::weak_ptr<Texture> firstPage = atlas.Get(face, {id, 900}).page;
    EXPECT_GT(firstPage.lock()->Width(), 800);
    for (int size = 450; size < 480; ++size) {
        atlas.Get(face, {id, static_cast<float>(size)});
    }
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(TextTest, GlyphAddedToAPageAlreadyDrawnShowsBesideTheOthers) {
    const auto face = text->GetFont()->MainFace();
    const auto glyphs = {face->Shape(U"W")[0].id, face->Shape(U"g")[0].id, face->Shape(U"Q")[0].id};
    const auto draw = [](const std::shared_ptr<Texture>& page) {
        DrawList list;
        list.Reset(page->Width(), page->Height());
        list.AddQuad(page, Rect::FromSize({}, {static_cast<float>(page->Width()), static_cast<float>(page->Height())}));
        return Engine::Get<Renderer>().Rasterize(list);
    };
    // One page is drawn after each glyph that it gains, the other only once it has them all.
    GlyphAtlas drawnOften;
    GlyphAtlas drawnOnce;
    std::shared_ptr<Texture> page;
    Pixels before;
    for (const std::uint32_t id : glyphs) {
        page = drawnOften.Get(face, {id, 40}).page;
        drawnOnce.Get(face, {id, 40});
        const Pixels after = draw(page);
        // A page already drawn must pick up the new glyph, not show the picture from its last
        // drawing.
        EXPECT_NE(after, before);
        before = after;
    }
    // The first glyph is still on the current page, so drawing that one page shows all three.
    EXPECT_EQ(drawnOnce.CurrentPage(), drawnOnce.Get(face, {*glyphs.begin(), 40}).page);
    EXPECT_EQ(before, draw(drawnOnce.CurrentPage()));
}

}  // namespace
}  // namespace tarnwick

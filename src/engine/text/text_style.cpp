/*
 * Lists the fields of the text styles under the names that data uses for them.
 */
#include "engine/text/text_style.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void TextOutline::Describe(Fields& fields) {
    fields.Add("Color", Color);
    fields.Add("Width", Width);
}

void TextShadow::Describe(Fields& fields) {
    fields.Add("Color", Color);
    fields.Add("Offset", Offset);
}

// `Theme::Style` passes its own fields here, so these names stand beside its "color" and must
// differ from it.
void TextStyle::Describe(Fields& fields) {
    fields.Add("Font", Font);
    fields.Add("Size", Size);
    fields.Add("LineSpacing", LineSpacing);
    fields.Add("LetterSpacing", LetterSpacing);
    fields.Add("UpperCase", UpperCase);
    fields.Add("Outline", Outline);
    fields.Add("Shadow", Shadow);
}

}  // namespace tarnwick

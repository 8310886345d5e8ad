/*
 * Sets the size of the text on its own object once, at start, from the display's width divided by
 * its height.
 */
#include "ui_kit/widgets/text_size_with_ratio.h"

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"

namespace tarnwick {

namespace {

constexpr float kWideRatio = 1.7F;
constexpr float kMediumRatio = 1.5F;

}  // namespace

void UITextSizeWithRatio::Describe(Fields& fields) {
    fields.Add("FontSize16_9", FontSize16_9);
    fields.Add("FontSize3_2", FontSize3_2);
    fields.Add("FontSize4_3", FontSize4_3);
}

void UITextSizeWithRatio::OnStart() {
    if (const auto label = GetComponent<Text>()) {
        const float ratio = Engine::Display().size.x / Engine::Display().size.y;
        // 1920 by 1080 gives 1.78 and takes FontSize16_9, exactly 1.5 takes FontSize3_2, and 1024
        // by 768 gives 1.33 and takes FontSize4_3.
        const int narrowSize = ratio >= kMediumRatio ? FontSize3_2 : FontSize4_3;
        label->Style.Size = static_cast<float>(ratio >= kWideRatio ? FontSize16_9 : narrowSize);
    }
}

}  // namespace tarnwick

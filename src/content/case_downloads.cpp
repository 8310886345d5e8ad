/*
 * Writes a download's progress to a slider and a percentage text, either of which may be absent.
 */
#include "content/case_downloads.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace tarnwick {

void CaseDownloadProgressbar::Describe(Fields& fields) {
    fields.Add("ProgressText", ProgressText).Optional();
    fields.Add("ProgressSlider", ProgressSlider).Optional();
}

void CaseDownloadProgressbar::SetProgress(float progress) {
    if (ProgressSlider) {
        ProgressSlider->SetValue(progress);
    }
    if (ProgressText) {
        // Rounds to the nearest whole percent: 0.456 shows as "46 %".
        ProgressText->SetText(fmt::format("{} %", std::lround(progress * 100)));
    }
}

}  // namespace tarnwick

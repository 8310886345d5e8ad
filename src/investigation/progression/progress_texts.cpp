/*
 * Builds display lines from localized patterns and model numbers, keeping no state of its own.
 */
#include "investigation/progression/progress_texts.h"

#include "case/model/case_model_interface.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

std::string CaseNumberLine(const ILocalizationManager& texts, const ICaseModel& caseModel) {
    return CompositeFormat(texts.GetString("ID_OVERVIEW_CASE_NUMBER_FORMAT"), caseModel.VO().CaseNumber);
}

std::string ChapterLine(const ILocalizationManager& texts, const IChapterModel& chapter) {
    // The chapter's own name text is the pattern, so each translation decides where the number
    // stands.
    return CompositeFormat(texts.GetString(chapter.VO().NameKey), chapter.VO().ChapterNumber);
}

std::string PercentLine(float share) {
    // A share of 0.999 becomes 99.9, which the cast cuts to "99%".
    return fmt::format("{0}%", static_cast<int>(share * 100));
}

}  // namespace tarnwick

#pragma once

#include <string>

namespace tarnwick {

class ICaseModel;
class IChapterModel;
class ILocalizationManager;

// The lines that the tracker and the progression screen share.

std::string CaseNumberLine(const ILocalizationManager& texts, const ICaseModel& caseModel);
std::string ChapterLine(const ILocalizationManager& texts, const IChapterModel& chapter);
/// Of a share from 0 to 1, rounded down.
std::string PercentLine(float share);

}  // namespace tarnwick

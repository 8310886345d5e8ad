/*
 * Builds a medal's localization keys by putting its upper-case word into fixed patterns, so `Gold`
 * gives "ID_MEDALS_GOLD" for its name and "ID_UNLOCK_MEDAL_GOLD_POPUP_BODY" for the popup.
 */
#include "profile/saved/medal_type.h"

#include <fmt/format.h>

namespace tarnwick::MedalTypeExtensions {
namespace {

const char* WordFor(MedalType medal) {
    switch (medal) {
        case MedalType::Bronze: return "BRONZE";
        case MedalType::Silver: return "SILVER";
        case MedalType::Gold: return "GOLD";
        default: return "";
    }
}

}  // namespace

std::string GetLocalizationKey(MedalType medal) {
    return fmt::format("ID_MEDALS_{0}", WordFor(medal));
}

std::string GetPopupBodyLocalizationKey(MedalType medal) {
    return fmt::format("ID_UNLOCK_MEDAL_{0}_POPUP_BODY", WordFor(medal));
}

}  // namespace tarnwick::MedalTypeExtensions

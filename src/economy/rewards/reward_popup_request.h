#pragma once

#include <memory>
#include <string>

#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {

class ILocalizationManager;
class Sprite;

/// What tells one piece of good news from another. The texts are localized already.
struct RewardPopupContent {
    AssetReferenceVO Popup;
    std::string Id;
    std::string Title;
    std::string Description;
    std::shared_ptr<Sprite> Picture;
    std::string Sound;
};

/// A popup that the player dismisses with Continue, the close button or a tap outside.
PopupRequest MakeRewardPopup(const ILocalizationManager& localization, const RewardPopupContent& content);

}  // namespace tarnwick

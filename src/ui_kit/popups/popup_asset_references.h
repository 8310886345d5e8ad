#pragma once

#include "content/asset_references.h"
#include "ui_kit/popups/popup_payload.h"

/// The catalogue of popup templates. A request usually takes its entry's `PopupId` as its id.
namespace tarnwick::PopupAssetReferences {

extern const AssetReferenceVO AnalyzePopup;
extern const AssetReferenceVO EnergyStorePopup;
extern const AssetReferenceVO GenericPopup;
extern const AssetReferenceVO SoftCurrencyStorePopup;
extern const AssetReferenceVO HardCurrencyStorePopup;
extern const AssetReferenceVO LevelUpPopup;
extern const AssetReferenceVO FreeRewardPopup;
extern const AssetReferenceVO SettingsPopup;
extern const AssetReferenceVO ContentGatePopup;
extern const AssetReferenceVO RateUsPopup;
extern const AssetReferenceVO EmailUs;
extern const AssetReferenceVO LeaveAppWarning;
extern const AssetReferenceVO RewardPopup;
extern const AssetReferenceVO BTCGameIntroductionPopup;
extern const AssetReferenceVO NewCaseComponentPopup;
extern const AssetReferenceVO TraitPopup;
extern const AssetReferenceVO MedalPopup;
extern const AssetReferenceVO LumiraPopup;
extern const AssetReferenceVO ComingSoonPopup;
extern const AssetReferenceVO NotificationsPopup;
extern const AssetReferenceVO StarterPackPopup;
extern const AssetReferenceVO MinigameTutorialPopup;

}  // namespace tarnwick::PopupAssetReferences

namespace tarnwick {

/// The request that opens the settings, for `ShowNow`.
PopupRequest MakeSettingsPopup();

}  // namespace tarnwick

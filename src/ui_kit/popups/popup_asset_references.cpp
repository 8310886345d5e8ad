/*
 * Lists the assets that popups are made from, and builds the request for the settings popup. Code
 * that opens a popup names one of these constants in its request, so the strings are kept in one
 * place. They are objects at namespace scope, and another file's globals may be initialised before
 * them; read them from inside functions, as `MakeSettingsPopup` does.
 */
#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick::PopupAssetReferences {

// The last string is spelt with an "s" and the constant with a "z", so one cannot be derived from
// the other.
const AssetReferenceVO AnalyzePopup("LabExaminationTimer", "included/analyze_popup", "AnalysePopup");
const AssetReferenceVO EnergyStorePopup("EnergyStore", "included/energystore_popup", "EnergyStorePopup");
// Given two strings where most entries have three. `MakeMessagePopup` uses it and sets no id on
// its request.
const AssetReferenceVO GenericPopup("GenericPopup", "included/generic_popup");
const AssetReferenceVO SoftCurrencyStorePopup("SoftCurrencyStore", "included/softcurrencystore_popup",
                                              "SoftCurrencyStorePopup");
const AssetReferenceVO HardCurrencyStorePopup("HardCurrencyStore", "included/hardcurrencystore_popup",
                                              "HardCurrencyStorePopup");
const AssetReferenceVO LevelUpPopup("LevelUp_Wendrix_Keldrove", "included/levelup_popup_wk", "LevelUpPopup");
const AssetReferenceVO FreeRewardPopup("FreeReward", "included/freereward_popup", "FreeRewardPopup");
const AssetReferenceVO SettingsPopup("Settings", "included/settings_popup", "SettingsPopup");
const AssetReferenceVO ContentGatePopup("ContentGate", "included/contentgate_popup", "ContentGatePopup");
const AssetReferenceVO RateUsPopup("RateUs", "included/rateus_popup", "RateUsPopup");
const AssetReferenceVO EmailUs("EmailUs", "included/emailus_popup", "EmailUs");
const AssetReferenceVO LeaveAppWarning("LeaveAppWarning", "included/leaveappwarning_popup", "LeaveAppWarning");
// The first string need not resemble the constant: here it is "NewRewardUnlocked", and a rename of
// one leaves the other alone.
const AssetReferenceVO RewardPopup("NewRewardUnlocked", "included/reward_popup", "RewardPopup");
const AssetReferenceVO BTCGameIntroductionPopup("BTCGameIntroductionPopup", "included/btcgameintroduction_popup",
                                                "BTCGameIntroductionPopup");
// Another entry with two strings, like `GenericPopup`.
const AssetReferenceVO NewCaseComponentPopup("NewCaseComponent", "included/newcasecomponent_popup");
const AssetReferenceVO TraitPopup("NewTrait", "included/traitunlock_popup", "TraitPopup");
const AssetReferenceVO MedalPopup("NewMedal", "included/medalunlock_popup", "MedalPopup");
const AssetReferenceVO LumiraPopup("LumiraConcertPopup", "included/lumira_concert", "LumiraPopup");
const AssetReferenceVO ComingSoonPopup("ComingSoonPopup", "included/comingsoon_popup", "ComingSoonPopup");
const AssetReferenceVO NotificationsPopup("NotificationsPopup", "included/notifications_popup", "NotificationsPopup");
const AssetReferenceVO StarterPackPopup("StarterPackPopup", "included/starterpack_popup", "StarterPackPopup");
const AssetReferenceVO MinigameTutorialPopup("MinigameTutorialPopup", "included/minigametutorial_popup",
                                             "MinigameTutorialPopup");

}  // namespace tarnwick::PopupAssetReferences

namespace tarnwick {

// Takes the id from the asset reference itself, so the two cannot drift apart. No `Data` is set,
// unlike in `MakeMessagePopup`. Designated initialisers must follow the order in which the fields
// are declared, so a new one has to go in its proper position.
PopupRequest MakeSettingsPopup() {
    return MakePopup({
        .AssetReference = PopupAssetReferences::SettingsPopup,
        .Id = PopupAssetReferences::SettingsPopup.PopupId,
        .Unique = true,
        .AllowCloseWhenClickingOutside = true,
    });
}

}  // namespace tarnwick

/*
 * Ties the members of four configuration types to the names that authored documents use for them.
 * `GameConfigDatabase::Fill` looks up a property's `Id` among these names and writes the parsed
 * text through the field into the member, so the C++ type of the member decides which texts are
 * accepted. A name that is not listed here is logged and skipped, and the member it was meant for
 * keeps its initializer. Changing a string therefore cuts existing documents off from that member,
 * without the load failing.
 */
#include "config/game/common_configs.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void CommonVO::Describe(Fields& fields) {
    // Filled only by a property named "Id" in the list: `Fill` does not copy the `Id` of the
    // document itself, so this stays empty otherwise.
    fields.Add("Id", Id);
    // `LoadCommonConfig` refuses the document when this is negative, and the configuration loaded
    // before stays in place. The other numbers here only have to parse.
    fields.Add("StartingCoinValue", StartingCoinValue);
    fields.Add("EnergyTotal", EnergyTotal);
    fields.Add("SecondsPerEnergyRecharge", SecondsPerEnergyRecharge);
    fields.Add("ValuePerEnergyRecharge", ValuePerEnergyRecharge);
    fields.Add("EnergyCostPerGameMode", EnergyCostPerGameMode);
    fields.Add("EnergyCostPerGameModeWhen5Stars", EnergyCostPerGameModeWhen5Stars);
    fields.Add("DefaultInterrogationStarCost", DefaultInterrogationStarCost);
    fields.Add("DefaultForensicsClueExaminationCost", DefaultForensicsClueExaminationCost);
    fields.Add("DefaultAccuseStarCost", DefaultAccuseStarCost);
    fields.Add("DefaultChapterStarsCost", DefaultChapterStarsCost);
    fields.Add("DefaultAnalysisFastTrackGemCost", DefaultAnalysisFastTrackGemCost);
    fields.Add("DefaultCaseUnlockStarCost", DefaultCaseUnlockStarCost);
    fields.Add("MaxComboMultiplier", MaxComboMultiplier);
    fields.Add("SecondsToDrainComboMultiplier", SecondsToDrainComboMultiplier);
    fields.Add("BaseTimeBonus", BaseTimeBonus);
    fields.Add("TimeBonusDepletionFirstMinute", TimeBonusDepletionFirstMinute);
    fields.Add("TimeBonusDepletionSecondMinute", TimeBonusDepletionSecondMinute);
    fields.Add("TimeBonusDepletionThirdMinutePlus", TimeBonusDepletionThirdMinutePlus);
    fields.Add("HintBonusPerHintRemaining", HintBonusPerHintRemaining);
    fields.Add("TimeBonusPerSecondLeft", TimeBonusPerSecondLeft);
    fields.Add("CoinRewardDivider", CoinRewardDivider);
    fields.Add("CoinsEarnedPerStoryBeat", CoinsEarnedPerStoryBeat);
    fields.Add("CoinsEarnedChapterComplete", CoinsEarnedChapterComplete);
    fields.Add("SecondsUntilHOGHint", SecondsUntilHOGHint);
    fields.Add("VisibleTrayItemsCount", VisibleTrayItemsCount);
    fields.Add("SecondsToRegisterPenaltyFailTouches", SecondsToRegisterPenaltyFailTouches);
    fields.Add("PenaltyTriggerWaitSeconds", PenaltyTriggerWaitSeconds);
    fields.Add("NumFailedTouchesForPenalty", NumFailedTouchesForPenalty);
    fields.Add("HintsRechargeSeconds", HintsRechargeSeconds);
    fields.Add("AttainableStars", AttainableStars);
    fields.Add("WaitSecondsForHintsPreview", WaitSecondsForHintsPreview);
    // From here to `SagaMapDefaultZoom` the members are `float`, so a text with a fraction fits
    // them; the integers above refuse it.
    fields.Add("ZoomSpeed", ZoomSpeed);
    fields.Add("MinZoom", MinZoom);
    fields.Add("MaxZoom", MaxZoom);
    fields.Add("MinZoomForSagaMapNeighbourhoodNamePlate", MinZoomForSagaMapNeighbourhoodNamePlate);
    fields.Add("SagaMapMinZoom", SagaMapMinZoom);
    fields.Add("SagaMapMaxZoom", SagaMapMaxZoom);
    fields.Add("SagaMapDefaultZoom", SagaMapDefaultZoom);
    fields.Add("SlowdownBoosterSoftCost", SlowdownBoosterSoftCost);
    fields.Add("HintsBoosterSoftCost", HintsBoosterSoftCost);
    fields.Add("MultiplierBoosterSoftCost", MultiplierBoosterSoftCost);
    fields.Add("SmallConsumableStarCost", SmallConsumableStarCost);
    fields.Add("MediumConsumableStarCost", MediumConsumableStarCost);
    fields.Add("LargeConsumableStarCost", LargeConsumableStarCost);
    fields.Add("ExtensionHitZoneSize", ExtensionHitZoneSize);
    fields.Add("ContentGateUnlockDays", ContentGateUnlockDays);
    // The only flag of this type: its text goes through `TryParseBool`, and one that does not
    // parse refuses the whole document, not just this property.
    fields.Add("MopubAdsEnabled", MopubAdsEnabled);
    fields.Add("ApplicationPauseTimeout", ApplicationPauseTimeout);
    fields.Add("DefaultMaximumCaseNumber", DefaultMaximumCaseNumber);
    fields.Add("GameTraySize", GameTraySize);
    fields.Add("GameHUDSize", GameHUDSize);
    fields.Add("BucksGivenOnCaseReset", BucksGivenOnCaseReset);
    fields.Add("SpeedRunLaboratoryClueCompletionTime", SpeedRunLaboratoryClueCompletionTime);
    fields.Add("SpeedRunLaboratoryClueBuyoutCost", SpeedRunLaboratoryClueBuyoutCost);
    fields.Add("ExamineRewardMultiplier", ExamineRewardMultiplier);
    fields.Add("ForceTouchPressure", ForceTouchPressure);
}

void AnimationsVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("PickupCollectMoveToTraySeconds", PickupCollectMoveToTraySeconds);
    fields.Add("PickupCollectScaleSeconds", PickupCollectScaleSeconds);
    fields.Add("PickupCollectScaleMultiplier", PickupCollectScaleMultiplier);
    fields.Add("PreUserHintAnimationMoveSeconds", PreUserHintAnimationMoveSeconds);
    fields.Add("TSDragHUDOffset", TSDragHUDOffset);
    // An `int`, although the offset before it is a `float`: a value of 12.5 fits `TSDragHUDOffset`
    // but makes the load throw here.
    fields.Add("TSDragTrayOffset", TSDragTrayOffset);
    fields.Add("MaxDialogCharactersPerLine", MaxDialogCharactersPerLine);
    fields.Add("MaxLabDialogCharactersPerLine", MaxLabDialogCharactersPerLine);
    fields.Add("SagaMapNextCaseCenteringSeconds", SagaMapNextCaseCenteringSeconds);
    fields.Add("SagaMapNeighbourhoodOverlayUnlockSeconds", SagaMapNeighbourhoodOverlayUnlockSeconds);
}

void TextVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    // Text members take whatever the document holds, so a dialog id that matches no dialog still
    // loads.
    fields.Add("DefaultAnalyzeStartDialog", DefaultAnalyzeStartDialog);
    fields.Add("DefaultAnalyzeInstantDialog", DefaultAnalyzeInstantDialog);
    fields.Add("DefaultAnalyzeCollectDialog", DefaultAnalyzeCollectDialog);
    fields.Add("DefaultAnalyzeCompletedDialog", DefaultAnalyzeCompletedDialog);
    fields.Add("AnalyseNoClueDialog", AnalyseNoClueDialog);
}

void LoadingTipsVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    // `LoadLoadingTipsConfig` cuts retired tips out of this list once it is filled; `AppleIds` is
    // left as authored.
    fields.Add("Ids", Ids);
    fields.Add("AppleIds", AppleIds);
    // One integer, despite the plural name: a text that does not parse as a whole number refuses
    // the document.
    fields.Add("OnboardingIds", OnboardingIds);
}

}  // namespace tarnwick

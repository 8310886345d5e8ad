#pragma once

#include <string>

namespace tarnwick {

class Fields;

/// The economy, scoring, hint, zoom and timing numbers of the whole game.
struct CommonVO {
    std::string Id;
    int StartingCoinValue = 0;
    int EnergyTotal = 0;
    int SecondsPerEnergyRecharge = 0;
    int ValuePerEnergyRecharge = 0;
    int EnergyCostPerGameMode = 0;
    int EnergyCostPerGameModeWhen5Stars = 0;

    int DefaultInterrogationStarCost = 0;
    int DefaultForensicsClueExaminationCost = 0;
    int DefaultAccuseStarCost = 0;
    int DefaultChapterStarsCost = 0;
    int DefaultAnalysisFastTrackGemCost = 0;
    int DefaultCaseUnlockStarCost = 0;

    int MaxComboMultiplier = 0;
    int SecondsToDrainComboMultiplier = 0;
    int BaseTimeBonus = 0;
    int TimeBonusDepletionFirstMinute = 0;
    int TimeBonusDepletionSecondMinute = 0;
    int TimeBonusDepletionThirdMinutePlus = 0;
    int HintBonusPerHintRemaining = 0;
    int TimeBonusPerSecondLeft = 0;
    int CoinRewardDivider = 0;
    int CoinsEarnedPerStoryBeat = 0;
    int CoinsEarnedChapterComplete = 0;

    int SecondsUntilHOGHint = 0;
    int VisibleTrayItemsCount = 0;
    int SecondsToRegisterPenaltyFailTouches = 0;
    int PenaltyTriggerWaitSeconds = 0;
    int NumFailedTouchesForPenalty = 0;
    int HintsRechargeSeconds = 0;
    int AttainableStars = 0;
    int WaitSecondsForHintsPreview = 0;

    float ZoomSpeed = 0;
    float MinZoom = 0;
    float MaxZoom = 0;
    float MinZoomForSagaMapNeighbourhoodNamePlate = 0;
    float SagaMapMinZoom = 0;
    float SagaMapMaxZoom = 0;
    float SagaMapDefaultZoom = 0;

    int SlowdownBoosterSoftCost = 0;
    int HintsBoosterSoftCost = 0;
    int MultiplierBoosterSoftCost = 0;
    int SmallConsumableStarCost = 0;
    int MediumConsumableStarCost = 0;
    int LargeConsumableStarCost = 0;

    int ExtensionHitZoneSize = 0;  ///< Units added to a pickup's touch area.
    int ContentGateUnlockDays = 0;
    bool MopubAdsEnabled = false;
    int ApplicationPauseTimeout = 0;   ///< Seconds away after which the landing menu reloads.
    int DefaultMaximumCaseNumber = 0;  ///< Holds when the build sets no limit.
    int GameTraySize = 0;              ///< Canvas units, as is the next.
    int GameHUDSize = 0;
    int BucksGivenOnCaseReset = 0;
    int SpeedRunLaboratoryClueCompletionTime = 0;
    int SpeedRunLaboratoryClueBuyoutCost = 0;
    float ExamineRewardMultiplier = 0;
    float ForceTouchPressure = 0;

    void Describe(Fields& fields);
};

/// Durations and offsets of a few animations.
struct AnimationsVO {
    std::string Id;
    float PickupCollectMoveToTraySeconds = 0;
    float PickupCollectScaleSeconds = 0;
    float PickupCollectScaleMultiplier = 0;
    float PreUserHintAnimationMoveSeconds = 0;
    float TSDragHUDOffset = 0;
    int TSDragTrayOffset = 0;
    int MaxDialogCharactersPerLine = 0;
    int MaxLabDialogCharactersPerLine = 0;
    float SagaMapNextCaseCenteringSeconds = 0;
    float SagaMapNeighbourhoodOverlayUnlockSeconds = 0;

    void Describe(Fields& fields);
};

/// The ids of the common dialogs that the laboratory falls back on.
struct TextVO {
    std::string Id;
    std::string DefaultAnalyzeStartDialog;
    std::string DefaultAnalyzeInstantDialog;
    std::string DefaultAnalyzeCollectDialog;
    std::string DefaultAnalyzeCompletedDialog;
    std::string AnalyseNoClueDialog;

    void Describe(Fields& fields);
};

/// The tips shown while loading.
struct LoadingTipsVO {
    std::string Id;
    std::string Ids;  ///< Text keys, separated by commas or blanks.
    std::string AppleIds;
    int OnboardingIds = 0;

    void Describe(Fields& fields);
};

}  // namespace tarnwick

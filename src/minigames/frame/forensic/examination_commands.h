#pragma once

#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class CurrencyAnimationService;
class ICaseModel;
class ICurrencyService;
class IForensicsClueModel;
class ISaveBuffer;
struct AnalyticsKVXInAppCurrencySignal;
struct CurrencyAnimationCompleteSignal;
struct ForensicClueMinigameAccessWithMinigameGrantedSignal;
struct ForensicClueMinigameAccessWithoutMinigameGrantedSignal;
struct ForensicScannerStartSignal;

/// Whether the examination that is starting has yet to be paid for. One that was interrupted has not.
struct ExaminationFee {
    bool IsDue = true;
};

/// Grants the examination, by game or by scanner, if the player can pay for it.
class ValidateForensicClueMinigameRequestCommand : public Command {
    void Execute() override;

    Inject<ICurrencyService> _currencyService{this};
    Inject<IForensicsClueModel> _clue{this};
    Inject<ExaminationFee> _fee{this};
    Inject<ForensicClueMinigameAccessWithMinigameGrantedSignal> _withMinigameGrantedSignal{this};
    Inject<ForensicClueMinigameAccessWithoutMinigameGrantedSignal> _withoutMinigameGrantedSignal{this};
};

/// Records which clue is being examined.
class SetCurrentForensicClueBeingAnalyzedCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<IForensicsClueModel> _clue{this};
};

/// Marks the examination as begun.
class SetForensicsClueBeingAnalyzedToActiveCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
};

/// Spends the price, and waits for the stars that the card has registered to fly. Saving stays suspended.
class ConsumeStarsForForensicClueMinigameCommand : public Command {
    void Execute() override;
    void OnStarsLanded();

    Inject<ICurrencyService> _currencyService{this};
    Inject<IForensicsClueModel> _clue{this};
    Inject<ExaminationFee> _fee{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsCurrencySignal{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
};

/// Opens the scene of the examined clue's game.
class LoadMinigameForForensicClueCommand : public LoadSceneCommand {
    std::string SceneName() const override;

    Inject<ICaseModel> _caseModel{this};
};

/// Opens the scanner on the examined clue.
class StartExamineScannerCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<IForensicsClueModel> _clue{this};
    Inject<ForensicScannerStartSignal> _forensicScannerStartSignal{this};
};

/// Ends the examination with the clue solved.
class SetCurrentForensicClueCompletedCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
};

/// Ends an examination whose game could not start. The clue stays `Active`, to be tried again for free.
class AbandonExaminationCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<ISaveBuffer> _saveBuffer{this};
};

}  // namespace tarnwick

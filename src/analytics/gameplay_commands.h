#pragma once

#include <string>

#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
class GameModel;
class ICaseModel;
class IForensicsClueModel;
class IGameResultsModel;
class IHintsModel;
class IAnalyticsInGameService;
class ILaboratoryClueModel;
class IPlayModel;
class IScoreModel;
class KVXAnalyticsServiceProvider;
class PlayerModel;
class SwrveAnalyticsServiceProvider;
class SwrveInfoModel;
enum class BoosterType;
struct AnalyticsSavePlayerProfileSignal;

/// What every gameplay event reads.
class GameplayAnalyticsCommand : public Command {
protected:
    int Level() const;

    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    OptionalInject<ICaseModel> _caseModel{this};
};

/// A crime-scene game starts, with the boosters that are on; it remembers the scene for later events.
class AnalyticsGameStartedCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;
};

/// A booster is switched on for the next game, and paid for in coins.
class AnalyticsRegisterBoosterActivationCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    Inject<BoosterType> _boosterType{this};
};

/// A hint was used, with the objects still to find.
class AnalyticsHintUsedCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    OptionalInject<IPlayModel> _playModel{this};
};

/// The application quit during a crime scene.
class AnalyticsQuitAppCrimeSceneCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    // A crime scene is selected on the case screen long before a game, and after it.
    OptionalInject<IPlayModel> _playModel{this};
};

/// A laboratory analysis was finished at once for bucks.
class AnalyticsAnalysisTimersSkippedCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    Inject<ILaboratoryClueModel> _laboratoryClueModel{this};
};

/// One finished crime-scene game: its score, stars, hints and durations. It alone counts the plays.
class AnalyticsEndOfsceneCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    Inject<IPlayModel> _playModel{this};
    Inject<IScoreModel> _scoreModel{this};
    Inject<IHintsModel> _hintsModel{this};
    Inject<IGameResultsModel> _resultsModel{this};
    Inject<AnalyticsSavePlayerProfileSignal> _analyticsSavePlayerProfileSignal{this};
    Inject<AbstractLogger> _logger{this};
};

/// The objects found in a finished game.
class AnalyticsGameEndObjectFoundCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    OptionalInject<IPlayModel> _playModel{this};
    OptionalInject<IHintsModel> _hintsModel{this};
};

/// The share of the stars earned in a finished game.
class AnalyticsGameEndStartsFoundCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    OptionalInject<IGameResultsModel> _resultsModel{this};
};

/// The case's star target was reached: it holds every star that its scenes can give.
class AnalyticsTargetStarsReachedCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;
};

/// Play of a scene begins.
class AnalyticsSceneBeginCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;
};

/// The examination of a forensic clue starts.
class AnalyticsForensicClueStartAnalyzingCommand : public GameplayAnalyticsCommand {
public:
    void Execute() override;

private:
    OptionalInject<IForensicsClueModel> _forensicsClueModel{this};
    Inject<AbstractLogger> _logger{this};
};

/// A skipped dialog, for binding texts; the in-game analytics report the skip themselves.
class AnalyticsDialogSkippedCommand : public Command {
public:
    void Execute() override {}

private:
    OptionalInject<std::string> _dialogId{this};
    OptionalInject<IAnalyticsInGameService> _analyticsInGameService{this};
};

}  // namespace tarnwick

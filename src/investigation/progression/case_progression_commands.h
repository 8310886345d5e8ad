#pragma once

#include "di/command.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {

class ICaseModel;
class ICutsceneModel;
class IGameConfigDatabase;
struct HideCaseProgressionCompletedSignal;
struct HideCaseProgressionSignal;
struct PrepareCaseProgressionCompletedSignal;
struct PrepareCaseProgressionSignal;
struct ShowCaseProgressionCompletedSignal;
struct ShowCaseProgressionSignal;

/// The base of the steps that follow a cutscene. They pass over one that does not count for the current chapter.
class ChapterCutsceneCommand : public Command {
protected:
    bool IsChapterCutscene() const;
    /// What the cutscene that has just been seen earns. It has no lines for one that only opens its chapter.
    RewardData Reward() const;

    Inject<ICaseModel> _caseModel{this};

private:
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ICutsceneModel> _cutsceneModel{this};
};

/// Records the reward as pending until the panel grants it, so that leaving the game in between does not lose it.
class OweStoryRewardCommand : public ChapterCutsceneCommand {
    void Execute() override;
};

/// Sets the panel up with the progress before the cutscene, and then counts the cutscene in.
class PrepareCaseProgressionCommand : public ChapterCutsceneCommand {
    void Execute() override;
    void OnPrepared();

    Inject<PrepareCaseProgressionSignal> _prepareSignal{this};
    Inject<PrepareCaseProgressionCompletedSignal> _completedSignal{this};
};

/// Shows the new progress with its rewards, until the player continues.
class ShowCaseProgressionCommand : public ChapterCutsceneCommand {
    void Execute() override;
    void SettlePending(const CurrencyMap& currencies);

    Inject<ShowCaseProgressionSignal> _showSignal{this};
    Inject<ShowCaseProgressionCompletedSignal> _completedSignal{this};
};

/// Takes the panel away.
class HideCaseProgressionCommand : public Command {
    void Execute() override;

    Inject<HideCaseProgressionSignal> _hideSignal{this};
    Inject<HideCaseProgressionCompletedSignal> _completedSignal{this};
};

}  // namespace tarnwick

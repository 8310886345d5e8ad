#pragma once

#include "di/command.h"

namespace tarnwick {

class ICaseModel;
class ICutsceneModel;
class IGameConfigDatabase;
struct CaseProgressionPayload;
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

    Inject<ICaseModel> _caseModel{this};

private:
    Inject<ICutsceneModel> _cutsceneModel{this};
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
    CaseProgressionPayload BuildPayload() const;

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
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

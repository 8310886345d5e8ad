#include "investigation/progression/case_progression_commands.h"

#include "case/model/case_model_interface.h"
#include "config/game/common_configs.h"
#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "investigation/progression/case_progression_signals.h"

namespace tarnwick {

bool ChapterCutsceneCommand::IsChapterCutscene() const {
    const auto chapter = _caseModel->CurrentChapter();
    return chapter && std::ranges::count(chapter->ChapterCutscenes(), _cutsceneModel.Shared()) > 0;
}

void PrepareCaseProgressionCommand::Execute() {
    if (IsChapterCutscene()) {
        Retain();
        _completedSignal->AddOnce(this, &PrepareCaseProgressionCommand::OnPrepared);
        _prepareSignal->Dispatch(_caseModel.Shared());
    }
}

void PrepareCaseProgressionCommand::OnPrepared() {
    _caseModel->CurrentChapter()->RefreshChapterProgression();
    Release();
}

void ShowCaseProgressionCommand::Execute() {
    if (IsChapterCutscene()) {
        ReleaseOn(*_completedSignal);
        _showSignal->Dispatch(BuildPayload());
    }
}

CaseProgressionPayload ShowCaseProgressionCommand::BuildPayload() const {
    const float progress = _caseModel->CurrentChapter()->ChapterProgression.GetValue();
    CaseProgressionPayload payload{.IsNew = progress == 0, .IsDone = progress == 1, .NewProgress = progress};
    const CommonVO& common = *_gameConfigDatabase->CommonConfig;
    const LevelingVO& leveling = *_gameConfigDatabase->LevelingConfig;
    if (payload.IsDone) {
        payload.CurrenciesEarned = {{CurrencyType::Soft, common.CoinsEarnedChapterComplete},
                                    {CurrencyType::Xp, leveling.XPEarnedChapterComplete}};
    } else if (!payload.IsNew) {
        payload.CurrenciesEarned = {{CurrencyType::Soft, common.CoinsEarnedPerStoryBeat},
                                    {CurrencyType::Xp, leveling.XPEarnedStoryBeat}};
    }
    return payload;
}

void HideCaseProgressionCommand::Execute() {
    ReleaseOn(*_completedSignal);
    _hideSignal->Dispatch();
}

}  // namespace tarnwick

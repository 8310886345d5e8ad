/*
 * Runs the steps around the progression panel after a cutscene: owing the reward, preparing the
 * panel, showing it and hiding it. The reward must be owed before the showing, which works it out
 * again and strikes the matching entry off the pending list. Steps that drive the panel stay alive
 * until its completion signal arrives.
 */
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

// Only cutscenes with a positive weight count. With three of them, none seen gives an empty
// reward, one or two seen give the story beat amounts, and all three give the chapter amounts
// instead of, not on top of, the beat's.
RewardData ChapterCutsceneCommand::Reward() const {
    bool hasBegun = false;
    bool isDone = true;
    for (const auto& cutscene : _caseModel->CurrentChapter()->ChapterCutscenes()) {
        if (cutscene->VO().ProgressionWeight > 0) {
            const bool isSeen = cutscene->StateValue() == CaseComponentState::Completed;
            hasBegun |= isSeen;
            isDone &= isSeen;
        }
    }
    if (!hasBegun) {
        return RewardData();
    }
    const CommonVO& common = *_gameConfigDatabase->CommonConfig;
    const LevelingVO& leveling = *_gameConfigDatabase->LevelingConfig;
    return RewardData(
        {{CurrencyType::Soft, isDone ? common.CoinsEarnedChapterComplete : common.CoinsEarnedPerStoryBeat},
         {CurrencyType::Xp, isDone ? leveling.XPEarnedChapterComplete : leveling.XPEarnedStoryBeat}});
}

void OweStoryRewardCommand::Execute() {
    if (!IsChapterCutscene()) {
        return;
    }
    if (RewardData reward = Reward(); !reward.currencyRewards.empty()) {
        _caseModel->PendingRewardPopups.push_back(std::make_shared<RewardData>(std::move(reward)));
    }
}

void PrepareCaseProgressionCommand::Execute() {
    if (IsChapterCutscene()) {
        Retain();
        // The panel answers from within its own handler, so listening must start before the
        // dispatch.
        _completedSignal->AddOnce(this, &PrepareCaseProgressionCommand::OnPrepared);
        _prepareSignal->Dispatch(_caseModel.Shared());
    }
}

void PrepareCaseProgressionCommand::OnPrepared() {
    // Refreshing waits until the panel has taken the old value; otherwise the bar would have
    // nothing to fill.
    _caseModel->CurrentChapter()->RefreshChapterProgression();
    Release();
}

void ShowCaseProgressionCommand::Execute() {
    if (!IsChapterCutscene()) {
        return;
    }
    const float progress = _caseModel->CurrentChapter()->ChapterProgression.GetValue();
    const CurrencyMap earned = Reward().GetCurrencies();
    SettlePending(earned);
    ReleaseOn(*_completedSignal);
    _showSignal->Dispatch(
        {.IsNew = progress == 0, .IsDone = progress == 1, .NewProgress = progress, .CurrenciesEarned = earned});
}

void ShowCaseProgressionCommand::SettlePending(const CurrencyMap& currencies) {
    auto& pending = _caseModel->PendingRewardPopups;
    // Entries are matched by their amounts and only the first is erased, so an equal reward owed
    // separately stays pending.
    if (const auto owed = std::ranges::find(pending, currencies, &RewardData::GetCurrencies); owed != pending.end()) {
        pending.erase(owed);
    }
}

void HideCaseProgressionCommand::Execute() {
    ReleaseOn(*_completedSignal);
    _hideSignal->Dispatch();
}

}  // namespace tarnwick

#include "social/achievements/won_achievements.h"

#include <iterator>
#include <utility>

#include "profile/profile_signals.h"
#include "signals/social_signals.h"

namespace tarnwick {

void WonAchievements::PostConstruct() {
    // Listeners run before the bound save commands, so what is moved here was won before the save took its copy.
    _savePlayerProfileOnBufferReadySignal->Add(this, &WonAchievements::OnSaveStarted);
    _savePlayerProfileFireAndForgetSignal->Add(this, &WonAchievements::OnSaveStarted);
    _savePlayerProfileSucceededSignal->Add(this, &WonAchievements::OnSaveSucceeded);
}

void WonAchievements::Hold(std::string name) {
    _held.push_back(std::move(name));
}

void WonAchievements::OnSaveStarted(SaveInfo) {
    _saving.insert(_saving.end(), std::make_move_iterator(_held.begin()), std::make_move_iterator(_held.end()));
    _held.clear();
}

void WonAchievements::OnSaveSucceeded() {
    for (std::string& name : std::exchange(_saving, {})) {
        _reportAchievementSignal->Dispatch({.id = std::move(name)});
    }
}

}  // namespace tarnwick

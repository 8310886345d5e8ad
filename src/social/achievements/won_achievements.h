#pragma once

#include <string>
#include <vector>

#include "di/inject.h"

namespace tarnwick {

struct ReportAchievementSignal;
struct SavePlayerProfileFireAndForgetSignal;
struct SavePlayerProfileOnBufferReadySignal;
struct SavePlayerProfileSucceededSignal;
struct SaveInfo;

/// Holds each achievement won until a save of the player has succeeded that began after the win, and only then reports
/// it. The platform keeps a report on the device at once, so a report made sooner could outlive a kill that loses the
/// progress that won it.
class WonAchievements : public Injectable {
public:
    void PostConstruct() override;

    void Hold(std::string name);

private:
    void OnSaveStarted(SaveInfo);
    void OnSaveSucceeded();

    Inject<ReportAchievementSignal> _reportAchievementSignal{this};
    Inject<SavePlayerProfileOnBufferReadySignal> _savePlayerProfileOnBufferReadySignal{this};
    Inject<SavePlayerProfileFireAndForgetSignal> _savePlayerProfileFireAndForgetSignal{this};
    Inject<SavePlayerProfileSucceededSignal> _savePlayerProfileSucceededSignal{this};

    std::vector<std::string> _held;
    /// Those won before the save now under way began, which therefore holds their causes.
    std::vector<std::string> _saving;
};

}  // namespace tarnwick

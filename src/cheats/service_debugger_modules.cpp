/*
 * Puts achievements, analytics and localisation commands into the debugger. The achievements and
 * analytics modules hand their registration to the start-up helper, which runs it at once or when
 * common start-up completes. Their unloading asks the same helper whether registration can have
 * happened before it removes any button. The localisation module needs no such wait and registers
 * directly. Commands that send a signal look it up in the module's binder when they run, not when
 * they are registered.
 */
#include "cheats/service_debugger_modules.h"

#include <fmt/format.h>

#include "cheats/debugger_signals.h"
#include "cheats/startup_registration.h"
#include "engine/engine.h"
#include "engine/platform/social_platform.h"
#include "signals/analytics_signals.h"
#include "signals/social_signals.h"

namespace tarnwick {
namespace {

constexpr const char* kShowAchievementsCommand = "Achievements.ShowAchievementsMenu";
constexpr const char* kShowAchievementsPath = "Achievements/ShowAchievementsMenu";

struct Row {
    const char* command;
    const char* path;
    const char* help;
};

constexpr Row kGameId{"analytics.swrve.GameId", "analytics/swrve/GameId", "GameId"};
constexpr Row kApiKey{"analytics.swrve.ApiKey", "analytics/swrve/ApiKey", "ApiKey"};
constexpr Row kShowGui{"analytics.swrve.showSwrveGui", "analytics/swrve/showSwrveGui", "Show Swrve GUI"};
constexpr Row kHideGui{"analytics.swrve.hideSwrveGui", "analytics/swrve/hideSwrveGui", "Hide Swrve GUI"};

constexpr Row kLoadTestScene{"localisation.loadtestscene", "localisation/load test scene", "Load test scene"};

std::string Nothing(const std::vector<std::string>& /*argv*/) {
    return "";
}

}  // namespace

void AchievementsDebuggerModule::OnLoad() {
    // Registration may run later than OnLoad and captures this module, so OnUnload has to cancel
    // the wait.
    WhenCommonStartupCompleted(this, [this] { Register(); });
}

void AchievementsDebuggerModule::Register() {
    RegisterCommandButton(kShowAchievementsCommand, kShowAchievementsPath, "",
                          [](const std::vector<std::string>& /*argv*/) {
                              Engine::Get<SocialPlatform>().ShowAchievementsUI();
                              return std::string("Show Achievements Menu");
                          });
    // Each id serves as command, path and help text: "HintUser" becomes "Achievements.HintUser"
    // and "Achievements/HintUser". OnUnload builds the same names again, so the two formats must
    // stay alike.
    for (const char* id : achievementIds) {
        RegisterCommandButton(fmt::format("Achievements.{}", id), fmt::format("Achievements/{}", id), id,
                              [this, id = std::string(id)](const std::vector<std::string>& /*argv*/) {
                                  // The binder and the signal are looked up at each press. If
                                  // either is absent, no report is dispatched.
                                  if (Injector* binder = InjectionBinder()) {
                                      if (const auto signal = binder->TryGet<ReportAchievementSignal>()) {
                                          signal->Dispatch(ReportAchievementPayload{.id = id});
                                      }
                                  }
                                  return id + " unlocked";
                              });
    }
}

void AchievementsDebuggerModule::OnUnload() {
    // Start-up has not completed, so Register has not run and there are no buttons to remove. The
    // call has already dropped the waiting registration.
    if (!StopWaitingForCommonStartup(this)) {
        return;
    }
    UnregisterCommandButton(kShowAchievementsCommand, kShowAchievementsPath);
    for (const char* id : achievementIds) {
        UnregisterCommandButton(fmt::format("Achievements.{}", id), fmt::format("Achievements/{}", id));
    }
}

void AnalyticsDebuggerModule::OnLoad() {
    WhenCommonStartupCompleted(this, [this] { Register(); });
}

void AnalyticsDebuggerModule::Register() {
    RegisterCommandButton(kGameId.command, kGameId.path, kGameId.help, &Nothing);
    RegisterCommandButton(kApiKey.command, kApiKey.path, kApiKey.help, &Nothing);
    RegisterCommandButton(kShowGui.command, kShowGui.path, kShowGui.help,
                          [this](const std::vector<std::string>& /*argv*/) { return ShowSwrveGui(true); });
    RegisterCommandButton(kHideGui.command, kHideGui.path, kHideGui.help,
                          [this](const std::vector<std::string>& /*argv*/) { return ShowSwrveGui(false); });
}

// Serves both the show and the hide button, which differ only in the flag they pass. A missing
// binder or signal means that nothing is dispatched, and the reply is the same either way.
std::string AnalyticsDebuggerModule::ShowSwrveGui(bool shown) {
    if (Injector* binder = InjectionBinder()) {
        if (const auto signal = binder->TryGet<ShowSwrveGuiSignal>()) {
            signal->Dispatch(shown);
        }
    }
    return "0";
}

void AnalyticsDebuggerModule::OnUnload() {
    if (!StopWaitingForCommonStartup(this)) {
        return;
    }
    // The same rows are used as in Register, so a button added there must be added to this list as
    // well.
    for (const Row& row : {kGameId, kApiKey, kShowGui, kHideGui}) {
        UnregisterCommandButton(row.command, row.path);
    }
}

void LocalisationDebuggerModule::OnLoad() {
    // Registered without waiting for start-up, which is why OnUnload can remove the button without
    // a check.
    RegisterCommandButton(kLoadTestScene.command, kLoadTestScene.path, kLoadTestScene.help,
                          Dispatcher<LoadLocalisationTestSignal>());
}

void LocalisationDebuggerModule::OnUnload() {
    UnregisterCommandButton(kLoadTestScene.command, kLoadTestScene.path);
}

}  // namespace tarnwick

#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/backend_signals.h"
#include "core/tween/tween_group.h"
#include "di/context.h"
#include "di/context_view.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "economy/levels/level_commands.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_commands.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/store_tutorial.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"
#include "support/game_test.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

using testing::ElementsAre;

/// A step that writes down what the machine asks of it, and plays its sub-steps at once until told to stop.
class ScriptedStep : public OnboardingStepScript {
public:
    ScriptedStep(const Ref<OnboardingMediator>& mediator, TutorialSteps step,
                 std::shared_ptr<std::vector<std::string>> journal, TutorialSteps stopAt)
        : OnboardingStepScript(mediator), _step(step), _journal(std::move(journal)), _stopAt(stopAt) {}

    TutorialSteps Step() const override { return _step; }
    // The entry is logged before the step moves on, so it comes ahead of anything NextSubState
    // leads to. At the stop step nothing moves on: the tutorial stays there and the journal ends
    // with that entry.
    void Enter() override {
        _journal->push_back("enter " + EnumName(_step));
        if (_step != _stopAt) {
            Mediator().NextSubState();
        }
    }
    // Progress is handed a number alone, so the name is kept here for its journal line; each
    // lookup must therefore be followed by the Progress call it belongs to. "Complete" gives 99
    // and ends the step, while a name such as "StartHOGScene" gives 1 and is logged and passed
    // over.
    int SubStepOf(std::string_view name) const override {
        _name = name;
        return name == "Complete" ? kComplete : 1;
    }
    void Progress(int subStep) override {
        _journal->push_back(_name);
        if (subStep == kComplete) {
            Mediator().OnCompletedStep(_step);
        } else {
            Mediator().NextSubState();
        }
    }

private:
    static constexpr int kComplete = 99;
    TutorialSteps _step;
    std::shared_ptr<std::vector<std::string>> _journal;
    TutorialSteps _stopAt;
    mutable std::string _name;
};

/// The case dialog's button that goes on to the next line.
constexpr const char* kDialogNext = "Dialog/Speech/Next";

class OnboardingTest : public GameTest {
protected:
    /// Play, with the tutorial on and its steps played by `ScriptedStep` up to `stopAt`.
    void PlayTutorial(TutorialSteps stopAt, bool startsGame = true) {
        if (startsGame) {
            StartAtLandingMenu();
        } else {
            // The caller has started the game already, perhaps to add a listener first, so this
            // waits for its menu instead of starting another.
            WaitForLandingMenu();
        }
        Shared<ApplicationModel>().EnabledOnboarding = true;
        // The binding must stand before Play is tapped, because the tap loads the tutorial. The
        // lambda holds its own reference to the journal, so clearing the vector between runs
        // leaves steps and test on the same one.
        Injector::CrossContext().Bind<OnboardingStepScripts>().ToValue(OnboardingStepScripts{
            [journal = journal, stopAt](TutorialSteps step, const Ref<OnboardingMediator>& mediator) {
                return std::make_unique<ScriptedStep>(mediator, step, journal, stopAt);
            }});
        game->Tap("Buttons/Play");
        game->WaitFor("OnboardingContextView");
    }

    static OnboardingMediator& Mediator() { return *FindComponent<OnboardingMediator>(Inactive::Include); }
    static OnboardingModel& Model() { return Shared<OnboardingModel>(); }
    static TutorialSteps LastStep() { return Shared<PlayerModel>().Properties().LastCompletedTutorialStep; }
    static bool IsLocked() { return Shared<PlayerProgressionService>().IsLocked(); }

    /// Whether a finger could press the object now.
    static bool IsReachable(const std::string& name) {
        // A missing object counts as out of reach, and of several matches the first decides.
        const auto objects = FindObjects(name);
        return !objects.empty() && ReachOf(objects.front()).Point.has_value();
    }

    /// Every file of the data folder, with its bytes.
    std::map<std::string, std::string> SavedFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) {
                // Binary mode keeps the bytes as they are on disk, so two snapshots are equal just
                // when paths and contents agree.
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << file.rdbuf();
                files[entry.path().string()] = bytes.str();
            }
        }
        return files;
    }

    /// Gives the running sub-step its own overlay settings.
    static void Configure(OnboardingConfigProperty settings) {
        // Replaces settings that the sub-step already has, where a plain insert would keep the old
        // ones.
        Model().SubStepsConfig.insert_or_assign(Model().CurrentSubStep(), std::move(settings));
    }

    static DialogProperties DialogOf(std::optional<std::string> id) {
        DialogProperties dialog;
        dialog.DialogID = std::move(id);
        return dialog;
    }

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace tarnwick

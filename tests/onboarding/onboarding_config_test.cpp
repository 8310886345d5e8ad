/*
 * Checks how a JSON text becomes the tutorial's model: the order of the steps, the settings of the
 * sub steps, the portraits to load and the cursor that reads them. A text goes through Built,
 * which decodes it and builds the model, and the test then reads the model alone; the test of sub
 * step names calls its lookup directly. Settings are kept by sub step name across all steps, so a
 * name that comes back finds those of its first use.
 */
#include <gmock/gmock.h>

#include "frame/json/tarnwick_json_adapter.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/tutorial_sub_steps.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The configuration is gone once the model is returned, so the model has to hold all that the
// tests read.
OnboardingModel Built(std::string_view json) {
    const auto config = TarnwickJsonAdapter().JsonDecode<std::optional<OnboardingConfig>>(json);
    if (!config) {
        // Not the std::invalid_argument that a step listed twice must raise, so a text that yields
        // no configuration cannot pass for a refused one.
        throw std::runtime_error("not a tutorial configuration");
    }
    OnboardingModel model;
    model.Build(*config);
    return model;
}

// The names come in the container's own order, which the ElementsAre check on portraits relies on.
std::vector<std::string> CharacterNames(const OnboardingModel& model) {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : model.Characters) {
        names.push_back(name);
    }
    return names;
}

TEST(OnboardingConfigTest, StepsKeepTheirOrderAndEachSubStepNameTakesTheSettingsOfItsFirstOccurrence) {
    const OnboardingModel model = Built(R"({ "TutorialSteps": [
        { "TutorialSteps": "TabletIntroduction", "SubSteps": [
            { "TutorialSubStep": "None" },
            { "TutorialSubStep": "Complete", "properties": { "Dialog": [{ "DialogID": "FIRST" }] } } ] },
        { "TutorialSteps": 3, "SubSteps": [
            { "TutorialSubStep": "TalkToSuspect", "properties": { "StartCondition": "Talk" } },
            { "TutorialSubStep": "TalkToSuspect" }, { "TutorialSubStep": "TalkToSuspect" },
            { "TutorialSubStep": "Complete", "properties": { "Dialog": [{ "DialogID": "SECOND" }] } } ] },
        { "TutorialSteps": "Completed" } ] })");

    EXPECT_THAT(model.Steps, ElementsAre(TutorialSteps::TabletIntroduction, TutorialSteps::SuspectIntroduction,
                                         TutorialSteps::Completed));
    // This step was given as the number 3 and the one before by name, and both forms are accepted.
    // Repeats stay in the list, while the settings are held once for each name.
    EXPECT_THAT(model.SubSteps.at(TutorialSteps::SuspectIntroduction),
                ElementsAre("TalkToSuspect", "TalkToSuspect", "TalkToSuspect", "Complete"));
    // The name occurs in two steps, and the later dialog, SECOND, is dropped. Likewise the bare
    // repeats of TalkToSuspect do not wipe its start condition.
    EXPECT_EQ(model.SubStepsConfig.at("Complete").Dialog.at(0).DialogID, "FIRST");
    EXPECT_EQ(model.SubStepsConfig.at("TalkToSuspect").StartCondition, "Talk");
    // A step without sub steps still has an entry, or at would throw here.
    EXPECT_THAT(model.SubSteps.at(TutorialSteps::Completed), IsEmpty());

    const OnboardingConfigProperty& none = model.SubStepsConfig.at("None");
    EXPECT_TRUE(none.Dialog.empty() && none.Arrows.empty() && none.Spotlight.empty() && none.Focus.empty());
    EXPECT_FALSE(none.StartCondition);
}

TEST(OnboardingConfigTest, AnEmptyFileHasNoStepsAndAStepListedTwiceIsRefused) {
    EXPECT_THAT(Built("{}").Steps, IsEmpty());
    EXPECT_THROW(Built(R"({ "TutorialSteps": [{ "TutorialSteps": "UnlockNewCase" },
                                              { "TutorialSteps": "UnlockNewCase" }] })"),
                 std::invalid_argument);
}

TEST(OnboardingConfigTest, EachCharacterIsListedOnceAndAnEmptyOneShowsNone) {
    const OnboardingModel model = Built(R"({ "TutorialSteps": [{ "TutorialSteps": 1, "SubSteps": [
        { "TutorialSubStep": "StartHOGScene", "properties": { "Dialog": [
            { "DialogID": "A" }, { "DialogID": "B", "DialogCharacter": "" },
            { "DialogID": "C", "DialogCharacter": "Portrait_Lab_Scientist_Happy" },
            { "DialogID": "D", "DialogCharacter": "Portrait_Lab_Scientist_Happy" } ] } },
        { "TutorialSubStep": "StartHOGScene", "properties": { "Dialog": [
            { "DialogCharacter": "Portrait_Inspector_Chief_Happy" } ] } } ] }] })");

    // The default character is loaded; the later occurrence's character is not, since its settings are not used.
    EXPECT_THAT(CharacterNames(model),
                ElementsAre(std::string(kDefaultDialogCharacter), "Portrait_Lab_Scientist_Happy"));
    const auto& dialogs = model.SubStepsConfig.at("StartHOGScene").Dialog;
    // An empty text means no portrait, whereas a missing DialogCharacter, as in dialog A, means
    // the default one.
    EXPECT_FALSE(dialogs.at(1).HasCharacter());
    // Dialog A gives no sizes, so these are the defaults.
    EXPECT_EQ(dialogs.at(0).DialogTextWidth, 730);
    EXPECT_EQ(dialogs.at(0).DialogBackgroundHeight, 680);
}

TEST(OnboardingConfigTest, SubStepNamesMatchExactlyOrRunAsNone) {
    EXPECT_EQ(SubStepNamed<SelectCrimeSceneIntroductionState>("FindAllItemLeftInecondHOG"),
              SelectCrimeSceneIntroductionState::FindAllItemLeftInecondHOG);
    EXPECT_EQ(SubStepNamed<ArrestSuspectIntroductionState>("GloabalSuspectView"),
              ArrestSuspectIntroductionState::GloabalSuspectView);
    // Case counts, a longer name does not match, and a digit in a text is not read as a number,
    // although a main step may be given as one. The last name is one letter short of the
    // enumerator and runs as None too.
    for (const std::string_view name : {"complete", "Completed", "", "3", "GlobalSuspectView"}) {
        EXPECT_EQ(SubStepNamed<ArrestSuspectIntroductionState>(name), ArrestSuspectIntroductionState::None) << name;
    }
}

TEST(OnboardingConfigTest, TheCursorReadsTheRunningSubStepsSettingsAndNothingOutsideTheLists) {
    OnboardingModel model = Built(R"({ "TutorialSteps": [{ "TutorialSteps": 2, "SubSteps": [
        { "TutorialSubStep": "None" },
        { "TutorialSubStep": "TabletIntroduction", "properties": { "StartCondition": "AfterS1" } } ] }] })");
    // The first tuple fixes the element type for the braced ones after it, with name as a
    // character pointer. The cursor stands before the first step, on the second sub step, past the
    // last sub step, where the step is still known, and past the last step. Settings are found
    // just where there is a name.
    for (const auto& [state, subState, step, name] : {std::tuple{-1, 0, TutorialSteps::None, ""},
                                                      {0, 1, TutorialSteps::TabletIntroduction, "TabletIntroduction"},
                                                      {0, 2, TutorialSteps::TabletIntroduction, ""},
                                                      {1, 0, TutorialSteps::None, ""}}) {
        model.StateIndex = state;
        model.SubStateIndex = subState;
        EXPECT_EQ(model.CurrentStep(), step);
        EXPECT_EQ(model.CurrentSubStep(), name);
        EXPECT_EQ(model.CurrentSettings() != nullptr, !std::string_view(name).empty());
    }
}

}  // namespace
}  // namespace tarnwick

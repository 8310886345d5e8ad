/*
 * Drives the dialog overlay in a running game as a player would: scripts are launched by signal,
 * the screen is tapped, and texts and alpha values are read back. The fixture starts at the
 * landing menu, loads its own scripts and records skips and ends in events, in the order they are
 * signalled. Faded elements can still be found by path, so visibility is judged by CanvasGroup
 * alpha. The last test hosts the laboratory panel in a small context of its own.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "case/dialogs/dialog_signals.h"
#include "case/dialogs/laboratory_dialog.h"
#include "case/dialogs/load_dialog_commands.h"
#include "case/dialogs/overlay/dialog_text.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/lifecycle/open_case_commands.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/application_model.h"
#include "profile/initialize_player_commands.h"
#include "signals/analytics_signals.h"
#include "support/game_test.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

constexpr const char* kNext = "Dialog/Speech/Next";

/// A key without a text answers itself, so these lines carry their own words.
constexpr const char* kScripts = R"({"Scripts": {
  "Quarrel": {"Background": {"AssetID": "boathouse_thumbnail", "BundleID": "regatta_cup/case"}, "Dialogs": [
    {"NameID": "Ned", "LeftSide": true, "Image": {"AssetID": "ned", "BundleID": "regatta_cup/case"},
     "TextID": "This <b>[Evidence_0]</b> is certainly not mine, whatever anybody says",
     "Evidences": [{"EvidenceID": "glove", "Sprite": {"AssetID": "glove", "BundleID": "regatta_cup/case"}}]},
    {"NameID": "Cecil", "Image": {"AssetID": "commodore", "BundleID": "regatta_cup/case"}, "TextID": "Nor mine",
     "CharactersLeave": [{"NameID": "Ned", "LeftSide": true}]}]},
  "Faulty": {"Background": {"AssetID": "lost", "BundleID": "regatta_cup/case"}, "Dialogs": [
    {"NameID": "Nobody", "TextID": ""},
    {"NameID": "Ned", "Image": {"AssetID": "ned", "BundleID": "regatta_cup/case"}, "TextID": "Hi <b>thére"}]},
  "Empty": {}
}})";

class DialogOverlayTest : public GameTest, public Tracked {
protected:
    DialogOverlayTest() {
        StartAtLandingMenu();
        Shared<IScriptManager>().LoadCaseDialogs(std::make_shared<TextAsset>(kScripts));
        Shared<DialogCompletedSignal>().Add(this, [this](const std::string& id) { events.push_back("ended " + id); });
        Shared<AnalyticsDialogSkippedSignal>().Add(
            this, [this](const std::string& id) { events.push_back("skipped " + id); });
    }

    void Launch(const std::string& scriptId) { Shared<LaunchDialogSignal>().Dispatch(scriptId); }

    void Run(const std::string& script) {
        std::istringstream text(script);
        for (const ScriptStep& step : ParseScript(text, "test")) {
            AllCommands().Run(*game, step);
        }
    }

    std::string Line() { return TextsOf(*game->WaitFor("Speech/Line")).at(0); }
    float Alpha(const std::string& name) { return game->WaitFor(name)->GetComponent<CanvasGroup>()->Alpha; }

    std::vector<std::string> events;
};

TEST_F(DialogOverlayTest, APressFinishesALineAndTheNextLeavesIt) {
    const auto behind = game->WaitFor("LandingMenu")->GetComponentInChildren<Canvas>();
    // The tag is added before the launch, because the canvas is expected to be disabled by the
    // time the dialog can be tapped.
    behind->Node().tags.emplace_back("DisableDuringCutscenes");
    Launch("Quarrel");
    const Vec2 next = game->Aim(kNext);
    EXPECT_FALSE(behind->Enabled());
    EXPECT_EQ(game->WaitFor("Dialog/Background")->GetComponent<Image>()->NativeSize(), Vec2(320, 180));
    // The text has begun but its end is missing, so the next tap must finish the line, not leave
    // it.
    EXPECT_THAT(Line(), testing::AllOf(testing::StartsWith("T"), testing::Not(testing::EndsWith("says"))));

    game->TapAt(next);
    game->Step();
    EXPECT_EQ(Line(), "This glove is certainly not mine, whatever anybody says");
    EXPECT_EQ(Alpha("Left/Slot0"), 1);
    EXPECT_EQ(Alpha("Right/Slot0"), 0);
    // Ned speaks from the left and his evidence appears on the right. Alpha runs from 0 to 1, so
    // the product is 1 only when both the panel and the card are fully visible.
    EXPECT_EQ(Alpha("RightEvidences") * Alpha("RightEvidences/DialogEvidence_0"), 1);
    EXPECT_EQ(Alpha("LeftEvidences/DialogEvidence_0"), 0);

    // A tap on the background works like one on the button. The second of waiting covers the fades
    // and lets the short new line finish, so that the following tap ends the dialog.
    game->Tap("Dialog/Background");
    game->Wait(1);
    EXPECT_EQ(Line(), "Nor mine");
    EXPECT_THAT(TextsOf(*game->WaitFor("Speech/RightName")), ElementsAre("Cecil"));
    EXPECT_EQ(Alpha("Left/Slot0"), 0);
    EXPECT_EQ(Alpha("Right/Slot0"), 1);
    EXPECT_EQ(Alpha("RightEvidences/DialogEvidence_0"), 0);

    game->TapAt(next);
    EXPECT_THAT(events, ElementsAre("ended Quarrel"));
    WaitForLandingMenu();
    EXPECT_EQ(Alpha("Dialogs/Dialog"), 0);
}

TEST_F(DialogOverlayTest, APressWhileTheLastLineIsTypedFinishesItAndOnlyTheNextEndsTheDialog) {
    game->WaitFor("Dialog/Speech")->GetComponent<DialogTextView>()->letterSpeed = 0.1F;
    // The line may end by itself while the finger is down; the press still only finishes it.
    for (const double holdSeconds : {0.0, 1.5}) {
        SCOPED_TRACE(holdSeconds);
        events.clear();
        Launch("Quarrel");
        const Vec2 next = game->Aim(kNext);
        game->TapAt(next);
        game->WaitUntil([&] { return Line().ends_with("says"); }, "the first line");
        game->TapAt(next);
        // An empty text does not end in "says" either, so it is excluded: the press has to land
        // while the last line is partly typed.
        game->WaitUntil([&] { return !Line().ends_with("says") && !Line().empty(); }, "the last line");
        ASSERT_NE(Line(), "Nor mine");

        // At 0.1 seconds per letter the eight characters take about 0.8 seconds, so a hold of 1.5
        // outlasts the typing and a hold of 0 interrupts it.
        game->TapAt(next, holdSeconds);
        game->Step();
        EXPECT_EQ(Line(), "Nor mine");
        EXPECT_THAT(events, testing::IsEmpty());
        game->TapAt(next);
        EXPECT_THAT(events, ElementsAre("ended Quarrel"));
        WaitForLandingMenu();
    }
}

TEST_F(DialogOverlayTest, ALineBeingTypedLeavesNoTagOpen) {
    // Slower than a frame, so that every letter shows.
    game->WaitFor("Dialog/Speech")->GetComponent<DialogTextView>()->letterSpeed = 0.1F;
    Launch("Quarrel");
    game->Aim(kNext);
    const auto line = game->WaitFor("Speech/Line")->GetComponent<Text>();
    std::vector<std::string> held{line->GetText()};
    // A text is kept only when it differs from the last one, so frames between two letters add
    // nothing. The limit of 600 frames ends the loop if the line never finishes.
    for (int frame = 0; frame < 600 && !held.back().ends_with("says"); ++frame) {
        game->Step();
        if (line->GetText() != held.back()) {
            held.push_back(line->GetText());
        }
    }
    const auto from = std::ranges::find(held, "This ");
    // If "This " was never seen, from equals the end and the distance is 0. The assertion then
    // stops the test before a range of seven is built past the end.
    ASSERT_GE(held.end() - from, 7);
    EXPECT_THAT(std::vector(from, from + 7),
                ElementsAre("This ", "This <b>g</b>", "This <b>gl</b>", "This <b>glo</b>", "This <b>glov</b>",
                            "This <b>glove</b>", "This <b>glove</b> "));
    EXPECT_EQ(held.back(), "This <b>glove</b> is certainly not mine, whatever anybody says");
}

TEST_F(DialogOverlayTest, SkippingEndsADialogOnce) {
    Launch("Quarrel");
    const Vec2 skip = game->Aim("Dialog/Skip");
    // Presses Skip again from inside the completion signal. The dialog has to count as over by
    // then, or that press would add further events.
    Shared<DialogCompletedSignal>().AddOnce(
        this, [this] { game->WaitFor("Dialog/Skip")->GetComponent<Button>()->OnClick.Dispatch(); });
    game->Wait(1);
    game->TapAt(skip);
    EXPECT_EQ(Alpha("RightEvidences/DialogEvidence_0"), 0) << "no card stays behind the popups that follow";
    WaitForLandingMenu();
    EXPECT_THAT(events, ElementsAre("skipped Quarrel", "ended Quarrel"));
}

TEST_F(DialogOverlayTest, FaultyScriptsNeverTrapThePlayer) {
    game->Logs().Allow("lost");
    game->Logs().Expect("unknown or empty");
    // The first id has no script and the second has no lines. Both must still report their end, or
    // whatever waits for it would hang.
    for (const char* id : {"Unknown", "Empty"}) {
        Launch(id);
        WaitForLandingMenu();
    }
    Launch("Faulty");
    // The empty line has nothing to type, so one press leads to the next one, whose unclosed tag
    // must not show.
    game->Tap(kNext);
    game->ExpectText("Speech/Line", "Hi thére");
    // Nobody came first on the right and has not left, so Ned stands in Slot1.
    EXPECT_EQ(Alpha("Right/Slot1"), 1);
    Run("read-dialog");
    EXPECT_THAT(events, ElementsAre("ended Unknown", "ended Empty", "ended Faulty"));
}

TEST_F(DialogOverlayTest, AResetAbandonsAPreparationAtAnyPoint) {
    // Resets after 0, 1, 2 and 3 frames, so that the preparation is cut off at different stages.
    for (int frames = 0; frames < 4; ++frames) {
        Shared<PrepareDialogViewSignal>().Dispatch("Quarrel");
        game->Step(frames);
        Shared<ResetDialogSignal>().Dispatch();
        // Gives work still under way time to arrive, since a late character or background would
        // show up in the two checks below.
        game->Wait(1);
        EXPECT_EQ(Alpha("Left/Slot0"), 0) << frames;
        EXPECT_FALSE(game->WaitFor("Dialog/Background")->GetComponent<Image>()->GetSprite()) << frames;
    }
    // After four abandoned preparations the same script must still play to its end.
    Launch("Quarrel");
    Run("read-dialog Quarrel");
}

TEST_F(DialogOverlayTest, TheCutscenesOfTheFirstCasePlayInARow) {
    // In the tutorial, no progression screen comes between them.
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Shared<GameModel>().CurrentlySelectedCaseId = "regatta_cup";
    WaitFor(RunCommands<InitializePlayerProfileCommand, PopulateGameModelCommand, ReloadCaseModelProgressionCommand,
                        LoadCurrentCaseContextCommand, WaitForCurrentCaseLoadedCommand, LoadCaseDialogCommand>());
    // The requests come before Enable, and the cutscenes then play one after another. Each adds
    // one "ended" entry, so the loop stops once seven have run. Their order is not checked.
    for (const auto& cutscene : Shared<ICaseModel>().GetCutsceneModels(true)) {
        Shared<ICutsceneService>().RequestCutscene(cutscene);
    }
    Shared<ICutsceneService>().Enable();
    while (events.size() < 7) {
        Run("read-dialog");
    }
    EXPECT_THAT(events, testing::UnorderedElementsAre("ended Intro", "ended AfterS1", "ended LabResult", "ended Talk",
                                                      "ended AfterS2", "ended ForensicResult", "ended Arrest"));
}

/// Stands in for the case screen's context.
class LaboratoryContext : public BaseContext {
public:
    using BaseContext::BaseContext;

    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<LaboratoryDialogView, LaboratoryDialogMediator>();
    }
};

TEST_F(DialogOverlayTest, TheLaboratoryPanelShowsTheLastLaunchedScriptOrNothing) {
    const auto root = SceneObject::Create("Laboratory");
    // The context goes on the root before the panel is created beneath it, so that its binding can
    // pair the view with the mediator.
    root->AddComponent<ContextViewOf<LaboratoryContext>>();
    Instantiate(Resources::Load<Template>("dialogs/laboratory_panel"),
                Instantiate(Resources::Load<Template>("ui/screen"), root));
    game->Step();
    auto& launch = Shared<LaunchLaboratoryDialogSignal>();

    // Two launches without a frame between them: only the text and character of the second may
    // appear.
    launch.Dispatch("lab_analyze_start");
    launch.Dispatch("lab_no_clue");
    game->ExpectText("LaboratoryDialog", "sticky");
    EXPECT_EQ(Alpha("LaboratoryDialog"), 1);
    EXPECT_EQ(game->WaitFor("LaboratoryDialog/Character")->GetComponent<Image>()->GetSprite()->Name(), "scientist");

    // An id without a script hides the panel instead of leaving the previous dialog on it.
    launch.Dispatch("lab_analyze_collect");
    launch.Dispatch("unknown");
    game->Wait(1);
    EXPECT_EQ(Alpha("LaboratoryDialog"), 0);
}

}  // namespace

}  // namespace tarnwick

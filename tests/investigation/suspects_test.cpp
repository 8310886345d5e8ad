/*
 * Plays the suspects' section: interrogations, accusations, the arrest, and the popups that
 * announce suspects and traits. VisitAt goes in through the tracker's first task, while the popup
 * tests stay on the desk, move the case on with PlayTo and let the popup manager show what has
 * queued up. A trait moves from Available to Completed when its popup is closed, and the matching
 * counts and later popups build on that. Ned shares one trait with the culprit and the Commodore
 * two, which is where the expected counts come from.
 */
#include "driver/script.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "frame/views/screen_targets.h"
#include "investigation/desk_fixture.h"
#include "profile/player_model.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

constexpr const char* kAct = "SuspectCard/**/Act";

class SuspectsTest : public DeskTest {
protected:
    void VisitAt(TaskType task) {
        OpenAt(task);
        // Drops the popups that the opening has queued, which would otherwise come between the
        // desk and the tap on the task.
        Shared<IPopupManager>().CancelQueue();
        ShowDesk();
        game->Tap(kFirstTask);
    }

    // Works for whatever carries a cost, here a suspect's definition or that of an interrogation.
    // The whole cost is replaced, so the currency becomes stars too.
    static void SetPrice(ICosting& definition, int stars) {
        definition.SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, stars));
    }

    // Expects a balance below the price. Continue on the shortage popup leads away from the
    // suspects, so the last tap returns to their tab and the caller can try again from there.
    void ExpectTooFewStars() {
        game->Tap(kAct);
        game->Tap("Popups/Shown/**/text=Continue");
        game->Tap("Tabs/Suspects");
    }

    /// Closes the popup that comes next.
    /// With the name under the picture, of the suspect that shares the traits, and the lines that name the new ones.
    void ExpectPopup(const std::string& text, std::size_t traits, std::size_t newTraits,
                     const std::string& caption = {}, const std::string& description = {}) {
        game->ExpectText("Popups/Shown", text);
        // Waits until the popup can be tapped, so that its contents are in place before they are
        // counted.
        game->Aim("Popups/Shown/**/text=Continue");
        // An empty description skips this check, unlike an empty caption, which is compared below.
        if (!description.empty()) {
            EXPECT_EQ(FindObjects("Popups/Shown/**/Content/Description").at(0)->GetComponent<Text>()->GetText(),
                      description)
                << text;
        }
        EXPECT_EQ(FindObjects("TraitButton").size(), traits) << text;
        EXPECT_EQ(FindObjects("TraitButton/Highlight").size(), newTraits) << text;
        const auto plates = FindObjects("Popups/Shown/**/Picture/Caption");
        // A popup without a plate counts as an empty caption, so leaving the argument out asserts
        // that no name stands under the picture.
        EXPECT_EQ(plates.empty() ? "" : TextsOf(*plates.front()).at(0), caption) << text;
        game->Tap("Popups/Shown/**/text=Continue");
        // Lets the closed popup go, since the next call looks under the same path and could still
        // find this one.
        game->Wait(1);
    }
};

// A name that is too long for one line goes onto two before it is made smaller than the others.
TEST_F(SuspectsTest, EveryNameUnderAPictureKeepsTheCommonSizeWhereItFits) {
    VisitAt(TaskType::AccuseSuspect);
    game->Wait(1);
    const auto labels = FindObjects("SuspectCard/**/Frame/Label");
    ASSERT_EQ(labels.size(), 2);
    for (const Ref<SceneObject>& label : labels) {
        const Ref<Text> name = label->GetComponent<Text>();
        // Three letters fit on one line at the full size, so their height is the measure. A name
        // that had been shrunk to fit would have lower lines than this.
        const float common = name->LinesOf("Ned").at(0).height;
        EXPECT_LE(name->Lines().size(), 2) << name->GetText();
        for (const TextLine& line : name->Lines()) {
            EXPECT_FLOAT_EQ(line.height, common) << name->GetText();
        }
    }
}

TEST_F(SuspectsTest, AnInterrogationIsPaidOnceAndThenRepeatedForFree) {
    VisitAt(TaskType::TalkToSuspect);
    const auto talk = Get<ISuspectModel>("ned")->CurrentInterrogationCutscene();
    SetPrice(talk->VO(), 2);
    SetBalance(CurrencyType::Stars, 1);
    game->ExpectText("SuspectCard/**/Profile", "BOATMAN");
    // Cleared before the failed attempt, so the list also shows that a shortage launches nothing.
    launched.clear();
    ExpectTooFewStars();
    EXPECT_EQ(talk->StateValue(), Available);

    SetBalance(CurrencyType::Stars, 5);
    game->Tap(kAct);
    // Checked right after the tap: the payment is under way and the dialog has to wait for it.
    EXPECT_TRUE(launched.empty()) << "before the stars have flown";
    game->ExpectText(kAct, "Repeat");
    EndDialog();
    HideOverlay();
    game->Tap(kAct);
    EXPECT_EQ(launched, (std::vector<std::string>{"Talk", "Talk"}));
    // 5 - 2 = 3 after two talks, so the second one cost nothing.
    EXPECT_EQ(Balance(CurrencyType::Stars), 3);
}

TEST_F(SuspectsTest, AWrongAccusationLeavesTheCaseOpenAndTheRightOneSolvesIt) {
    VisitAt(TaskType::AccuseSuspect);
    // Only Ned's price is set here. The Commodore is accused later on a balance of 0.
    SetPrice(Get<ISuspectModel>("ned")->VO(), 3);
    SetBalance(CurrencyType::Stars, 2);
    ExpectTooFewStars();
    EXPECT_NE(Get("ned")->StateValue(), Completed);

    SetBalance(CurrencyType::Stars, 3);
    game->Tap(kAct);
    // Aiming waits until the verdict is over and input is back. Ned's is the first card, so there
    // is a way on but none back.
    game->Aim("Suspects/Next");
    EXPECT_TRUE(Shows("Verdict/Innocent"));
    EXPECT_FALSE(game->TryAim("Suspects/Previous", 0.5));
    EXPECT_EQ(Balance(CurrencyType::Stars), 0);
    // A wrong accusation costs its stars but does not use up the right to accuse.
    EXPECT_TRUE(Case().AllowAccusation());

    game->Tap("Suspects/Next");
    game->Tap(kAct);
    // The match of traits comes before the verdict, and the bar stays out of reach meanwhile. Both
    // are checked here because the arrest, awaited next, ends that state.
    game->WaitFor("TraitMatch");
    EXPECT_FALSE(Shows("Verdict/Guilty"));
    EXPECT_FALSE(game->TryAim("Desk/Bar/Tasks", 0.5));
    game->WaitUntil([this] { return Case().IsCulpritArrested.GetValue(); }, "the arrest");
    EXPECT_TRUE(Shows("Verdict/Guilty"));
    EXPECT_EQ(FindObjects("CulpritTraits/Row/Trait/Check").size(), 2);
    // Five places in the row, two of them with a check, one for each trait found so far.
    EXPECT_EQ(FindObjects("CulpritTraits/Row/*").size(), 5);
    EXPECT_FALSE(Shows(kAct));
    EXPECT_EQ(launched.back(), "Arrest");
    game->Aim("Desk/Bar/Tasks");
}

TEST_F(SuspectsTest, AnInterruptedTrialEndsInTheArrestAtTheNextVisit) {
    OpenAt(TaskType::AccuseSuspect);
    // Sets the culprit's state directly, without a trial, which leaves the case as an interruption
    // would: solved, but with nobody arrested. The next visit has to pick that up.
    Get("commodore")->State.SetValue(Completed);
    Leave();
    Open();
    Shared<StartMainMenuSignal>().Dispatch();
    game->WaitFor("Verdict/Guilty");
    game->WaitUntil([this] { return Case().IsCulpritArrested.GetValue(); }, "the arrest");
    EXPECT_EQ(Shared<GameModel>().ActiveMainMenuSection(), MainMenuSectionEnum::Suspects);
}

TEST_F(SuspectsTest, HoldingATraitDescribesItAndPressingHardLightsUpWhoSharesIt) {
    VisitAt(TaskType::AccuseSuspect);
    // Counts frames whose image is enabled, since the highlight objects are found whether they are
    // lit or not.
    const auto litCards = [] {
        return std::ranges::count_if(FindObjects("SuspectCard/**/Photo/Highlight"), [](const auto& frame) {
            // The template keyword is needed because the type of frame depends on the lambda's
            // auto parameter.
            return frame->template GetComponent<Image>()->Enabled();
        });
    };
    auto& input = Engine::Get<Input>();
    const Vec2 thumb = game->Aim("CulpritTraits/Row/Trait@2");
    input.FingerDown(1, thumb);
    // A pressure of 2 is a plain hold, which opens the bubble and lights no card. At 3 the one
    // suspect with the bandaged thumb lights up. Lifting the finger ends both.
    input.FingerPressure(1, 2);
    game->ExpectText("Trait/Bubble", "The culprit has a bandaged thumb.");
    game->Step(2);
    EXPECT_EQ(litCards(), 0);

    input.FingerPressure(1, 3);
    game->Step(2);
    EXPECT_EQ(litCards(), 1);

    input.FingerUp(1, thumb);
    game->WaitGone("Trait/Bubble");
    EXPECT_EQ(litCards(), 0);
}

// A trait's badge promises its description: held on the badge, the trait describes itself. While the tutorial keeps
// the traits from describing themselves, their badges are not drawn, on the culprit's bar and on a file alike.
TEST_F(SuspectsTest, ATraitsBadgeDescribesItAndIsNotDrawnWhileTheTraitCannot) {
    VisitAt(TaskType::AccuseSuspect);
    // The file has to be open for its traits to be on screen, as the second target needs them.
    game->Tap("SuspectCard/**/Open");
    auto& input = Engine::Get<Input>();
    for (const char* target : {"Suspects.CulpritTraits", "Suspects.Card0.Traits"}) {
        SCOPED_TRACE(target);
        const Ref<SceneObject> list = ScreenTargets::Current().Find(target).Object;
        ASSERT_TRUE(list);
        // The list's own badges: the other files hold theirs.
        const auto badges = [&] {
            std::vector<Ref<SceneObject>> shown;
            // The culprit's bar keeps its traits under a Row, while a file holds them as direct
            // children.
            for (const Ref<SceneObject>& trait : list->Find("Row") ? list->Find("Row")->Children() : list->Children()) {
                if (const Ref<SceneObject> badge = trait->Find("Info"); badge && badge->IsActiveInHierarchy()) {
                    shown.push_back(badge);
                }
            }
            return shown;
        };
        ScreenTargets::Current().SetHeld(target, true);
        game->Step();
        EXPECT_THAT(badges(), testing::IsEmpty());
        // Released before the badge is pressed, since a held target would neither draw it nor let
        // the trait speak.
        ScreenTargets::Current().SetHeld(target, false);
        game->Step();
        ASSERT_THAT(badges(), testing::Not(testing::IsEmpty()));

        const Vec2 at = ScreenRectOf(*badges().front()).Center();
        input.FingerDown(1, at);
        game->ExpectText("Trait/Bubble", "scarf");
        // The bubble must be gone before the next target is tried, or its text could be taken for
        // the new one.
        input.FingerUp(1, at);
        game->WaitGone("Trait/Bubble");
    }
}

TEST_F(SuspectsTest, DiscoveriesComeInOrderAndTheirTraitsCountAsSeenOnceClosed) {
    OpenAt(TaskType::AnalyzeClue);
    ShowDesk();
    PlayTo(TaskType::TalkToSuspect);
    Shared<IPopupManager>().Show();
    // A suspect's own popup shows no traits. It is followed by the culprit's new trait and then by
    // the match with the suspect.
    ExpectPopup("Ned Tiller", 0, 0);
    EXPECT_EQ(Get("blue_scarf")->StateValue(), Available);
    // One new trait is named alone, and two are a list.
    ExpectPopup("A trait of the culprit", 1, 1, "", "Blue Scarf");
    EXPECT_EQ(Get("blue_scarf")->StateValue(), Completed);
    ExpectPopup("A matching trait", 1, 1, "Ned Tiller");

    // Both of the Commodore's traits turn up while his popup waits.
    PlayTo(TaskType::AccuseSuspect);
    Shared<IPopupManager>().Show();
    ExpectPopup("Commodore Fairweather", 0, 0);
    ExpectPopup("Bandaged Thumb", 2, 1, "", "Bandaged Thumb");
    // Both traits are new here although the scarf was seen before: that was on the culprit and on
    // Ned, not on the Commodore.
    ExpectPopup("Matching traits", 2, 2, "Commodore Fairweather", "• Blue Scarf\n• Bandaged Thumb");
    EXPECT_EQ(Get<ISuspectModel>("commodore")->GetMatchingTraits(Completed, false).size(), 2);
}

class ShapedSuspectsTest : public SuspectsTest, public testing::WithParamInterface<const char*> {};

// Tapped through one after another, the trait popups keep Continue under the finger: with the culprit's traits or a
// suspect's, and with one new trait or two.
TEST_P(ShapedSuspectsTest, EveryTraitPopupHasItsContinueInOnePlace) {
    // Set before the case opens, so that the screens are laid out for this size from the start.
    Engine::Display().size = ParseScreenSize(GetParam());
    OpenAt(TaskType::AnalyzeClue);
    ShowDesk();
    std::vector<std::pair<std::string, Vec2>> continues;
    const auto closeNext = [&](const std::string& title) {
        game->ExpectText("Popups/Shown", title);
        game->Wait(1);
        // Aimed at after the wait, when the popup has come to rest; a position taken during its
        // entrance would not compare.
        continues.emplace_back(title, game->Aim("Popups/Shown/**/text=Continue"));
        game->Tap("Popups/Shown/**/text=Continue");
        game->Wait(1);
    };
    PlayTo(TaskType::TalkToSuspect);
    Shared<IPopupManager>().Show();
    // The suspect's own popup comes first and is closed without being recorded, as the comparison
    // is between trait popups.
    game->Tap("Popups/Shown/**/text=Continue");
    closeNext("A trait of the culprit");
    closeNext("A matching trait");
    PlayTo(TaskType::AccuseSuspect);
    Shared<IPopupManager>().Show();
    game->Tap("Popups/Shown/**/text=Continue");
    closeNext("Bandaged Thumb");
    closeNext("Matching traits");
    for (const auto& [title, at] : continues) {
        // Measured against the first popup, so small shifts from one to the next cannot add up
        // unnoticed.
        EXPECT_LE((at - continues.front().second).Length(), 1)
            << title << " at " << at.x << "," << at.y << " against " << continues.front().first << " at "
            << continues.front().second.x << "," << continues.front().second.y;
    }
}

// The shapes are 16:9, 4:3 and 20:9, from a nearly square screen to a very wide one.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapedSuspectsTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

TEST_F(SuspectsTest, TheTutorialShowsOnlyTheCulpritsTraits) {
    // An empty step stands for a tutorial that has not been completed, and has to be set before
    // the case is opened and its popups are queued.
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = {};
    OpenAt(TaskType::TalkToSuspect);
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, std::vector<std::string>{"blue_scarf"});
    // Ned's match is counted as seen although no popup for it was queued, so it will not be
    // announced later.
    EXPECT_EQ(Get<ISuspectModel>("ned")->GetMatchingTraits(Completed, false).size(), 1);
    EXPECT_TRUE(Shared<IPopupManager>().GetFirstPayloadForId("CaseTraitPopup"));
    EXPECT_FALSE(Shared<IPopupManager>().GetFirstPayloadForId("SuspectTraitPopup-ned"));
}

}  // namespace

}  // namespace tarnwick

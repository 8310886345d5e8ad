/*
 * Checks the forensic kit in the tablet: the examine button of a clue's card, with its price and
 * charge, and the grid that holds the cards. Both tests reach the kit through the first task of a
 * case played up to ExamineClue.
 */
#include "investigation/forensic_kit/forensic_kit.h"
#include "di/context.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "investigation/desk_fixture.h"
#include "investigation/forensic_kit/forensic_kit_signals.h"

namespace tarnwick {
namespace {

using ForensicKitTest = DeskTest;

TEST_F(ForensicKitTest, ACardOffersItsExaminationUntilItIsDoneAndChargesOnlyOnce) {
    constexpr const char* kExamine = "ForensicCard/**/Examine";
    OpenAt(TaskType::ExamineClue);
    ShowDesk();
    game->Tap(kFirstTask);
    game->ExpectText(kExamine, "1");
    ExpectPriceForm("ForensicCard/**/Examine/Label", "ForensicCard/**/Examine/Icon", "ForensicCard/**/Examine/Cost");

    auto& flights = Shared<CurrencyAnimationService>();
    std::vector<bool> charged;
    // The signal comes from the injector of the main menu's own context, the one that the cards
    // use.
    const auto selected = game->WaitFor("MainMenu")
                              ->GetComponent<ContextView>()
                              ->GetContext()
                              ->Injections()
                              .Get<ForensicClueSelectedSignal>();
    selected->BoundChains().Clear();
    selected->Add(this, [&] {
        // Each tap notes whether a debit of one star was under way. Dropping the flights keeps the
        // first debit from being counted again at the second tap.
        charged.push_back(flights.RetrieveAnimationData("1StarsDebit") != nullptr);
        flights.DropAll();
    });
    game->Tap(kExamine);
    // Once the examination is active, the button remains but costs nothing more.
    Get("teapot")->State.SetValue(CaseComponentState::Active);
    game->Tap(kExamine);
    EXPECT_EQ(charged, (std::vector{true, false}));

    Get("teapot")->State.SetValue(CaseComponentState::Completed);
    EXPECT_FALSE(Shows(kExamine));
    EXPECT_TRUE(Shows("ForensicCard/Done"));
}

TEST_F(ForensicKitTest, TheGridFollowsTheScreensShapeAndScrollsWhenItOverflows) {
    OpenAt(TaskType::ExamineClue);
    ShowDesk();
    game->Tap(kFirstTask);
    const std::pair<Vec2, std::size_t> shapes[] = {{{1024, 768}, 6}, {{1200, 800}, 8}, {{1280, 720}, 8}};
    for (const auto& [screen, slots] : shapes) {
        Engine::Display().size = screen;
        game->Step(3);
        EXPECT_EQ(FindObjects("ForensicCard").size(), slots) << screen.x;
        // Content as tall as its viewport leaves nothing to scroll.
        EXPECT_NEAR(game->WaitFor("Kit/**/Viewport/Content")->transform.Size().y,
                    game->WaitFor("Kit/**/Viewport")->transform.Size().y, 1);
        EXPECT_FALSE(Shows("Kit/**/Scrollbar")) << screen.x;
    }

    constexpr const char* kLastExamine = "ForensicCard/**/Examine@10";
    // One clue repeated ten times is enough to overflow the eight slots of the last screen.
    FindComponent<ForensicKitListView>()->SetData(
        std::make_shared<ModelList<IForensicsClueModel>>(10, Get<IForensicsClueModel>("teapot")));
    EXPECT_FALSE(game->TryAim(kLastExamine, 0.5));
    // Dragging the fifth card to the place of the first scrolls the tenth into reach.
    game->Drag(game->Aim("ForensicCard/Photo@5"), game->Aim("ForensicCard/Photo@1"));
    game->Aim(kLastExamine);
}

}  // namespace

}  // namespace tarnwick

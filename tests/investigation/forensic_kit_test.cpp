#include "di/context.h"
#include "economy/flights/currency_animation_service.h"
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
    EXPECT_EQ(FindObjects("ForensicCard").size(), 8);

    auto& flights = Shared<CurrencyAnimationService>();
    std::vector<bool> charged;
    const auto selected = game->WaitFor("MainMenu")
                              ->GetComponent<ContextView>()
                              ->GetContext()
                              ->Injections()
                              .Get<ForensicClueSelectedSignal>();
    selected->BoundChains().Clear();
    selected->Add(this, [&] {
        charged.push_back(flights.RetrieveAnimationData("1StarsDebit") != nullptr);
        flights.DropAll();
    });
    game->Tap(kExamine);
    Get("teapot")->State.SetValue(CaseComponentState::Active);
    game->Tap(kExamine);
    EXPECT_EQ(charged, (std::vector{true, false}));

    Get("teapot")->State.SetValue(CaseComponentState::Completed);
    EXPECT_FALSE(Shows(kExamine));
    EXPECT_TRUE(Shows("ForensicCard/Done"));
}

}  // namespace

}  // namespace tarnwick

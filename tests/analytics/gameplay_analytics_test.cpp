/*
 * Plays a hidden-object scene and the second case with recording senders in place, and checks that
 * each event goes out at its moment: when play begins, when the case first opens and when an
 * examination starts. The fixtures install their recorders at chosen points, so a recording holds
 * just what follows that point.
 */
#include <gmock/gmock.h>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "app/case_screen/main_menu_context.h"
#include "di/context.h"
#include "driver/forensic_play.h"
#include "investigation/forensic_kit/forensic_kit_signals.h"
#include "minigames/hidden_object/hidden_object_fixture.h"
#include "profile/player_model.h"

namespace tarnwick {
namespace {

/// Keeps the publisher's events.
class EventRecorder : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& call) override { calls.push_back(call); }

    // An empty action accepts every call of that name; otherwise the payload must be an object
    // whose action matches. A payload that is no object is returned as an empty one, so the number
    // of results still equals the number of calls.
    std::vector<Json::Object> Named(const std::string& name, const std::string& action = "") const {
        std::vector<Json::Object> found;
        for (const AnalyticsCall& call : calls) {
            const bool hasAction =
                action.empty() || (call.payload.IsObject() && call.payload.Members().contains("action") &&
                                   call.payload.Members().at("action").AsString() == action);
            if (call.name == name && hasAction) {
                found.push_back(call.payload.IsObject() ? call.payload.Members() : Json::Object{});
            }
        }
        return found;
    }

    std::vector<AnalyticsCall> calls;
};

class SceneBeginTest : public HiddenObjectTest {
protected:
    // Member initializers run before this body, so the recorder already exists when it is handed
    // over.
    SceneBeginTest() { Shared<KVXAnalyticsServiceProvider>().SetSender(kvx); }

    std::shared_ptr<EventRecorder> kvx = std::make_shared<EventRecorder>();
};

TEST_F(SceneBeginTest, PlayOfACrimeSceneIsReportedAsItBegins) {
    StartLoading();
    // Waits for the hints to appear: the scene is loaded, but play has not begun and nothing may
    // be reported.
    game->Aim("Hud/Hints");
    EXPECT_THAT(kvx->Named("gameplay.scene.begin"), testing::IsEmpty());
    StartPlaying();
    EXPECT_EQ(kvx->Named("gameplay.scene.begin").size(), 1U);
}

/// The case screen of the second case, which has clues to examine.
class SecondCaseTest : public GameTest {
protected:
    SecondCaseTest() {
        StartAtLandingMenu();
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        game->Aim("Nodes/**/Unlocked");
    }

    // The order matters. The Swrve recorder goes in before the jump, because the tutorial's last
    // events are sent while the case opens; the KVX recorder goes in afterwards, so the opening
    // does not fill it.
    void Open() {
        Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
        JumpToCase(*game, "music_hall");
        Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    }

    std::shared_ptr<EventRecorder> swrve = std::make_shared<EventRecorder>();
    std::shared_ptr<EventRecorder> kvx = std::make_shared<EventRecorder>();
};

TEST_F(SecondCaseTest, ItsFirstOpeningEndsTheFunnel) {
    Open();
    EXPECT_EQ(swrve->Named("tutorial.S54selectcase2").size(), 1U);
    EXPECT_EQ(swrve->Named("tutorial.S55loadcase2").size(), 1U);
    // The saved step matches the number in S55loadcase2, the later of the two events.
    EXPECT_EQ(Shared<PlayerModel>().Properties().lastAnalyticsTutorialComplete, 55);
}

using ForensicStartTest = SecondCaseTest;

TEST_F(ForensicStartTest, AnExaminationIsReportedWithItsClueOnceItIsPaidFor) {
    Open();
    GiveForensicClue("oil_can");
    const auto clue =
        Shared<GameModel>().SelectedCase()->GetCaseComponentModelById("oil_can")->As<IForensicsClueModel>();
    // The signal is taken from the injections of the case screen's own context, so the screen must
    // be open first.
    FindComponent<MainMenuContextView>()->GetContext()->Injections().Get<ForensicClueSelectedSignal>()->Dispatch(clue);
    game->Aim("MinigameTutorialPopup/**/Buttons/*");

    const auto started = kvx->Named("game_action", "examine_item_forensic_start");
    ASSERT_EQ(started.size(), 1U);
    // The report names the clue by its NameKey, not by the id oil_can.
    EXPECT_EQ(started[0].at("item_name").AsString(), clue->VO().NameKey);
    EXPECT_TRUE(started[0].contains("context"));
}

}  // namespace
}  // namespace tarnwick

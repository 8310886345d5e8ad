/*
 * Shows the rating and contact popups and checks that only the accepting button reaches the
 * service, and that a network test gives exactly one answer. The fixture binds a counting service
 * before a popup is shown; a test then taps a button by its text, waits until the popup is gone
 * and reads the counter.
 */
#include <gmock/gmock.h>

#include "backend/backend_signals.h"
#include "economy/economy_test.h"
#include "engine/platform/network.h"
#include "signals/social_signals.h"
#include "social/rate_this_app_service.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {
namespace {

// Replaces the two calls that act on the player's choice with counters and inherits the rest of
// the service unchanged.
class RecordingRateThisAppService : public RateThisAppService {
public:
    void ShowRateThisApp() override { ++rated; }
    void ContactCustomerSupport() override { ++contacted; }

    int rated = 0;
    int contacted = 0;
};

/// The rating and contact popups over the landing menu, with a service that counts what the player accepts.
class RateThisAppTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Injector::CrossContext().Bind<IRateThisAppService>().ToValue(service).CrossContext();
    }

    static void Show(const AssetReferenceVO& reference) {
        Shared<IPopupManager>().ShowNow(MakePopup({.AssetReference = reference}));
    }

    std::shared_ptr<RecordingRateThisAppService> service = std::make_shared<RecordingRateThisAppService>();
};

TEST_F(RateThisAppTest, TheRatingPopupTakesItsTextsFromTheConfigurationAndOnlyYesRates) {
    Show(PopupAssetReferences::RateUsPopup);
    game->ExpectText("RateUsPopup/Panel/Title", "Enjoying Tarnwick?");
    game->ExpectText("RateUsPopup/Panel/Buttons/Yes", "Yes, very much");
    game->Tap("RateUsPopup/**/text=Not really");
    game->WaitGone("RateUsPopup");
    // Read only after the popup has gone, when the tap has been dealt with. The counter runs on
    // through the test, so the 1 below belongs to the second popup alone.
    EXPECT_EQ(service->rated, 0);

    Show(PopupAssetReferences::RateUsPopup);
    game->Tap("RateUsPopup/**/text=Yes, very much");
    game->WaitGone("RateUsPopup");
    EXPECT_EQ(service->rated, 1);
}

TEST_F(RateThisAppTest, TheContactPopupKeepsItsOwnNotNowAndOnlyYesWrites) {
    Show(PopupAssetReferences::EmailUs);
    game->ExpectText("EmailUs/Panel/Title", "Enjoying Tarnwick?");
    game->ExpectText("EmailUs/Panel/Buttons/NotNow", "Not now");
    game->Tap("EmailUs/**/text=Not now");
    game->WaitGone("EmailUs");
    EXPECT_EQ(service->contacted, 0);

    Show(PopupAssetReferences::EmailUs);
    game->Tap("EmailUs/**/text=Yes, very much");
    game->WaitGone("EmailUs");
    EXPECT_EQ(service->contacted, 1);
}

TEST_F(RateThisAppTest, AStandAloneNetworkTestAnswersOnceAndShowsTheCarriedTexts) {
    int good = 0;
    int bad = 0;
    Shared<GoodInternetConnectionSignal>().Add(this, [&] { ++good; });
    Shared<BadInternetConnectionSignal>().Add(this, [&](const BadInternetConnectionModel&) { ++bad; });

    Engine::Get<Network>().SetReachability(NetworkReachability::LocalAreaNetwork);
    Shared<TestNetworkSignal>().Dispatch({});
    // Leaves room for a second answer, which would raise the count above 1.
    game->Wait(1);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(bad, 0);

    Engine::Get<Network>().SetReachability(NetworkReachability::NotReachable);
    // The payload carries a text key, and the popup has to show the text that belongs to it.
    Shared<TestNetworkSignal>().Dispatch({.PopupTitleKey = "ID_LOGOUT_CONNECTION_NEEDED_TITLE"});
    game->ExpectText("GenericPopup/Panel/Title", "No connection");
    // Still the 1 from the first test, so the offline answer went to the bad signal alone.
    EXPECT_EQ(good, 1);
    EXPECT_EQ(bad, 1);
}

}  // namespace
}  // namespace tarnwick

#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class IGameConfigDatabase;
class SpecialEventsService;
struct AnalyticsNamedEventSignal;
struct LeaveAppWithUrlSignal;
struct LumiraConcertTimerStartSignal;

/// The concert's popup: the energy that a visit gives, or, once collected today, where to hear more.
class LumiraConcertPopupView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<SceneObject> banner;
    Ref<SceneObject> rewardContainer;
    Ref<Text> rewardLabel;
    Ref<Image> concertImage;
    std::shared_ptr<Sprite> concertSprite;
    std::shared_ptr<Sprite> rewardSprite;
    Ref<Button> appleStoreButton;
    Ref<Button> androidStoreButton;
    int rewardAmount = 0;
    bool shouldShowLink = false;
    /// Without an address the promotion has no button.
    bool hasLink = false;
};

/// Starts the concert when its popup closes, and opens the promotion's address.
class LumiraConcertPopupMediator : public GenericPopupMediator {
public:
    void PostConstruct() override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void RemoveListeners() override;
    void OnStoreButtonClicked();

    InjectView<LumiraConcertPopupView> _concertView{this};
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<LumiraConcertTimerStartSignal> _timerStartSignal{this};
    Inject<LeaveAppWithUrlSignal> _leaveAppWithUrlSignal{this};
    Inject<AnalyticsNamedEventSignal> _analyticsNamedEventSignal{this};
};

}  // namespace tarnwick

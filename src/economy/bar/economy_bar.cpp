/*
 * Arranges the bar at the top of the game in one of two layouts, the default one and the one for
 * the pre-game screen, and slides it in and out. The view hides or shows the parts and moves the
 * coins. The mediator picks the layout from the pre-game signals, and reports the bar's visibility
 * once an animation is over.
 */
#include "economy/bar/economy_bar.h"

#include "engine/reflect/fields.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "signals/analytics_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void EconomyBarView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("settingsButton", settingsButton);
    fields.Add("backgroundExtensionLeft", backgroundExtensionLeft);
    fields.Add("backgroundExtensionRight", backgroundExtensionRight);
    fields.Add("experienceBar", experienceBar);
    fields.Add("energyBar", energyBar);
    fields.Add("softCurrencyBar", softCurrencyBar);
    fields.Add("hardCurrencyBar", hardCurrencyBar);
    fields.Add("starsCounter", starsCounter);
    fields.Add("softRectTransform", softRectTransform);
}

void EconomyBarView::SetDefaultState() {
    // Both layouts set every part they manage, so they can follow each other in any order.
    ShowParts(false);
    PlaceCoins({-970, -48});
}

void EconomyBarView::SetPregameState() {
    ShowParts(true);
    // Nearer to the right end than in the default layout, since the parts that stood there are
    // hidden.
    PlaceCoins({-472, -48});
}

void EconomyBarView::OnStart() {
    MediatedView::OnStart();
    SetDefaultState();
    buttons = GetComponentsInChildren<Button>();
}

Promise<> EconomyBarView::Play(const std::string& key) {
    // The adapter would refuse a request while it is busy, and leave the bar where it is not wanted.
    IAnimationAdapter& adapter = *GetComponent<IAnimationAdapter>();
    if (adapter.IsAnimating()) {
        // Ends the running animation first, so that the latest request is the one that plays.
        adapter.ForceEnd(false);
    }
    return adapter.Play(key);
}

void EconomyBarView::ShowParts(bool isPregame) {
    backgroundExtensionLeft->SetActive(isPregame);
    backgroundExtensionRight->SetActive(isPregame);
    // The coins are left out of this list because they show in both layouts and only move.
    for (const Ref<SceneObject>& part : {experienceBar, hardCurrencyBar, starsCounter, settingsButton->Object()}) {
        part->SetActive(!isPregame);
    }
    // Off in both layouts, in line with the energy counter's mediator, which never lets it show.
    energyBar->SetActive(false);
}

void EconomyBarView::PlaceCoins(Vec2 position) {
    // From the right end, so that the coins stay beside the currencies and the gear however wide the screen is.
    Transform& frame = softRectTransform->transform;
    // Equal anchors tie the frame to a single point, which makes the position below a plain offset
    // from it.
    frame.anchorMin = {1, 1};
    frame.anchorMax = {1, 1};
    frame.anchoredPosition = position;
}

void EconomyBarMediator::OnRegister() {
    if (!_view->Initialized()) {
        _view->Init();
    }
    _view->settingsButton->OnClick.Add(this, &EconomyBarMediator::OnSettingsButtonClicked);
    ScreenTargets::Current().Register("EconomyBar", _view->Object());
    _setEconomyBarVisibleSignal->Add(this, &EconomyBarMediator::OnSetEconomyBarVisible);
    // Affects the settings button alone; the counters have a signal of their own for their store
    // buttons.
    _setEconomyBarButtonsInteractivitySignal->Add(
        this, [this](bool interactable) { _view->settingsButton->Interactable = interactable; });
    _enterPreGameSignal->Add(this, [this] { _view->SetPregameState(); });
    _exitPreGameSignal->Add(this, [this] { _view->SetDefaultState(); });
}

void EconomyBarMediator::OnSettingsButtonClicked() {
    _analyticsUISignal->Dispatch(UserInputUI::Settings);
    _popupManager->ShowNow(MakeSettingsPopup());
}

void EconomyBarMediator::OnSetEconomyBarVisible(bool visible) {
    (visible ? _view->PlayInAnimation() : _view->PlayOutAnimation()).Finally(this, [this] {
        // Sent when the animation has ended, whether it succeeded or not. It carries the node's
        // active state at that time rather than the visibility that was asked for.
        _economyBarVisibilityChangedSignal->Dispatch(_view->Node().IsActiveSelf());
    });
}

}  // namespace tarnwick

/*
 * Runs the results from the request to show them up to the return to the main menu. The view plays
 * its screens in a chain, each one's completion starting the next, and reports every start and
 * completion to the mediator. The mediator answers by swapping the HUD for the economy bar, and
 * after the rewards screen by showing popups and then the continue button. Localization and data
 * must be set on the view before it is initialized and shown.
 */
#include "minigames/frame/results/results_screen.h"

#include <algorithm>
#include <array>

#include "core/tween/tween_group.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/lifecycle/application_model.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/results/results_commands.h"
#include "minigames/frame/results/results_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "signals/call_to_action_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

namespace {

// Compared with a screen's own Id, not with its position in the view's list.
constexpr int kRewardsScreen = 1;
// The counters that are made visible for the rewards, and whose buttons are locked and released
// together with the bar's own.
constexpr std::array kCounters{CurrencyType::Energy, CurrencyType::Stars, CurrencyType::Hard, CurrencyType::Soft,
                               CurrencyType::Xp};

}  // namespace

void GameResultsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ContinueButton", ContinueButton);
    fields.Add("SkipButton", SkipButton);
    fields.Add("Background", _background);
    fields.Add("CharacterText", _characterText);
    fields.Add("RewardsHeaderText", _rewardsHeaderText);
    fields.Add("AnimationViews", _animationViews);
    fields.Add("VFXViews", _vfxViews);
    fields.Add("ResultsScreenChangePlaylistComponent", _resultsScreenChangePlaylistComponent);
    fields.Method("TriggerVFX", this, &GameResultsView::TriggerVFX);
    fields.Method("StopVFX", this, &GameResultsView::StopVFX);
}

void GameResultsView::Init() {
    MediatedView::Init();
    _background->SetActive(false);
    SkipButton->SetActive(false);
    ContinueButton->SetActive(false);
    for (const auto& screen : _animationViews) {
        // Handed on before the screen's Init, so that the screen has it from the start.
        screen->LocalizationManager = LocalizationManager;
        screen->Init();
    }
}

void GameResultsView::Show() {
    _characterText->SetText(Data().As<IGameResultsModel>()->CharacterText);
    _rewardsHeaderText->SetText(LocalizationManager->GetString("ID_GAME_RESULTS_HEADER_REWARDS"));
    _background->SetActive(true);
    SkipButton->SetActive(true);
    _resultsScreenChangePlaylistComponent->Apply();
    PlayAnimations(0);
}

// Calls itself with the next index when a screen completes. Past the last screen, or with no
// screens at all, it only takes the skip button away.
void GameResultsView::PlayAnimations(std::size_t index) {
    if (index >= _animationViews.size()) {
        SkipButton->SetActive(false);
        return;
    }
    _currentAnimationView = _animationViews[index];
    // Added before Show, so that a completion cannot come before its listener. The completion is
    // reported while the finished screen is still the current one, because the next call replaces
    // it.
    _currentAnimationView->AnimationsCompletedSignal.AddOnce(this, [this, index] {
        AnimationsCompletedSignal.Dispatch(_currentAnimationView);
        PlayAnimations(index + 1);
    });
    _currentAnimationView->Show(*Data().As<IGameResultsModel>());
    AnimationsStartedSignal.Dispatch(_currentAnimationView);
}

GameResultsVFXView& GameResultsView::VFXOf(GameResultsVFXEvent event) const {
    const auto found = std::ranges::find_if(_vfxViews, [&](const auto& view) { return view->Event == event; });
    // If no view has the event, the index equals the size and at() throws instead of reading past
    // the end.
    return *_vfxViews.at(found - _vfxViews.begin());
}

void GameResultsView::ShowContinueButton() {
    // Set before the button is activated, so that it does not appear at its old size ahead of the
    // tween.
    ContinueButton->GetTransform().scale = {};
    ContinueButton->SetActive(true);
    const auto arrival = ContinueButton->GetComponent<TweenGroup>();
    arrival->OnTweenComplete.AddOnce(this, [this] { ContinueButtonAnimationCompletedSignal.Dispatch(); });
    arrival->PlayGroup();
}

void GameResultsMediator::OnRegister() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->SetData(_gameResultsModel.Shared());
    _view->Init();
    _view->SkipButton->OnClick.Add(this, &GameResultsMediator::Skip);
    // Listens for one click only, so a second one cannot clear the database and leave again.
    _view->ContinueButton->OnClick.AddOnce(this, &GameResultsMediator::Continue);
    _view->AnimationsStartedSignal.Add(this, &GameResultsMediator::OnAnimationsStarted);
    _view->AnimationsCompletedSignal.Add(this, &GameResultsMediator::OnAnimationsCompleted);
    _view->ContinueButtonAnimationCompletedSignal.Add(
        this, [this] { _callToActionStartSignal->Dispatch(_view->ContinueButton->Object()); });
    _showGameResultsSignal->AddOnce(this, [this] { _view->Show(); });
}

void GameResultsMediator::OnRemove() {
    // The counting sounds can still be playing when the view goes, so all their instances are
    // stopped here.
    Audio::Get().StopAllOfSound(SoundEventNames::ScoreCounter);
    Audio::Get().StopAllOfSound(SoundEventNames::StarsCounter);
}

void GameResultsMediator::OnAnimationsStarted(const Ref<GameResultsAnimationView>& screen) {
    if (screen->Id != kRewardsScreen) {
        return;
    }
    // The bar is locked before it appears and stays so while the rewards play.
    SetEconomyBarInteractive(false);
    for (const CurrencyType counter : kCounters) {
        _setEconomyBarCurrencyViewVisibleSignal->Dispatch(counter, true);
    }
    // The stars' mediator listens to this signal too, and answers it with a count that leaves out
    // the stars still to land.
    _setEconomyBarVisibleSignal->Dispatch(true);
}

void GameResultsMediator::OnAnimationsCompleted(const Ref<GameResultsAnimationView>& screen) {
    if (screen->Id != kRewardsScreen) {
        _setGameHudVisibilitySignal->Dispatch(false);
        _hideGameTraySignal->Dispatch();
        return;
    }
    // The button waits for the promise of the popups, while the bar below is released without
    // waiting for it.
    TryShowPopups().Finally(this, [this] { _view->ShowContinueButton(); });
    // With onboarding enabled and the tutorial not completed, the bar stays locked.
    if (!_applicationModel->EnabledOnboarding || _playerModel->Properties().IsTutorialCompleted()) {
        SetEconomyBarInteractive(true);
    }
}

void GameResultsMediator::SetEconomyBarInteractive(bool interactive) {
    for (const CurrencyType counter : kCounters) {
        _setEconomyBarCurrencyViewButtonsInteractivitySignal->Dispatch(counter, interactive);
    }
    _setEconomyBarButtonsInteractivitySignal->Dispatch(interactive);
}

Promise<> GameResultsMediator::TryShowPopups() {
    const PopupRequest newGameType = _popupManager->GetFirstPayloadForId("BonusScenePopup");
    const PopupRequest levelUp = _popupManager->GetFirstPayloadForId(PopupAssetReferences::LevelUpPopup.PopupId);
    if (!newGameType) {
        return levelUp ? _popupManager->ShowNow(levelUp) : Promise<>::Resolved();
    }
    Promise<> closed = _popupManager->ShowNow(newGameType);
    if (levelUp) {
        // With both popups waiting, the level-up opens once the other has closed. The promise
        // returned is that of the first, so it does not cover the level-up.
        closed.Then(this, [this, levelUp] { _popupManager->ShowNow(levelUp); });
    }
    return closed;
}

void GameResultsMediator::Skip() {
    // A currency flight blocks input until it lands, and a skip cuts the flight short, so the
    // block is lifted here.
    _disableGlobalInputBlockingSignal->Dispatch();
    _view->SkipAnimations();
}

void GameResultsMediator::Continue() {
    _gameObjectDatabase->Clear();
    _goToMainMenuSignal->Dispatch();
}

}  // namespace tarnwick

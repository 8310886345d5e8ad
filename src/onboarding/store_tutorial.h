#pragma once

#include "di/command.h"
#include "di/mediator.h"
#include "engine/animation/ease.h"
#include "engine/math/vec.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class CanvasGroup;
class PlayerModel;
struct RequestSaveSignal;

/// The store's one-time introduction on the economy bar. Whoever closes it has seen the store.
struct StoreTutorialCompleteSignal : Signal<> {};

/// The dialog box that introduces the store, with its close button.
class StoreTutorialView : public MediatedView {
public:
    Ref<Button> closeBtn;
    Ref<CanvasGroup> dialogBoxCanvasGroup;
    Ref<SceneObject> dialogBoxRectTransform;
    float fadeInTime = 0.3F;
    float fadeOutTime = 0.2F;
    float delay = 0.5F;
    EaseType fadeInEaseType = EaseType::easeOutQuad;
    EaseType fadeOutEaseType = EaseType::easeInQuad;

    void Describe(Fields& fields) override;

    /// `onComplete` runs when the box is fully shown; it takes touches at once.
    void Show(Delegate<> onComplete);
    /// `onComplete` runs when the box is gone; it lets touches through at once.
    void Hide(Delegate<> onComplete);
    void ForceHide();

private:
    void Fade(float alpha, Vec2 scale, float seconds, float wait, EaseType ease, Delegate<> onComplete);

    Vec2 _scaleDown{0.5F, 0.5F};
};

/// Removes the store's introduction as soon as it appears: the bar never shows it.
class StoreTutorialMediator : public Mediator {
public:
    void OnRegister() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCompleteShow();
    void OnClickClose();
    void OnCompleteHide();

    InjectView<StoreTutorialView> _view{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<StoreTutorialCompleteSignal> _storeTutorialCompleteSignal{this};
};

/// Marks the profile: the player has opened the store.
class StoreTutorialCompleteCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

}  // namespace tarnwick

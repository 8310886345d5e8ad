/*
 * Fades and scales the store's dialog box in and out, and ties that to its close button. `Show`
 * and `Hide` set the touch flags, then both hand over to `Fade`, which runs the caller's delegate
 * at the end. The mediator chains its moves through those delegates: it listens for the close tap
 * once the box is in, and destroys the object once the box is out. A separate command marks the
 * profile and asks for a save.
 */
#include "onboarding/store_tutorial.h"

#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/button.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {

void StoreTutorialView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("dialogBoxCanvasGroup", dialogBoxCanvasGroup);
    fields.Add("dialogBoxRectTransform", dialogBoxRectTransform);
    fields.Add("fadeInTime", fadeInTime);
    fields.Add("fadeOutTime", fadeOutTime);
    fields.Add("delay", delay);
    fields.Add("fadeInEaseType", fadeInEaseType);
    fields.Add("fadeOutEaseType", fadeOutEaseType);
    fields.Add("_scaleDown", _scaleDown);
}

void StoreTutorialView::Show(Delegate<> onComplete) {
    if (dialogBoxCanvasGroup) {
        dialogBoxCanvasGroup->Interactable = true;
        dialogBoxCanvasGroup->BlocksRaycasts = true;
    }
    // With the default times the box waits 0.5 s and fades for 0.3 s, so `onComplete` runs after
    // about 0.8 s.
    Fade(1, {1, 1}, fadeInTime, delay, fadeInEaseType, std::move(onComplete));
}

void StoreTutorialView::Hide(Delegate<> onComplete) {
    if (dialogBoxCanvasGroup) {
        dialogBoxCanvasGroup->Interactable = false;
        dialogBoxCanvasGroup->BlocksRaycasts = false;
    }
    Fade(0, _scaleDown, fadeOutTime, 0, fadeOutEaseType, std::move(onComplete));
}

// Jumps to the values that `Hide` fades towards. It runs no delegate and leaves the touch flags as
// they are.
void StoreTutorialView::ForceHide() {
    if (dialogBoxCanvasGroup) {
        dialogBoxCanvasGroup->Alpha = 0;
    }
    if (dialogBoxRectTransform) {
        dialogBoxRectTransform->transform.scale = _scaleDown;
    }
}

void StoreTutorialView::Fade(float alpha, Vec2 scale, float seconds, float wait, EaseType ease, Delegate<> onComplete) {
    if (dialogBoxRectTransform) {
        Tweens::Scale(dialogBoxRectTransform, scale, seconds).WithDelay(wait).WithEase(ease);
    }
    // With no group there is no fade to wait for, so the delegate runs at once, even if the
    // scaling above has just begun. The caller's chain goes on either way.
    if (!dialogBoxCanvasGroup) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The tween holds its own reference and checks it at each value, since the box may be
    // destroyed in mid-fade. The fade starts from the present alpha: a box hidden at 0.4 goes from
    // 0.4 to 0, without a jump.
    const Ref<CanvasGroup> group = dialogBoxCanvasGroup;
    Tweens::Value(dialogBoxCanvasGroup->Object(), group->Alpha, alpha, seconds,
                  [group](float value) {
                      if (group) {
                          group->Alpha = value;
                      }
                  })
        .WithDelay(wait)
        .WithEase(ease)
        .OnComplete([onComplete] {
            if (onComplete) {
                onComplete();
            }
        });
}

void StoreTutorialMediator::OnRegister() {
    // The introduction is bound but retired: it goes before it is ever seen, and nothing below runs.
    if (const auto object = _view->Object()) {
        object->Destroy();
    }
}

void StoreTutorialMediator::OnEnabled() {
    if (_view) {
        _view->Show(Delegate<>(this, &StoreTutorialMediator::OnCompleteShow));
    }
}

// The button is heard only from here on, so a tap while the box still fades in does not close it.
void StoreTutorialMediator::OnCompleteShow() {
    if (_view && _view->closeBtn) {
        _view->closeBtn->OnClick.Add(this, &StoreTutorialMediator::OnClickClose);
    }
}

void StoreTutorialMediator::OnClickClose() {
    _view->Hide(Delegate<>(this, &StoreTutorialMediator::OnCompleteHide));
    if (_view->closeBtn) {
        // Taken off at the first tap, so a second one during the fade-out cannot dispatch the
        // signal again.
        _view->closeBtn->OnClick.Remove(this, &StoreTutorialMediator::OnClickClose);
    }
    _storeTutorialCompleteSignal->Dispatch();
}

void StoreTutorialMediator::OnDisabled() {
    if (_view) {
        _view->Hide(Delegate<>(this, &StoreTutorialMediator::OnCompleteHide));
    }
}

// Closing and disabling both lead here, so the view or its object may already be gone.
void StoreTutorialMediator::OnCompleteHide() {
    if (_view) {
        if (const auto object = _view->Object()) {
            object->Destroy();
        }
    }
}

void StoreTutorialCompleteCommand::Execute() {
    // Set before the save is requested, so that the save can include it.
    _playerModel->Properties().HasOpenedStore = true;
    _requestSaveSignal->Dispatch();
}

}  // namespace tarnwick

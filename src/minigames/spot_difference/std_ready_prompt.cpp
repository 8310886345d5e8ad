/*
 * Opens the split view with an animation and hands over to play. On registration the mediator
 * notes where the masks and the bar stand, closes them up in the middle and points the authored
 * tweens at them. The start signal plays those tweens; the bar's completion starts the banner, and
 * the banner's completion moves the title to the tray and reports readiness a frame later. Two
 * commands link this to scene building: one marks the model as built, the other waits for that or
 * clears the prompt away on failure.
 */
#include "minigames/spot_difference/std_ready_prompt.h"

#include "core/tween/tween_group.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/services/runners.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/localized_texts.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/ready_prompt/ready_prompt.h"
#include "minigames/spot_difference/std_play_model.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/flow/load_scene_commands.h"
#include "ui_kit/loading/transition_views.h"

namespace tarnwick {

namespace {

/// Points the group's first entry at the target, with its own copy of the data so that other prompts keep theirs.
std::shared_ptr<TweenData> Retarget(TweenGroup& group, const Ref<SceneObject>& target) {
    // A group without a usable first entry yields null, and the callers then leave its values
    // alone.
    if (group.tweenParameter.empty() || !group.tweenParameter.front()->data) {
        return nullptr;
    }
    TweenParameter& entry = *group.tweenParameter.front();
    auto data = std::make_shared<TweenData>();
    data->CopyValue(*entry.data, false);
    entry.data = data;
    entry.target = target;
    return data;
}

constexpr const char* kTip = "ID_READY_PROMPT_TIP_STD";

Vec3 Flat(Vec2 point) {
    return {point.x, point.y, 0};
}

}  // namespace

void ReadyPromptSTDView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("textBanner", textBanner);
    fields.Add("bgBannerTeewn", bgBannerTeewn);
    fields.Add("textBannerTween", textBannerTween);
    fields.Add("leftSceneTween", leftSceneTween);
    fields.Add("rightSceneTween", rightSceneTween);
    fields.Add("centerBarTween", centerBarTween);
    fields.Add("gameDescription", gameDescription);
}

void ReadyPromptSTDMediator::OnRegister() {
    _view->textBanner->SetText(_localizationManager->GetString("ID_SPOT_THE_DIFFERENCE"));
    // The prompt's own tip tells how to search a room for named things.
    const auto prompt = _view->Node().GetComponentInParent<ReadyPromptView>();
    if (const auto tip = prompt && prompt->maskTransitionView ? prompt->maskTransitionView->tipText : nullptr) {
        if (const auto localized = tip->GetComponent<LocalizationComponentView>()) {
            // The key is changed along with the text, so that the two agree.
            localized->LocalizationKey = kTip;
        }
        tip->SetText(_localizationManager->GetString(kTip));
    }
    const auto leftMask = FindObject("LeftMask");
    const auto rightMask = FindObject("RightMask");
    const auto bar = FindObject("CenterBar");
    if (!leftMask || !rightMask || !bar) {
        throw std::runtime_error("The spot-the-difference prompt found no split view to open");
    }
    // The final places must be read before the lines below overwrite them, as they are the tweens'
    // targets.
    const Vec2 left = leftMask->transform.LocalPosition();
    const Vec2 right = rightMask->transform.LocalPosition();
    const Vec2 barScale = bar->transform.scale;
    // Closed state: both masks sit at x 0 and the bar is scaled to nothing, so the halves can part
    // from the middle.
    leftMask->transform.SetLocalPosition({0, left.y});
    rightMask->transform.SetLocalPosition({0, right.y});
    bar->transform.scale = {0, 0};

    for (const auto& [group, mask, end] :
         {std::tuple{_view->leftSceneTween, leftMask, left}, std::tuple{_view->rightSceneTween, rightMask, right}}) {
        if (const auto data = Retarget(*group, mask)) {
            // On a 2560 canvas the left mask runs from x 0 to -647.5 and the right one from 0 to
            // 647.5, with y unchanged.
            data->FromVector3 = {0, end.y, 0};
            data->ToVector3 = Flat(end);
        }
    }
    if (const auto data = Retarget(*_view->centerBarTween, bar)) {
        data->ToVector3 = Flat(barScale);
        // Drops handlers already on the group, so that its completion leads to OnScenesParted. Of
        // the three groups played together, this one alone triggers the next step.
        _view->centerBarTween->OnTweenComplete.Clear();
        _view->centerBarTween->OnTweenComplete.Calls.clear();
        _view->centerBarTween->OnTweenComplete.AddOnce(this, &ReadyPromptSTDMediator::OnScenesParted);
    }
    _startSceneReadyAnimationSignal->AddOnce(this, &ReadyPromptSTDMediator::PlayScenes);
}

void ReadyPromptSTDMediator::PlayScenes() {
    _view->leftSceneTween->PlayGroup();
    _view->rightSceneTween->PlayGroup();
    _view->centerBarTween->PlayGroup();
}

void ReadyPromptSTDMediator::OnScenesParted() {
    Audio::Get().PlaySound(SoundEventNames::ReadyPromptStart);
    // Attached before the group is played, so that its completion cannot be missed.
    _view->textBannerTween->OnTweenComplete.AddOnce(this, &ReadyPromptSTDMediator::OnBannerFinished);
    _descriptionSlot = FindObject("TrayGameDescription");
    // Without a tray slot the description stays where it is, and OnBannerFinished later leaves the
    // title in the prompt.
    if (_descriptionSlot) {
        _view->gameDescription->transform.SetPosition(_descriptionSlot->transform.Position());
    }
    _view->textBannerTween->PlayGroup();
    _view->bgBannerTeewn->PlayGroup();
}

void ReadyPromptSTDMediator::OnBannerFinished() {
    // Cancelled before the banner is moved, so that this group cannot write over the new
    // placement.
    _view->textBannerTween->CancelAll(false);
    if (_descriptionSlot) {
        const auto banner = _view->textBanner->Object();
        // The title leaves the prompt's hierarchy here and fills the tray slot at normal scale.
        banner->SetParent(_descriptionSlot, Keep::LocalPlacement);
        banner->transform.Stretch();
        banner->transform.scale = {1, 1};
    }
    _bannerFinished = true;
    Audio::Get().StopAllOfSound(SoundEventNames::ReadyPromptStart);
    Audio::Get().PlaySound(SoundEventNames::ReadyPromptGo);
    _routineRunner->StartRoutine(CompleteNextFrame());
}

Routine ReadyPromptSTDMediator::CompleteNextFrame() {
    // Puts the completion signal a frame after the banner has been moved, outside the tween's
    // callback.
    co_await NextFrame();
    if (_bannerFinished) {
        _sceneReadyAnimationCompletedSignal->Dispatch();
    }
}

void WaitForSTDSceneBuiltCommand::Execute() {
    // Without a play model there is nothing to wait for, so this counts as a failed build.
    if (!_playModel.Get()) {
        OnSceneBuilt(false);
        return;
    }
    STDPlayModel& play = PairsOf(*_playModel);
    // A scene that is already built lets the command end at once. Otherwise it is retained until
    // the model dispatches true on completion, or false when it is torn down unbuilt.
    if (!play.IsSceneBuilt) {
        Retain();
        play.SceneBuiltSignal.AddOnce(this, &WaitForSTDSceneBuiltCommand::OnSceneBuilt);
    }
}

void WaitForSTDSceneBuiltCommand::OnSceneBuilt(bool isBuilt) {
    if (isBuilt) {
        Release();
        return;
    }
    // The game's start has failed and gone back to the case; a prompt left over it would cover the case screen.
    UnloadKeptScene("ReadyPrompt", "ReadyPrompt");
    Fail();
}

void CompleteSTDSceneBuildCommand::Execute() {
    STDPlayModel& play = PairsOf(*_playModel);
    // Set before the dispatch, so that a command already waiting gets the signal and one that
    // starts later sees the flag. It also keeps the model's Deconstruct from reporting a failure.
    play.IsSceneBuilt = true;
    play.SceneBuiltSignal.Dispatch(true);
}

}  // namespace tarnwick

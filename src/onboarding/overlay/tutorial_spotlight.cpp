#include "onboarding/overlay/tutorial_spotlight.h"

#include "core/tween/tween_group.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/overlay/overlay_entries.h"

namespace tarnwick {

Ref<SceneObject> TutorialSpotlight::Mask() const {
    return FirstTweenTarget(_in);
}

void TutorialSpotlight::Settle() const {
    if (_out && _out->IsPlaying()) {
        _out->CancelAll(true);
    } else if (_in && _in->IsPlaying()) {
        _in->CancelAll(false);
    }
}

void TutorialSpotlight::Open(Vec2 middle, const SpotlightProperties& spot, const Delegate<>& action) {
    const Ref<SceneObject> mask = Mask();
    if (!mask) {
        return;
    }
    mask->transform.SetPosition(middle);
    _scale = {spot.SpotLightScaleX, spot.SpotLightScaleY};
    if (auto* opening = FirstTween(_in)) {
        mask->transform.scale = {opening->FromVector3.x, opening->FromVector3.y};
        // The hole appears at its size at once; the fades of the groups keep their authored timing.
        opening->duration = 0.001F;
        opening->ToVector3 = {_scale.x, _scale.y, 1};
    }
    if (auto* closing = FirstTween(_out)) {
        closing->duration = 0.001F;
        closing->FromVector3 = {_scale.x, _scale.y, 1};
    }
    if (action) {
        _in->OnTweenComplete.Add(action);
        _in->OnTweenComplete.Add(Action(this, [in = _in] { in->OnTweenComplete.Clear(); }));
    }
    _open = true;
    _in->PlayGroup();
}

void TutorialSpotlight::Close(const Delegate<>& action) {
    _open = false;
    if (_out && _out->IsPlaying()) {
        _out->CancelAll(false);
    } else if (_in && _in->IsPlaying()) {
        _in->CancelAll(false);
    }
    if (!_out || !_out->Node().IsActiveInHierarchy()) {
        CompleteOut();
        if (action) {
            action();
        }
        return;
    }
    if (action) {
        _out->OnTweenComplete.Add(action);
    }
    _out->OnTweenComplete.Add(this, &TutorialSpotlight::CompleteOut);
    _out->PlayGroup();
}

void TutorialSpotlight::CompleteOut() {
    if (_out) {
        _out->OnTweenComplete.Clear();
    }
    if (_shown) {
        _shown->Alpha = 0;
    }
    if (_closed) {
        _closed();
    }
}

Rect TutorialSpotlight::Hole() const {
    const Ref<SceneObject> mask = Mask();
    if (!_open || !mask) {
        return {};
    }
    // The mask at its open scale around its middle, in its parent's space and then the world's.
    const Vec2 middle = mask->transform.LocalPosition();
    const Vec2 half = mask->transform.Size() * _scale / 2;
    const Rect local{middle - half, middle + half};
    const Ref<SceneObject> parent = mask->Parent();
    return parent ? Rect::Around(parent->transform.LocalToWorld().MapCorners(local)) : local;
}

}  // namespace tarnwick

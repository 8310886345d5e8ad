#include "onboarding/overlay/tutorial_spotlight.h"

#include <algorithm>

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

void TutorialSpotlight::Open(const Rect& area, const SpotlightProperties& spot, const Delegate<>& action) {
    const Ref<SceneObject> mask = Mask();
    if (!mask) {
        return;
    }
    _configured = {spot.SpotLightScaleX, spot.SpotLightScaleY};
    Fit(area);
    if (auto* opening = FirstTween(_in)) {
        mask->transform.scale = {opening->FromVector3.x, opening->FromVector3.y};
        // The hole appears at its size at once; the fades of the groups keep their authored timing.
        opening->duration = 0.001F;
    }
    if (auto* closing = FirstTween(_out)) {
        closing->duration = 0.001F;
    }
    if (action) {
        _in->OnTweenComplete.Add(action);
        _in->OnTweenComplete.Add(Action(this, [in = _in] { in->OnTweenComplete.Clear(); }));
    }
    _open = true;
    _in->PlayGroup();
}

void TutorialSpotlight::Fit(const Rect& area) {
    const Ref<SceneObject> mask = Mask();
    if (!mask) {
        return;
    }
    mask->transform.SetPosition(area.Center());
    // A hole of the configured scale, or one that spans the whole of what it shows.
    _scale = _configured;
    const Rect unit = Hole(Vec2{1, 1});
    if (unit.Width() > 0 && unit.Height() > 0) {
        _scale = {std::max(_scale.x, area.Width() / unit.Width()), std::max(_scale.y, area.Height() / unit.Height())};
    }
    if (auto* opening = FirstTween(_in)) {
        opening->ToVector3 = {_scale.x, _scale.y, 1};
    }
    if (auto* closing = FirstTween(_out)) {
        closing->FromVector3 = {_scale.x, _scale.y, 1};
    }
    if (_open && !_in->IsPlaying()) {
        mask->transform.scale = _scale;
    }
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
    return _open ? Hole(_scale) : Rect{};
}

Rect TutorialSpotlight::Hole(Vec2 scale) const {
    const Ref<SceneObject> mask = Mask();
    if (!mask) {
        return {};
    }
    // The mask at that scale around its middle, in its parent's space and then the world's.
    const Vec2 middle = mask->transform.LocalPosition();
    const Vec2 half = mask->transform.Size() * scale / 2;
    const Rect local{middle - half, middle + half};
    const Ref<SceneObject> parent = mask->Parent();
    return parent ? Rect::Around(parent->transform.LocalToWorld().MapCorners(local)) : local;
}

}  // namespace tarnwick

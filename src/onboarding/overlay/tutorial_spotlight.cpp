#include "onboarding/overlay/tutorial_spotlight.h"

#include <cmath>
#include <numbers>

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

Vec2 TutorialSpotlight::EnclosingScale(Vec2 shown, Vec2 configured) {
    // In units of the hole at scale 1, whose round cut fills it: the half sizes of the rectangle and of the ellipse.
    const Vec2 half = shown / 2;
    const Vec2 least = configured / 2;
    if (half.x <= 0 || half.y <= 0 || (half / least).SquaredLength() <= 1) {
        return configured;
    }
    // The smallest ellipse around a rectangle is the rectangle's own shape grown by the square root of 2; where the
    // configured one is wider or taller, the ellipse keeps that axis and grows the other until the corners are in.
    Vec2 axes = half * std::numbers::sqrt2_v<float>;
    if (axes.x < least.x) {
        axes = {least.x, half.y / std::sqrt(1 - (half.x / least.x) * (half.x / least.x))};
    } else if (axes.y < least.y) {
        axes = {half.x / std::sqrt(1 - (half.y / least.y) * (half.y / least.y)), least.y};
    }
    return axes * 2;
}

void TutorialSpotlight::Fit(const Rect& area) {
    const Ref<SceneObject> mask = Mask();
    if (!mask) {
        return;
    }
    mask->transform.SetPosition(area.Center());
    const Rect unit = Hole(Vec2{1, 1});
    if (unit.Width() > 0 && unit.Height() > 0) {
        _scale = EnclosingScale(area.Size() / unit.Size(), _configured);
    } else {
        _scale = _configured;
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

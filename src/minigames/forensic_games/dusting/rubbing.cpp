/*
 * Turns finger movement into holes in the cover and decides when enough of it is gone. Points flow
 * one way: the dispatcher turns pointer events into points in the cover's space, the masking
 * stamps the brush on its mask at each point, and the check compares what is left with the count
 * taken at the start. Game states drive both listeners, and `Init` must come before `PostInit`,
 * since the check reads a mask that the masking makes in `Init`.
 */
#include "minigames/forensic_games/dusting/rubbing.h"

#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace tarnwick {
namespace {

/// In the cover's units; a small part of the brush's width.
constexpr float kDabSpacing = 24;

}  // namespace

void DustingInputDispatcher::Describe(Fields& fields) {
    fields.Add("targetTransform", targetTransform);
}

void DustingInputDispatcher::OnPointerDown(PointerEventData& event) {
    if (const auto point = ScreenToLocal(targetTransform->transform, event.Position, event.PressEventCamera())) {
        _pointerPositionChangedSignal->Dispatch(*point);
    }
}

// The segment starts where the last event ended, so that point is not sent again. A move of 60
// units gives ceil(60 / 24) = 3 steps, with points at 20, 40 and 60. Without movement there are no
// steps, so the division by `steps` is never reached.
void DustingInputDispatcher::OnDrag(PointerEventData& event) {
    const auto from = ScreenToLocal(targetTransform->transform, event.Position - event.Delta, event.PressEventCamera());
    const auto to = ScreenToLocal(targetTransform->transform, event.Position, event.PressEventCamera());
    if (!from || !to) {
        return;
    }
    const int steps = static_cast<int>(std::ceil(Distance(*from, *to) / kDabSpacing));
    for (int step = 1; step <= steps; ++step) {
        _pointerPositionChangedSignal->Dispatch(Lerp(*from, *to, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void CameraMasking::Describe(Fields& fields) {
    fields.Add("Cover", Cover);
    fields.Add("Clue", Clue);
    fields.Add("Brush", Brush);
}

void CameraMasking::PostConstruct() {
    _stateChangedSignal->Add(this, &CameraMasking::OnStateChanged);
}

void CameraMasking::OnStateChanged(DustingState state) {
    if (state == DustingState::Init) {
        LayOut(*Cover, _dustingModel->CoverScale, _dustingModel->CoverPositionOffset);
        LayOut(*Clue, _dustingModel->ClueScale, _dustingModel->CluePositionOffset);
        // The mask starts from the pixels of the cover's own sprite, which the override then hides
        // behind what remains.
        _mask.emplace(Cover->GetSprite()->GetTexture()->GetPixels());
        Cover->SetOverrideSprite(std::make_shared<Sprite>(_mask->Remains()));
    } else if (state == DustingState::Dusting) {
        _pointerPositionChangedSignal->Add(this, &CameraMasking::Dab);
    } else if (state == DustingState::Completed) {
        _pointerPositionChangedSignal->Remove(this, &CameraMasking::Dab);
        Cover->SetOverrideSprite(nullptr);
        _mask.reset();
    }
}

// The parent's scale is multiplied and its position added to, so a second call would compound
// both.
void CameraMasking::LayOut(Image& picture, float scale, Vec2 offset) const {
    Transform& frame = picture.GetTransform();
    if (_dustingModel->ItemSizeMatch != DustingItemSizeMatch::None) {
        // Index 0 is x and 1 is y: matching by height keeps the height and derives the width. For
        // a frame 400 high and a sprite of 300 by 200 texels, the width becomes 400 * 300 / 200 =
        // 600 and x becomes -300, which centres a picture whose pivot is at its left edge.
        const int fitted = _dustingModel->ItemSizeMatch == DustingItemSizeMatch::Height ? 0 : 1;
        const int kept = 1 - fitted;
        const Vec2 texels = picture.GetSprite()->TexelSize();
        Vec2 size = frame.Size();
        Vec2 position = frame.LocalPosition();
        size[fitted] = std::abs(size[kept]) * texels[fitted] / texels[kept];
        position[fitted] = -size[fitted] / 2;
        frame.SetSize(size);
        frame.SetLocalPosition(position);
    }
    Transform& parent = picture.Node().Parent()->transform;
    parent.scale *= scale;
    parent.SetPosition(parent.Position() + offset);
}

void CameraMasking::Dab(Vec2 pointOnCover) {
    // With the pivot at the bottom left, the point divided by the size is a share from 0 to 1. At
    // x = 250 on a cover 500 wide with 1000 texels, the dab lands at texel 500.
    const Vec2 texel = pointOnCover / Cover->GetTransform().Size() * Cover->GetSprite()->TexelSize();
    _mask->Dab(Brush->GetTexture()->GetPixels(), texel, Brush->TexelSize() * _dustingModel->BrushScale);
    _isDirty = true;
}

void CameraMasking::OnLateUpdate() {
    // One drag event can make many dabs, so the flag folds those of a frame into a single signal
    // and a single count.
    if (std::exchange(_isDirty, false)) {
        _maskChangedSignal->Dispatch();
    }
}

void DustingMinigameTextureCheck::Describe(Fields& fields) {
    fields.Add("Masking", Masking);
}

void DustingMinigameTextureCheck::PostConstruct() {
    _stateChangedSignal->Add(this, &DustingMinigameTextureCheck::OnStateChanged);
}

void DustingMinigameTextureCheck::OnStateChanged(DustingState state) {
    if (state == DustingState::PostInit) {
        _maskChangedSignal->Add(this, &DustingMinigameTextureCheck::Check);
        _initialClearPixelsCount = Masking->Mask().ClearPixelCount();
    } else if (state == DustingState::Completed) {
        _maskChangedSignal->Remove(this, &DustingMinigameTextureCheck::Check);
    }
}

void DustingMinigameTextureCheck::Check() {
    // Without a division, so that a cover with nothing to rub off is done at the first dab.
    const int rubbed = _initialClearPixelsCount - Masking->Mask().ClearPixelCount();
    // The count falls as the cover is rubbed. From 1000 at the start with a ratio of 0.9, the
    // signal goes out once 100 or fewer remain.
    if (static_cast<float>(rubbed) >= _dustingModel->CompletionRatio * static_cast<float>(_initialClearPixelsCount)) {
        _coverTextureClearedSignal->Dispatch();
    }
}

}  // namespace tarnwick

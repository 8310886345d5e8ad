/*
 * Runs a digging game in which each accepted touch is one dig. It plays a sound and scraps at the
 * finger, throws the nearest litter aside and shrinks the heap; the last dig shrinks the heap to
 * nothing, starts the found animation and dispatches FoundSignal, which the mediator turns into
 * the end signal. Touches count only while Buried->IsActive is set, which the mediator does on the
 * scene-ready signal.
 */
#include "minigames/forensic_games/trash_pile.h"

#include "core/scene/authored_search.h"
#include "core/tween/tween_group.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {
namespace {

constexpr float kSmallestHeapScale = 0.5F;
constexpr float kHeapSettleSeconds = 0.25F;

// A throw, in canvas units and degrees. It ends below the tallest screen.
constexpr float kThrowSeconds = 0.8F;
constexpr Vec2 kThrowSpeed{1500, 2600};
constexpr Vec2 kThrowGravity{0, -12000};
constexpr float kThrowSpin = -540;

}  // namespace

Ref<SceneObject> LoadBuriedClueCommand::Container() const {
    const auto view = FindAuthoredComponent<TrashPileView>("LoadBuriedClueCommand");
    return view ? view->Buried->Object() : nullptr;
}

bool DigPickup::OnDig() {
    // The switch sees the count from before this dig. From 21, the seventh dig sees 15, the
    // fourteenth 8 and the twenty-first 1, which returns true; later ones see 0 or less and return
    // false.
    switch (_count--) {
        case 15: Log::Info("Step 1"); return false;
        case 8: Log::Info("Step 2"); return false;
        case 1: Log::Info("Done"); return true;
        default: return false;
    }
}

void TrashPileView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Buried", Buried);
    fields.Add("Heap", Heap);
    fields.Add("Litter", Litter);
    fields.Add("Air", Air);
    fields.Add("Scraps", Scraps);
    fields.Add("FoundAnimation", FoundAnimation);
}

void TrashPileView::OnPointerDown(PointerEventData& event) {
    if (!Buried->IsActive) {
        return;
    }
    const Vec2 finger = ScreenToWorld(event.Position, event.PressEventCamera());
    Audio::Get().PlaySound(SoundEventNames::MinigameAction);
    Scraps->GetTransform().SetPosition(finger);
    Scraps->Play();
    if (Litter->ChildCount() > 0) {
        ThrowAside(std::ranges::min(Litter->Children(), {},
                                    [&](const auto& thing) { return Distance(thing->transform.Position(), finger); }));
    }

    // Digs first, so that Progress includes this touch: after the first dig it is 1/21 and the
    // scale about 0.98, after the twentieth 20/21 and about 0.52.
    const bool isFound = Buried->OnDig();
    const float scale = isFound ? 0 : Lerp(1.0F, kSmallestHeapScale, Buried->Progress());
    // A quick dig can come before the last shrink has settled, and two tweens would then set one
    // scale.
    Tweens::Cancel(Heap);
    Tweens::Scale(Heap, {scale, scale}, kHeapSettleSeconds).WithEase(EaseType::easeOutQuad);
    if (isFound) {
        Buried->IsActive = false;
        FoundAnimation->PlayGroup();
        FoundSignal.Dispatch();
    }
}

void TrashPileView::ThrowAside(const Ref<SceneObject>& thing) const {
    // Changes the parent before the placement is read, since the anchored position is relative to
    // the parent.
    thing->SetParent(Air);
    const Placement start = thing->transform;
    const float side = start.anchoredPosition.x < 0 ? -1 : 1;
    Tweens::Value(thing, 0, kThrowSeconds, kThrowSeconds, [=](float time) {
        // Speed times time, plus half the gravity times time squared. At 0.8 seconds a thing has
        // gone 1200 sideways and 2080 - 3840 = -1760 in height.
        const Vec2 travel = kThrowSpeed * Vec2{side, 1} * time + kThrowGravity * (time * time / 2);
        thing->transform.anchoredPosition = start.anchoredPosition + travel;
        thing->transform.rotation = start.rotation + side * kThrowSpin * time;
    }).OnComplete([thing] { thing->Destroy(); });
}

void TrashPileMediator::OnRegister() {
    _sceneReadySignal->AddOnce(this, [this] { _view->Buried->IsActive = true; });
    _view->FoundSignal.AddOnce(this, [this] { _endSignal->Dispatch(); });
}

}  // namespace tarnwick

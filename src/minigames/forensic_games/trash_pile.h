#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "minigames/forensic_games/load_minigame_prefab_command.h"
#include "minigames/hidden_object/hidden_object_pickup.h"

namespace tarnwick {

class ParticleEmitter;
struct EndSignal;
struct SceneReadySignal;

/// Something buried, which counts the digs made for it.
class DigPickup : public HiddenObjectPickup {
public:
    static constexpr int kDigs = 21;

    /// True for the one dig that frees it.
    bool OnDig();
    /// From 0 to 1.
    float Progress() const { return InverseLerp(kDigs, 0, static_cast<float>(_count)); }

private:
    int _count = kDigs;
};

/// A heap of rubbish over a clue. Each touch on it throws the nearest thing aside.
class TrashPileView : public MediatedView, public IPointerDownHandler {
public:
    /// The clue's template is made under it.
    Ref<DigPickup> Buried;
    /// The waste paper that covers the clue, and dwindles.
    Ref<SceneObject> Heap;
    /// Holds a thing for each dig.
    Ref<SceneObject> Litter;
    /// Where things are while they fly, in front of the rest.
    Ref<SceneObject> Air;
    Ref<ParticleEmitter> Scraps;
    Ref<TweenGroup> FoundAnimation;
    Signal<> FoundSignal;

    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;

private:
    void ThrowAside(const Ref<SceneObject>& thing) const;
};

/// Lets the digging start, and ends the game when the clue is found.
class TrashPileMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<TrashPileView> _view{this};
    Inject<SceneReadySignal> _sceneReadySignal{this};
    Inject<EndSignal> _endSignal{this};
};

/// Buries the examined clue under the heap.
class LoadBuriedClueCommand : public LoadMinigamePrefabCommand {
    Ref<SceneObject> Container() const override;
};

}  // namespace tarnwick

/*
 * Sends streams of particles from a HUD value to a target point. The trails view looks up the
 * start and hands the request to idle containers of the same event. A container moves itself to
 * the target, releases the children made in Init one by one, and announces each arrival with the
 * trail's id.
 */
#include "minigames/frame/hud/particle_trails.h"

#include "core/tween/tween_group.h"
#include "engine/scene/template.h"

namespace tarnwick {

void ParticleTrailContainerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("AnimationType", AnimationType);
    fields.Add("AnimationDelay", AnimationDelay);
    fields.Add("AnimationSpeed", AnimationSpeed);
    fields.Add("AnimationParticlesAmount", AnimationParticlesAmount);
    fields.Add("ParticlesPrefab", ParticlesPrefab);
}

void ParticleTrailContainerView::Init() {
    MediatedView::Init();
    for (int made = 0; ParticlesPrefab && made < AnimationParticlesAmount; ++made) {
        Instantiate(ParticlesPrefab, Object())->SetActive(false);
    }
}

void ParticleTrailContainerView::PlayAnimation(const ParticleTrailData& data, Vec2 startPosition) {
    // Taking the id makes IsBusy() true, and nothing here clears it, so even a stopped container
    // is passed over by later trails.
    _id = data.Id;
    SetActive(true);
    // The move comes before ToLocal, because flights end at local zero. Without scale or rotation,
    // a target of (100, 50) and a start of (40, 50) give a local start of (-60, 0).
    GetTransform().SetPosition(data.TargetPosition);
    StartRoutine(SendParticles(GetTransform().ToLocal(startPosition).value_or(Vec2{})));
}

void ParticleTrailContainerView::StopAnimation() {
    // The sending routine stops first, so that it cannot launch another particle after the loop
    // has hidden them.
    StopAllRoutines();
    for (const Ref<SceneObject>& particle : Node().Children()) {
        particle->GetComponent<TweenGroup>()->CancelAll(false);
        particle->SetActive(false);
    }
}

Routine ParticleTrailContainerView::SendParticles(Vec2 localStart) {
    for (const Ref<SceneObject>& particle : Node().Children()) {
        Send(particle, localStart);
        // Ten particles with a delay of 0.5 leave over about 4.5 seconds.
        co_await Seconds(AnimationDelay);
    }
}

void ParticleTrailContainerView::Send(const Ref<SceneObject>& particle, Vec2 localStart) {
    const auto group = particle->GetComponent<TweenGroup>();
    TweenData& flight = *group->MainTweenData();
    flight.FromVector3 = {localStart.x, localStart.y};
    flight.ToVector3 = {};
    flight.duration = AnimationSpeed;
    group->OnTweenComplete.AddOnce(this, [this, particle] {
        particle->SetActive(false);
        AnimationCompletedSignal.Dispatch(_id.value_or(""));
    });
    // Placed before it is shown, or it would appear for a moment where its last flight left it.
    particle->transform.SetLocalPosition(localStart);
    particle->SetActive(true);
    group->PlayGroup();
}

void ParticleTrailsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("AnimationContainerViews", AnimationContainerViews);
}

void ParticleTrailsView::PlayTrail(const ParticleTrailData& data) const {
    for (const auto& container : AnimationContainerViews) {
        if (!container->IsBusy() && container->AnimationType == data.AnimationType) {
            container->PlayAnimation(data, OriginOf(data.AnimationType));
        }
    }
}

void ParticleTrailsView::StopTrail(const std::string& id) const {
    for (const auto& container : AnimationContainerViews) {
        if (container->IsPlayingAnimationId(id)) {
            container->StopAnimation();
        }
    }
}

Vec2 ParticleTrailsView::OriginOf(GameResultsAnimationEvent event) const {
    const auto index = static_cast<std::size_t>(std::ranges::find(_events, event) - _events.begin());
    // An event that is not listed gets an index equal to the size of _events and fails here, as
    // does one without an origin: with three events and two origins, index 2 falls back to the
    // zero vector.
    const bool isListed = index < std::min(_events.size(), _origins.size()) && _origins[index];
    return isListed ? _origins[index]->transform.Position() : Vec2{};
}

}  // namespace tarnwick

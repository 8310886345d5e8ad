/*
 * Draws a row of trait cards and animates it, for the culprit or for a suspect, depending on the
 * data source component on the same object. The mediator supplies the models, RefreshView turns
 * them into cards in SuspectTraitListElementViews, and the input, glow and match animations walk
 * that vector, so they rely on an earlier refresh. Cards without a trait stay in the row but take
 * no part in these.
 */
#include "investigation/traits/trait_list.h"

#include "case/model/case_model_interface.h"
#include "core/scene/scene_object_extensions.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/traits/trait_list_element.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/investigation_signals.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {
namespace {

constexpr std::size_t kLeastCulpritSlots = 5;
constexpr const char* kHighlightState = "Anim_Highlight_Trait";

/// Lets a new child of a layout group move freely.
Ref<SceneObject> Loosened(const Ref<SceneObject>& object) {
    GetOrAddComponent<LayoutElement>(*object)->IgnoreLayout = true;
    return object;
}

void FadeOutAndDestroy(const Ref<SceneObject>& object, float seconds) {
    GetOrAddComponent<CanvasGroup>(*object);
    Tweens::Alpha(object, 0, seconds).OnComplete([object] { object->Destroy(); });
}

}  // namespace

void SuspectTraitListDataSource::Describe(Fields& fields) {
    fields.Add("dataSourceType", dataSourceType);
}

void TraitMatchFeedbackView::Describe(Fields& fields) {
    fields.Add("MatchAnimationKey", MatchAnimationKey);
}

Promise<> TraitMatchFeedbackView::PlayMatchFeedbackAnimation() const {
    return GetComponent<IAnimationAdapter>()->Play(MatchAnimationKey);
}

void SuspectTraitListView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("suspectTraitListLayoutGroup", suspectTraitListLayoutGroup);
    fields.Add("elementPrefab", elementPrefab);
    fields.Add("titleLabel", titleLabel).Optional();
    fields.Add("MatchingTraitTweenTime", MatchingTraitTweenTime);
    fields.Add("MatchingTraitTweenType", MatchingTraitTweenType);
    fields.Add("matchFeedbackPrefab", matchFeedbackPrefab);
}

bool SuspectTraitListView::IsSuspect() const {
    return GetComponent<SuspectTraitListDataSource>()->dataSourceType ==
           SuspectTraitListDataSource::DataSourceType::Suspect;
}

void SuspectTraitListView::RefreshView() {
    if (titleLabel) {
        titleLabel->SetText(LocalizationManager->GetString("ID_SUSPECTS_PROFILE_PROFILE"));
    }
    if (const auto traits = Data().As<Traits>()) {
        // With three known traits the culprit's row gets five cards, two of them empty; with six
        // it gets six. A suspect's minimum is zero, so no empty cards are added. isSuspect later
        // picks each card's description and the object that glows.
        ShowCards(SuspectTraitListElementViews, PaddedTo(IsSuspect() ? 0 : kLeastCulpritSlots, *traits), elementPrefab,
                  suspectTraitListLayoutGroup->Object(),
                  [this](SuspectTraitListElementView& element) { element.isSuspect = IsSuspect(); });
    }
}

void SuspectTraitListView::SetInputEnabled(bool enabled) {
    for (const Ref<SuspectTraitListElementView>& element : SuspectTraitListElementViews) {
        // An empty slot keeps its info icon hidden. For the others the icon is switched here too,
        // because EnableInput is a plain field and setting it redraws nothing.
        if (element && element->CastedData()) {
            element->EnableInput = enabled;
            element->infoIcon->SetActive(enabled);
        }
    }
}

void SuspectTraitListView::SetHighlighted(bool on) {
    for (const Ref<SuspectTraitListElementView>& element : SuspectTraitListElementViews) {
        if (!element || !element->CastedData()) {
            continue;
        }
        // A suspect's trait glows whole; the culprit's has a glow of its own behind it.
        const Ref<SceneObject> holder = element->isSuspect ? element->Object() : element->Node().Find("Highlight");
        const auto animator = holder ? holder->GetComponent<Animator>() : Ref<Animator>();
        if (!animator) {
            continue;
        }
        // Stop is cleared before the state is played, so that a flag left by an earlier switch-off
        // cannot end the new glow. Switching off plays nothing and leaves the rest to the
        // animator's transitions.
        animator->SetBool("Stop", !on);
        if (on) {
            animator->Play(kHighlightState, 0);
        }
    }
}

Promise<> SuspectTraitListView::PlayMatchingTraitsAnimations(bool isGuilty, const Ref<SceneObject>& explicitTraitTarget,
                                                             const Ref<SceneObject>& implicitTraitTarget) {
    if (!isGuilty) {
        return Promise<>::Resolved();
    }
    Promise<> done;
    StartRoutine(AnimateTraits(explicitTraitTarget, implicitTraitTarget, done));
    return done;
}

Routine SuspectTraitListView::AnimateTraits(Ref<SceneObject> explicitTraitTarget, Ref<SceneObject> implicitTraitTarget,
                                            Promise<> done) {
    // The routine sleeps between traits, and a refresh may rebuild the member vector meanwhile.
    // Walking a copy keeps the iteration valid.
    for (const auto& element : std::vector(SuspectTraitListElementViews)) {
        if (const auto trait = element->CastedData()) {
            co_await AnimateTrait(element, trait->VO().IsImplicit ? implicitTraitTarget : explicitTraitTarget);
        }
    }
    done.Resolve();
}

Routine SuspectTraitListView::AnimateTrait(Ref<SuspectTraitListElementView> element, Ref<SceneObject> target) {
    const Ref<SceneObject> row = element->Node().Parent();
    // The copy flies while the original keeps its place in the row. As a sibling in the layout
    // group it would be put back into line if it were not loosened first.
    const Ref<SceneObject> copy = Loosened(Instantiate(element->Object(), row));
    const auto copyView = copy->GetComponent<SuspectTraitListElementView>();
    copyView->infoIcon->SetActive(false);
    co_await copyView->PlaySelectedAnimation();

    const TweenHandle flight =
        Tweens::Move(copy, target->transform.Position(), MatchingTraitTweenTime).WithEase(MatchingTraitTweenType);
    co_await Until([flight] { return !flight.IsRunning(); });
    // Not awaited: with the default 0.2 seconds of flight the copy fades for 0.1 while the flash
    // already plays.
    FadeOutAndDestroy(copy, MatchingTraitTweenTime / 2);

    const Ref<SceneObject> feedback = Loosened(Instantiate(matchFeedbackPrefab, row));
    feedback->transform.SetPosition(target->transform.Position());
    Audio::Get().PlaySound(SoundEventNames::MatchEvidence);
    // The flash starts before the check mark and is awaited after it, so both run together and the
    // feedback object lives until the longer one ends.
    const Promise<> flash = feedback->GetComponent<TraitMatchFeedbackView>()->PlayMatchFeedbackAnimation();
    co_await element->PlayCheckMarkAnimation();
    co_await flash;
    feedback->Destroy();
}

void SuspectTraitListMediator::PostConstruct() {
    _view->LocalizationManager = _localizationManager.Shared();
    AbstractListViewMediator::PostConstruct();
}

void SuspectTraitListMediator::OnRegister() {
    RefreshOnDiscovery(_caseModel->TraitStateChangedSignal);
    // The signal names the list it is meant for, so each listening list compares that object with
    // its own.
    _highlightTraitsSignal->Add(this, [this](const Ref<SceneObject>& list, bool on) {
        if (list == _view->Object()) {
            _view->SetHighlighted(on);
        }
    });
}

AnyPtr SuspectTraitListMediator::GetData() {
    // A suspect's data is handed back as it is; the culprit's is filtered anew on each call, which
    // lets a refresh pick up new discoveries.
    return _view->IsSuspect() ? _view->Data() : ListOf(_caseModel->GetTraitModels(), IsKnown);
}

}  // namespace tarnwick

/*
 * Displays a character slot and plays its moves. DialogCharacterView dresses the slot and passes
 * each move to DialogCharacterAnimationView, which raises transitionCompleted when the adapter has
 * finished. Init has to run before Reset, which returns the slot to the sibling position recorded
 * there. On each update a slot also positions its neighbour, so the spacing follows the pictures'
 * sizes.
 */
#include "case/dialogs/overlay/dialog_character_view.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "ui_kit/animation/animation_adapter.h"

namespace tarnwick {

namespace {

void Show(Image& image, const std::shared_ptr<Sprite>& picture) {
    if (picture) {
        image.SetEnabled(true);
        image.SetSprite(picture);
        image.SetNativeSize();
    }
}

// The absolute value serves mirrored pictures: a width of 300 at scale -1 gives 150, not -150.
float HalfWidthOf(const Transform& picture) {
    return picture.Size().x * std::abs(picture.scale.x) / 2;
}

}  // namespace

void DialogCharacterAnimationView::Play(CharacterTransition transition) {
    _running = transition;
    Adapter()->Play(EnumName(transition)).Finally(this, [this] {
        // _running is emptied before the event goes out, so a handler sees IsAnimated() as false
        // and can start another move. After OnReset it is empty already, and nothing is raised.
        if (const auto completed = std::exchange(_running, std::nullopt)) {
            transitionCompleted.Dispatch(*completed);
        }
    });
}

void DialogCharacterAnimationView::Finish() const {
    if (IsAnimated()) {
        Adapter()->ForceEnd(false);
    }
}

void DialogCharacterAnimationView::OnReset() {
    // Has to precede ForceEnd; otherwise the end of the cut move could be reported as a
    // completion.
    _running.reset();
    Adapter()->ForceEnd(true);
    Adapter()->Apply("OnReset");
}

Ref<IAnimationAdapter> DialogCharacterAnimationView::Adapter() const {
    return GetComponent<IAnimationAdapter>();
}

void DialogCharacterView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("side", side);
    fields.Add("offset", offset);
    fields.Add("character", character);
    fields.Add("facialExpression", facialExpression);
    fields.Add("characterAnimation", characterAnimation);
    fields.Add("nextCharacter", nextCharacter).Optional();
    fields.Add("dialogCharacterAnimationView", dialogCharacterAnimationView);
}

void DialogCharacterView::Init() {
    MediatedView::Init();
    // Read once, while the slots still have their first order; OnFront changes that order whenever
    // someone steps forward.
    _index = Node().SiblingIndex();
}

bool DialogCharacterView::HasCharacter() const {
    return character->GetSprite() != nullptr;
}

void DialogCharacterView::SetCharacter(const std::shared_ptr<Sprite>& picture) const {
    Show(*character, picture);
}

void DialogCharacterView::SetFacialExpression(const std::shared_ptr<Sprite>& picture) const {
    Show(*facialExpression, picture);
}

void DialogCharacterView::SetAnimation(const std::shared_ptr<AnimatorController>& clip) const {
    if (clip) {
        characterAnimation->SetController(clip);
    }
}

void DialogCharacterView::PlayAnimation() const {
    if (const auto& clip = characterAnimation->Controller(); clip && !clip->States().empty()) {
        characterAnimation->Play(clip->States().front().Name);
    }
}

void DialogCharacterView::OnFront(bool isEntrance) const {
    Node().SetAsLastSibling();
    dialogCharacterAnimationView->Play(isEntrance ? CharacterTransition::OnIntro : CharacterTransition::OnFront);
}

void DialogCharacterView::OnBack(bool isLeaving) const {
    // Drops the clip of the last speaking turn. SetAnimation has to supply one again before
    // PlayAnimation has anything to play.
    characterAnimation->SetController(nullptr);
    dialogCharacterAnimationView->Play(isLeaving ? CharacterTransition::OnLeave : CharacterTransition::OnBack);
}

void DialogCharacterView::Reset() const {
    dialogCharacterAnimationView->OnReset();
    character->SetSprite(nullptr);
    facialExpression->SetSprite(nullptr);
    characterAnimation->SetController(nullptr);
    Node().SetSiblingIndex(_index);
}

void DialogCharacterView::OnUpdate() {
    if (!nextCharacter) {
        return;
    }
    // The next slot gets a larger x on the left side and a smaller one on the right. Widths of 400
    // and 200 at scale 1 give a distance of 300; with offset 0.5 and this slot at x = 100, the
    // next one goes to 250 on the left side or to -50 on the right.
    const float sign = side == CharacterSide::Left ? 1 : -1;
    const float distance = HalfWidthOf(character->GetTransform()) + HalfWidthOf(nextCharacter->transform);
    nextCharacter->Parent()->Parent()->transform.anchoredPosition = {
        GetTransform().anchoredPosition.x + offset * sign * distance, 0};
}

}  // namespace tarnwick

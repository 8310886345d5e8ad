#pragma once

#include <memory>
#include <optional>

#include "case/dialogs/overlay/line_signals.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Animator;
class AnimatorController;
class IAnimationAdapter;
class Image;
class Sprite;

/// The moves of a character. Each is also the key of its animation.
enum class CharacterTransition { OnIntro, OnFront, OnBack, OnLeave };
TARNWICK_ENUM(CharacterTransition, OnIntro, OnFront, OnBack, OnLeave);

/// Plays a slot's moves through the animation adapter on the same object, which must also know "OnReset".
class DialogCharacterAnimationView : public Component {
public:
    Event<CharacterTransition> transitionCompleted;

    bool IsAnimated() const { return _running.has_value(); }
    void Play(CharacterTransition transition);
    /// Brings the running move to its end, which completes it.
    void Finish() const;
    /// Hides the slot, without completing the running move.
    void OnReset();

private:
    Ref<IAnimationAdapter> Adapter() const;

    std::optional<CharacterTransition> _running;
};

/// A slot in which one character of a dialog stands. The slots of a side are siblings, in the order of their numbers.
class DialogCharacterView : public MediatedView {
public:
    CharacterSide side = CharacterSide::Left;
    /// The distance to the next slot, as a share of the two pictures' mean width.
    float offset = 1;
    Ref<Image> character;
    Ref<Image> facialExpression;
    Ref<Animator> characterAnimation;
    /// The picture of the next slot, which is that slot's grandchild.
    Ref<SceneObject> nextCharacter;
    Ref<DialogCharacterAnimationView> dialogCharacterAnimationView;

    void Describe(Fields& fields) override;
    void Init() override;

    int Index() const { return _index; }
    bool HasCharacter() const;

    // Each ignores null.
    void SetCharacter(const std::shared_ptr<Sprite>& picture) const;
    void SetFacialExpression(const std::shared_ptr<Sprite>& picture) const;
    void SetAnimation(const std::shared_ptr<AnimatorController>& clip) const;

    /// Plays the first state of the character's clip, if there is one.
    void PlayAnimation() const;
    void OnFront(bool isEntrance) const;
    void OnBack(bool isLeaving) const;
    void Reset() const;

protected:
    void OnUpdate() override;

private:
    int _index = 0;
};

}  // namespace tarnwick

/*
 * Declares the partner card and its states. The selector fills the card, sets the booster flag and
 * the state, and listens to the button, while the card itself decides how each state looks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Animator;
class Button;
class Image;
class Sprite;
class Text;
struct InvestigationPartnerVO;

// The selector derives the state from the choice and the timer. A chosen partner is Activated even
// while a cool-down is running.
enum class PartnerState { Activated, Available, CoolingDown };

/// One partner's card on the pre-game screen. Its data is an `InvestigationPartnerVO`.
class PartnerSelectorElementView : public MediatedView {
public:
    Ref<Button> button;
    // The selector writes the remaining time here; the card only shows or hides the timer around
    // it.
    Ref<Text> cooldownLabel;
    /// Whether the hints booster is switched on. Set it before the state.
    bool hasBooster = false;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    void SetState(PartnerState state);

private:
    // The colours that change together with the state.
    struct Look {
        Color background;
        Color hints;
    };

    const InvestigationPartnerVO& Partner() const;
    void AnimateSelection(PartnerState state);
    void RefreshHintsState(bool showBooster);

    Ref<Image> _partnerIcon;
    Ref<Text> _numHintsLabel;
    Ref<Text> _hintsLabel;
    Ref<Text> _characterNameLabel;
    Ref<Text> _selectedLabel;
    Ref<Text> _noCoolDownLabel;
    Ref<Image> _background;
    Ref<Image> _highlight;
    Ref<SceneObject> _cooldownTimer;
    Ref<SceneObject> _characterNameContainer;
    Ref<SceneObject> _characterContainer;
    Ref<Animator> _animator;
    std::vector<Ref<Image>> _hintIcons;
    // Both sprite lists are indexed by icon slot, not by the number of boosted hints.
    std::vector<std::shared_ptr<Sprite>> _defaultHintSprites;
    std::vector<std::shared_ptr<Sprite>> _boosterHintSprites;
    Look _on;
    Look _off;
    Look _cooldown;
    float _itemUnselectedScale = 1;
    // The selection as of the last SetState, kept to detect changes.
    bool _selected = false;
};

}  // namespace tarnwick

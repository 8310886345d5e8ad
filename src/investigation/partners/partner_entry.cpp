/*
 * Draws one partner's card from its data and from the state the selector gives it. RefreshView
 * fills in what depends on the partner alone, and SetState then applies colours, visibility,
 * scale, animation and hints. Both read the partner through the view's data, so the data must be
 * set first. The card remembers whether it was selected, which lets SetState be called repeatedly
 * without replaying the animation or sound.
 */
#include "investigation/partners/partner_entry.h"

#include "case/model/investigation_partner_vo.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

namespace {

constexpr int kBoosterHints = 5;
constexpr Color kRestingTint{0.5F, 0.5F, 0.5F, 1};

}  // namespace

void PartnerSelectorElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("partnerIcon", _partnerIcon);
    fields.Add("numHintsLabel", _numHintsLabel);
    fields.Add("hintsLabel", _hintsLabel);
    fields.Add("cooldownLabel", cooldownLabel);
    fields.Add("characterNameLabel", _characterNameLabel);
    fields.Add("selectedLabel", _selectedLabel);
    fields.Add("noCoolDownLabel", _noCoolDownLabel);
    fields.Add("button", button);
    fields.Add("background", _background);
    fields.Add("highlight", _highlight);
    fields.Add("cooldownTimer", _cooldownTimer);
    fields.Add("characterNameContainer", _characterNameContainer);
    fields.Add("characterContainer", _characterContainer);
    fields.Add("animator", _animator);
    fields.Add("hintIcons", _hintIcons);
    fields.Add("defaultHintSprites", _defaultHintSprites);
    fields.Add("boosterHintSprites", _boosterHintSprites);
    // The looks are stored as three structs but described as flat fields, one name for each
    // colour.
    fields.Add("hintColorOff", _off.hints);
    fields.Add("hintColorOn", _on.hints);
    fields.Add("hintColorCooldown", _cooldown.hints);
    fields.Add("bgColorOff", _off.background);
    fields.Add("bgColorOn", _on.background);
    fields.Add("bgColorCooldown", _cooldown.background);
    fields.Add("itemUnselectedScale", _itemUnselectedScale);
}

const InvestigationPartnerVO& PartnerSelectorElementView::Partner() const {
    // The result is dereferenced unchecked, so the data must already hold a partner.
    return *Data().As<InvestigationPartnerVO>();
}

void PartnerSelectorElementView::RefreshView() {
    const InvestigationPartnerVO& partner = Partner();
    _noCoolDownLabel->SetText(LocalizationManager->GetString("ID_PREGAME_PARTNER_PERMANENT"));
    // A partner with a single hint is the one labelled as permanent.
    _noCoolDownLabel->SetActive(partner.numHints == 1);
    _selectedLabel->SetText(LocalizationManager->GetString("ID_PREGAME_PARTNER_SELECTED"));
    _characterNameLabel->SetText(LocalizationManager->GetString(partner.characterName));
    _partnerIcon->SetSprite(partner.refImage.CachedAsset());
    // The booster is left out here; the next SetState adds it if the card is chosen.
    RefreshHintsState(false);
}

void PartnerSelectorElementView::SetState(PartnerState state) {
    const bool isChosen = state == PartnerState::Activated;
    const bool isResting = state == PartnerState::CoolingDown;
    // Being chosen takes precedence, then resting; the off look is what remains.
    const Look& otherwise = isResting ? _cooldown : _off;
    const Look& look = isChosen ? _on : otherwise;
    _background->SetColor(look.background);
    _numHintsLabel->SetColor(look.hints);
    _highlight->SetActive(isChosen);
    _selectedLabel->SetActive(isChosen);
    _characterNameContainer->SetActive(state == PartnerState::Available);
    _cooldownTimer->SetActive(isResting);
    button->Interactable = !isResting;
    _partnerIcon->SetColor(isResting ? kRestingTint : Color::White());
    _characterContainer->transform.scale = Vec2{1, 1} * (isResting ? _itemUnselectedScale : 1.F);
    if (isChosen) {
        // The last sibling is drawn over its neighbours. An active layout group would also move
        // the card to the end of the row, so the selector disables the group beforehand.
        Node().SetAsLastSibling();
    }
    AnimateSelection(state);
    RefreshHintsState(isChosen && hasBooster);
}

void PartnerSelectorElementView::AnimateSelection(PartnerState state) {
    // Stores the new value and yields the old one, so only a real change triggers anything.
    // Activated twice in a row plays once, and a chosen card that goes to CoolingDown gets no
    // "deselect" trigger.
    const bool wasSelected = std::exchange(_selected, state == PartnerState::Activated);
    if (_selected && !wasSelected) {
        _animator->SetTrigger("select");
        Audio::Get().PlaySound(SoundEventNames::ButtonTapSuccess);
    } else if (wasSelected && state == PartnerState::Available) {
        _animator->SetTrigger("deselect");
    }
}

void PartnerSelectorElementView::RefreshHintsState(bool showBooster) {
    const int ownHints = Partner().numHints;
    // The booster raises the shown total to five and does not add five. With 3 own hints and five
    // icons, slots 0 to 2 take default sprites and slots 3 and 4 booster sprites.
    const int hints = showBooster ? kBoosterHints : ownHints;
    _numHintsLabel->SetText(std::to_string(hints));
    _hintsLabel->SetText(
        LocalizationManager->GetString(hints == 1 ? "ID_PREGAME_PARTNER_HINT" : "ID_PREGAME_PARTNER_HINTS"));
    for (int slot = 0; slot < std::ssize(_hintIcons); ++slot) {
        const bool isOwn = slot < ownHints;
        _hintIcons[slot]->SetActive(isOwn || showBooster);
        // Sprites are looked up for hidden icons too. When the partner has fewer hints than there
        // are icons, the booster list must therefore reach the last slot even with the booster
        // off, or at() throws.
        _hintIcons[slot]->SetSprite((isOwn ? _defaultHintSprites : _boosterHintSprites).at(slot));
    }
}

}  // namespace tarnwick

/*
 * Puts a guilty or an innocent stamp on a card, either at once or with a sound and an animation.
 * The mediator prepares the labels once, and after that the stamps change without it.
 */
#include "investigation/suspects/accusation_stamp.h"

#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

void AccusationStampView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("InnocentStamp", InnocentStamp);
    fields.Add("GuiltyStamp", GuiltyStamp);
    fields.Add("innocentLabel", innocentLabel);
    fields.Add("guiltyLabel", guiltyLabel);
    fields.Add("guiltyAnimationKey", guiltyAnimationKey);
    fields.Add("innocentAnimationKey", innocentAnimationKey);
}

void AccusationStampView::Init() {
    MediatedView::Init();
    innocentLabel->SetText(LocalizationManager->GetString("ID_SUSPECTS_INNOCENT"));
    guiltyLabel->SetText(LocalizationManager->GetString("ID_SUSPECTS_GUILTY"));
}

Promise<> AccusationStampView::PlayGuiltyAnimation() {
    return Play(SoundEventNames::Guilty, guiltyAnimationKey);
}

Promise<> AccusationStampView::PlayInnocentAnimation() {
    return Play(SoundEventNames::Innocent, innocentAnimationKey);
}

void AccusationStampView::Show(bool guilty, bool innocent) {
    // Both stamps are set in each call, so a change of verdict cannot leave the earlier one
    // showing.
    GuiltyStamp->SetActive(guilty);
    InnocentStamp->SetActive(innocent);
}

Promise<> AccusationStampView::Play(const char* sound, const std::string& animationKey) {
    // Clears a stamp left from before, so that the animation starts from an empty card.
    DisableAll();
    Audio::Get().PlaySound(sound);
    // The promise comes from the animation, so a caller that waits on it is not waiting for the
    // sound.
    return GetComponent<IAnimationAdapter>()->Play(animationKey);
}

void AccusationStampMediator::PostConstruct() {
    // `Init` reads both label texts through this manager, so it has to be assigned first.
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
}

}  // namespace tarnwick

/*
 * Declares a two-sided verdict stamp and the mediator that localizes it. The reset methods switch
 * the stamp at once, while the play methods return a promise for an animated entrance.
 */
#pragma once

#include <string>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Text;

/// The verdict on a suspect's card.
class AccusationStampView : public MediatedView {
public:
    Ref<SceneObject> InnocentStamp;
    Ref<SceneObject> GuiltyStamp;
    Ref<Text> innocentLabel;
    Ref<Text> guiltyLabel;
    // Each animation brings its own stamp into view.
    std::string guiltyAnimationKey = "Anim_Guilty";
    // Both keys are only defaults, since `Describe` exposes them as fields.
    std::string innocentAnimationKey = "Anim_Innocent";

    void Describe(Fields& fields) override;
    void Init() override;

    Promise<> PlayGuiltyAnimation();
    Promise<> PlayInnocentAnimation();
    void DisableAll() { Show(false, false); }
    void ResetToGuiltyState() { Show(true, false); }
    void ResetToInnocentState() { Show(false, true); }

private:
    // Nothing here rejects two true values. The public wrappers pass only the valid pairs, so at
    // most one stamp is switched on through them.
    void Show(bool guilty, bool innocent);
    Promise<> Play(const char* sound, const std::string& animationKey);
};

/// Gives the stamps their texts.
class AccusationStampMediator : public Mediator {
    void PostConstruct() override;

    InjectView<AccusationStampView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

}  // namespace tarnwick

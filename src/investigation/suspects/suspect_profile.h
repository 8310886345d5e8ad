#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Text;

/// The typed sheet of a suspect's particulars.
class SuspectProfileView : public MediatedView {
public:
    Ref<Text> nameText;
    Ref<Text> professionText;
    Ref<Text> heightText;
    Ref<Text> weightText;
    Ref<Text> eyeText;
    Ref<Text> speciesText;
    Ref<Text> otherText;
    Ref<Text> heightDesc;
    Ref<Text> weightDesc;
    Ref<Text> eyeDesc;
    Ref<Text> speciesDesc;
    Ref<Text> otherDesc;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Gives the sheet its texts. The card gives it the suspect.
class SuspectProfileMediator : public Mediator {
    void PostConstruct() override;

    InjectView<SuspectProfileView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

}  // namespace tarnwick

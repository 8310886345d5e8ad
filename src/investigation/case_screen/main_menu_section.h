#pragma once

#include "case/case_enums.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class GameModel;

/// Marks the part of the case screen that the sections fill.
class MainMenuSectionContainerView : public Component {};

/// The root of a section's scene.
class MainMenuSectionView : public MediatedView {
public:
    MainMenuSectionEnum mainMenuSection = MainMenuSectionEnum::None;

    void Describe(Fields& fields) override;
};

/// Shows its section while that is the active one. An override of any hook calls its base.
class MainMenuSectionMediator : public Mediator {
public:
    void PostConstruct() override;
    void OnRegister() override;

protected:
    virtual void OnActiveMainMenuSectionChanged(MainMenuSectionEnum section);

    Inject<GameModel> _gameModel{this};

private:
    InjectView<MainMenuSectionView> _section{this};
};

}  // namespace tarnwick

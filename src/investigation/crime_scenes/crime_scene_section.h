#pragma once

#include <vector>

#include "investigation/case_screen/main_menu_section.h"

namespace tarnwick {

class CrimeSceneElementView;
class GridLayoutGroup;
class ICaseModel;
class Template;

/// A card for each of the case's crime scenes, which are its data.
class CrimeScenesSectionView : public MainMenuSectionView {
public:
    Ref<GridLayoutGroup> gridLayoutGroup;
    std::shared_ptr<Template> crimeSceneElementViewPrefab;
    std::vector<Ref<CrimeSceneElementView>> CrimeSceneElementViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Gives the section the crime scenes.
class CrimeSceneSectionMediator : public MainMenuSectionMediator {
public:
    void PostConstruct() override;

private:
    InjectView<CrimeScenesSectionView> _view{this};
    Inject<ICaseModel> _caseModel{this};
};

}  // namespace tarnwick

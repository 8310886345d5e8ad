/*
 * Fills the crime-scenes section with cards: the mediator sets the case's list of scenes as the
 * view's data, and RefreshView reads it back as the same ModelList type, which must match, and
 * passes it to ShowCards.
 */
#include "investigation/crime_scenes/crime_scene_section.h"

#include "case/model/case_model_interface.h"
#include "engine/reflect/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout_group.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/crime_scenes/crime_scene_card.h"

namespace tarnwick {

void CrimeScenesSectionView::Describe(Fields& fields) {
    MainMenuSectionView::Describe(fields);
    fields.Add("gridLayoutGroup", gridLayoutGroup);
    fields.Add("crimeSceneElementViewPrefab", crimeSceneElementViewPrefab);
}

void CrimeScenesSectionView::RefreshView() {
    ShowCards(CrimeSceneElementViews, *Data().As<ModelList<ICrimeSceneModel>>(), crimeSceneElementViewPrefab,
              gridLayoutGroup->Object());
}

void CrimeSceneSectionMediator::PostConstruct() {
    // The base runs first, so visibility and any first Init are done before the data is set.
    MainMenuSectionMediator::PostConstruct();
    _view->SetData(std::make_shared<ModelList<ICrimeSceneModel>>(_caseModel->GetCrimeSceneModels()));
}

}  // namespace tarnwick

#pragma once

#include <vector>

#include "investigation/case_screen/list_mediators.h"
#include "investigation/case_screen/main_menu_section.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
class LaboratoryListElementView;
class Template;
class VerticalLayoutGroup;
struct LaunchLaboratoryDialogSignal;
struct SelectLaboratoryClueSignal;
struct SelectTaskSignal;
struct TaskModel;

/// The column of laboratory cards.
class LaboratoryListView : public MediatedView {
public:
    Ref<VerticalLayoutGroup> laboratoryListLayoutGroup;
    std::shared_ptr<Template> laboratoryListElementViewPrefab;
    std::vector<Ref<LaboratoryListElementView>> LaboratoryListElementViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Lists the laboratory clues that the player has found and that take time to analyse.
class LaboratoryListMediator : public AbstractListViewMediator {
    void OnRegister() override;
    AnyPtr GetData() override;
    void RefreshData() override;

    InjectView<LaboratoryListView> _view{this};
    Inject<ICaseModel> _caseModel{this};
};

/// The section in which the scientist analyses clues.
class LaboratorySectionView : public MainMenuSectionView {
public:
    Ref<LaboratoryListView> laboratoryListView;

    void Describe(Fields& fields) override;
};

/// Chooses the clue that the scientist talks about.
class LaboratorySectionMediator : public MainMenuSectionMediator {
    void OnRegister() override;
    void OnActiveMainMenuSectionChanged(MainMenuSectionEnum section) override;
    void OnSelectTask(const std::shared_ptr<TaskModel>& task);

    InjectView<LaboratorySectionView> _view{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<SelectTaskSignal> _selectTaskSignal{this};
    Inject<SelectLaboratoryClueSignal> _selectLaboratoryClueSignal{this};
    Inject<LaunchLaboratoryDialogSignal> _launchLaboratoryDialogSignal{this};
};

}  // namespace tarnwick

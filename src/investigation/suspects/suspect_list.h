#pragma once

#include <vector>

#include "investigation/case_screen/list_mediators.h"
#include "investigation/suspects/suspect_signals.h"

namespace tarnwick {

class Button;
class HorizontalLayoutGroup;
class ICaseModel;
class SuspectView;
class Template;
class Text;
struct SelectTaskSignal;
struct TaskModel;

/// The strip of suspects: all as thumbnails, or one file at a time, each a screen's width from the next.
class SuspectListView : public MediatedView {
public:
    using ViewType = SuspectViewType;

    Ref<HorizontalLayoutGroup> suspectListLayoutGroup;
    Ref<Text> titleLabel;
    Ref<SceneObject> titleGroup;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    /// The layout group's parent, as wide as the screen.
    Ref<SceneObject> listCanvas;
    std::shared_ptr<Template> suspectViewPrefab;
    ViewType viewType = ViewType::Thumbnail;
    std::vector<Ref<SuspectView>> SuspectListElementViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;

    ModelList<ISuspectModel> CastedData() const;
    /// Where the layout group lies when it shows the file at `index`.
    Vec2 PagePosition(int index) const;
    /// Whether the screen has changed its shape since the files were spaced out.
    bool IsLayoutStale() const { return VisibleWidth() != _laidOutWidth; }

private:
    float VisibleWidth() const;
    void RefreshLayoutGroup();
    float ThumbnailScale() const;

    float _laidOutWidth = 0;
};

/// Lists the known suspects that have traits, and pages through their files.
class SuspectListMediator : public AbstractListViewMediator {
    void PostConstruct() override;
    void OnRegister() override;
    void OnLateUpdate() override;
    AnyPtr GetData() override;
    void RefreshData() override;
    void OnSetViewType(SuspectViewType type, const std::shared_ptr<ISuspectModel>& suspect);
    void OnSelectTask(const std::shared_ptr<TaskModel>& task);
    void Slide(int step);
    void ShowPage();
    void UpdateButtonsInteraction();

    InjectView<SuspectListView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<SetSuspectViewStateSignal> _setSuspectViewStateSignal{this};
    Inject<SelectTaskSignal> _selectTaskSignal{this};
    int _suspectIndex = 0;
};

}  // namespace tarnwick

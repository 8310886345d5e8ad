#pragma once

#include <vector>

#include "investigation/case_screen/list_mediators.h"
#include "investigation/case_screen/main_menu_section.h"

namespace tarnwick {

class Button;
class CurrencyAnimationService;
class GridLayoutGroup;
class ICaseModel;
class IForensicsClueModel;
class Image;
class TaskButtonView;
class Template;
class Text;
struct ForensicClueSelectedSignal;

/// The section of the clues that the player examines by hand.
class ForensicKitSectionView : public MainMenuSectionView {};

/// One compartment of the kit: a clue, or nothing.
class ForensicKitListElementView : public MediatedView {
public:
    Ref<SceneObject> analysisGroup;
    Ref<Button> clueButton;
    Ref<Button> analysisButton;
    Ref<TaskButtonView> taskButtonView;
    Ref<Image> clueImage;
    Ref<Image> completedImage;
    Ref<Text> nameText;
    Ref<Text> newLabel;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Asks for the examination of a card's clue.
class ForensicKitListElementMediator : public MainMenuCaseComponentMediator<IForensicsClueModel> {
    void Init() override;
    void OnExamineClicked();

    InjectView<ForensicKitListElementView> _view{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<ForensicClueSelectedSignal> _forensicClueSelectedSignal{this};
};

/// The grid of cards, filled up with empty compartments.
class ForensicKitListView : public MediatedView {
public:
    Ref<GridLayoutGroup> ForensicKitListLayoutGroup;
    std::shared_ptr<Template> ForensicKitListElementViewPrefab;
    std::vector<Ref<ForensicKitListElementView>> ForensicKitListElementViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;

private:
    void OnLateUpdate() override;
    /// The size of the window that the grid scrolls in, which follows the screen's shape.
    Vec2 WindowSize() const;

    Vec2 _fittedWindowSize;
};

/// Lists the forensic clues that the player has found.
class ForensicKitListMediator : public AbstractListViewMediator {
    void OnRegister() override;
    AnyPtr GetData() override;
    /// Registers the first card, and its Examine, as the tutorial's targets.
    void RefreshData() override;

    Inject<ICaseModel> _caseModel{this};
};

}  // namespace tarnwick

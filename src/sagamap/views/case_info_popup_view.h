#pragma once

#include "frame/views/mediated_view.h"
#include "sagamap/sagamap_models.h"

namespace tarnwick {

class Button;
class CanvasGroup;
class CaseDownloadProgressbar;
class Image;
class Text;

/// A row of three medals, of which those not yet won are transparent.
class SagaMapMedals : public Component {
public:
    Ref<Image> GoldMedal;
    Ref<Image> SilverMedal;
    Ref<Image> BronzeMedal;

    void Describe(Fields& fields) override;
    void Render(MedalType highestMedalObtained);
};

/// The card that opens beside a node and leads into its case. Its data is the node's `ISagaMapCaseNodeModel`.
class SagaMapCaseInfoPopupView : public MediatedView {
public:
    Ref<CanvasGroup> ContainerCanvasGroup;
    Ref<Image> ArrowImage;
    /// The area that the popup stays in.
    Ref<SceneObject> VisibleRect;

    Ref<Image> CaseImage;
    Ref<Text> TitleText;
    Ref<Text> DescriptionText;
    Ref<Text> StarsCountText;
    Ref<tarnwick::SagaMapMedals> SagaMapMedals;
    Ref<Text> DownloadFailedText;
    Ref<CaseDownloadProgressbar> CaseDownloadProgressBar;

    Ref<Button> PlayButton;
    Ref<Button> DownloadButton;
    Ref<Button> DownloadFailedButton;
    Ref<Button> ComingSoonButton;

    Ref<SceneObject> DefaultState;
    Ref<SceneObject> DownloadCaseState;
    Ref<SceneObject> DownloadProgressState;
    Ref<SceneObject> DownloadFailedState;
    Ref<SceneObject> ComingSoonDefaultState;
    Ref<SceneObject> ComingSoonAgeRestrictedState;

    /// The popup's pivot while it hangs below a node, and while it stands above one.
    Vec2 PopupTopPivot{0.5F, 1};
    Vec2 PopupBottomPivot{0.5F, 0};

    void Describe(Fields& fields) override;
    void RefreshView() override;

    void Show(const SagaMapCaseNodeView& node);
    void Hide();

private:
    void RenderHeader(const ISagaMapCaseNodeModel& model);
    void RenderState(const ISagaMapCaseNodeModel& model);
    void CalculatePopupPosition(Vec2 topAnchor, Vec2 bottomAnchor);
    void ShowArrowAt(float edge);
};

}  // namespace tarnwick

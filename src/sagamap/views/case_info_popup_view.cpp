/*
 * Fills and places the card that opens beside a map node. RefreshView copies the node model into
 * the texts, the picture and the state objects, while Show and Hide only place, open and close the
 * card, so refreshing is a separate step. The object stays active until the out tween ends, and a
 * Show in the meantime first cancels that tween.
 */
#include "sagamap/views/case_info_popup_view.h"

#include "content/case_downloads.h"
#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "sagamap/views/case_node.h"
#include "sagamap/views/map_animations.h"

namespace tarnwick {
namespace {

using enum CaseInfoPopupState;

// Edges of the popup, as fractions of its height.
constexpr float kBottom = 0;
constexpr float kTop = 1;

}  // namespace

void SagaMapMedals::Describe(Fields& fields) {
    fields.Add("GoldMedal", GoldMedal);
    fields.Add("SilverMedal", SilverMedal);
    fields.Add("BronzeMedal", BronzeMedal);
}

// Medals are cumulative, which relies on MedalType rising from bronze through silver to gold. With
// silver as the highest, the bronze and silver images get alpha 1 and the gold one alpha 0.
void SagaMapMedals::Render(MedalType highestMedalObtained) {
    const auto colourOf = [=](MedalType medal) { return Color{1, 1, 1, highestMedalObtained >= medal ? 1.0F : 0.0F}; };
    GoldMedal->SetColor(colourOf(MedalType::Gold));
    SilverMedal->SetColor(colourOf(MedalType::Silver));
    BronzeMedal->SetColor(colourOf(MedalType::Bronze));
}

void SagaMapCaseInfoPopupView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ContainerCanvasGroup", ContainerCanvasGroup);
    fields.Add("ArrowImage", ArrowImage);
    fields.Add("VisibleRect", VisibleRect);
    fields.Add("CaseImage", CaseImage);
    fields.Add("TitleText", TitleText);
    fields.Add("DescriptionText", DescriptionText);
    fields.Add("StarsCountText", StarsCountText);
    fields.Add("SagaMapMedals", SagaMapMedals);
    fields.Add("DownloadFailedText", DownloadFailedText);
    fields.Add("CaseDownloadProgressBar", CaseDownloadProgressBar);
    fields.Add("PlayButton", PlayButton);
    fields.Add("DownloadButton", DownloadButton);
    fields.Add("DownloadFailedButton", DownloadFailedButton);
    fields.Add("ComingSoonButton", ComingSoonButton);
    fields.Add("DefaultState", DefaultState);
    fields.Add("DownloadCaseState", DownloadCaseState);
    fields.Add("DownloadProgressState", DownloadProgressState);
    fields.Add("DownloadFailedState", DownloadFailedState);
    fields.Add("ComingSoonDefaultState", ComingSoonDefaultState);
    fields.Add("ComingSoonAgeRestrictedState", ComingSoonAgeRestrictedState);
    fields.Add("PopupTopPivot", PopupTopPivot);
    fields.Add("PopupBottomPivot", PopupBottomPivot);
}

void SagaMapCaseInfoPopupView::RefreshView() {
    if (const auto model = Data().As<ISagaMapCaseNodeModel>()) {
        RenderHeader(*model);
        RenderState(*model);
    }
}

void SagaMapCaseInfoPopupView::Show(const SagaMapCaseNodeView& node) {
    if (outTween) {
        // Left running, the out tween would go on over the reopened card and end by deactivating
        // it.
        outTween->CancelAll(false);
    }
    // Hide switched raycasts off, and a cancelled tween may have stopped halfway, so the container
    // is put back to its full look.
    ContainerCanvasGroup->Alpha = 1;
    ContainerCanvasGroup->BlocksRaycasts = true;
    ContainerCanvasGroup->GetTransform().scale = {1, 1};
    CalculatePopupPosition(node.CaseInfoPopupTopAnchor->transform.Position(),
                           node.CaseInfoPopupBottomAnchor->transform.Position());
    SetActive(true);
    if (inTween) {
        inTween->PlayGroup();
    }
}

void SagaMapCaseInfoPopupView::Hide() {
    if (!Node().IsActiveSelf()) {
        return;
    }
    if (inTween) {
        inTween->CancelAll(false);
    }
    // Taps stop reaching the buttons at once, not when the closing tween has ended.
    ContainerCanvasGroup->BlocksRaycasts = false;
    // If the tween cannot play, PlayMapTween runs the callback at once, so the card is deactivated
    // either way.
    PlayMapTween(*this, outTween, {this, [this] { SetActive(false); }});
}

void SagaMapCaseInfoPopupView::RenderHeader(const ISagaMapCaseNodeModel& model) {
    // Without a picture the one behind it shows.
    CaseImage->SetSprite(model.CaseSprite);
    CaseImage->SetEnabled(model.CaseSprite != nullptr);
    TitleText->SetText(
        CompositeFormat(LocalizationManager->GetString("ID_OVERVIEW_CASE_NUMBER_FORMAT"), model.CaseNumber));

    const CaseInfoPopupState state = model.CaseInfoPopupState;
    std::string description = LocalizationManager->GetString(model.CaseDescriptionKey);
    // Coming-soon states replace the case's own description even if it has one. The download
    // states use a general text only when it is empty, and in the Default state an empty one stays
    // empty.
    if (state == ComingSoonDefault || state == ComingSoonAgeRestricted) {
        description = LocalizationManager->GetString("ID_CASE_COMINGSOON_OVERLAY_TITLE");
    } else if (state != Default && description.empty()) {
        description = LocalizationManager->GetString("ID_SAGAMAP_DOWNLOAD_NEWCASE");
    }
    DescriptionText->SetText(description);
}

void SagaMapCaseInfoPopupView::RenderState(const ISagaMapCaseNodeModel& model) {
    const CaseInfoPopupState state = model.CaseInfoPopupState;
    DefaultState->SetActive(state == Default);
    DownloadCaseState->SetActive(state == Download);
    DownloadProgressState->SetActive(state == DownloadProgress);
    DownloadFailedState->SetActive(state == DownloadFailed || state == DownloadFailedNoSpace);
    ComingSoonDefaultState->SetActive(state == ComingSoonDefault);
    ComingSoonAgeRestrictedState->SetActive(state == ComingSoonAgeRestricted);

    StarsCountText->SetText(fmt::format("{}/{}", model.StarsAttained, model.MaxStars));
    SagaMapMedals->Render(model.HighestMedalObtained);
    DownloadFailedText->SetText(LocalizationManager->GetString(
        state == DownloadFailedNoSpace ? "ID_SAGAMAP_STORAGEFULL" : "ID_SAGAMAP_DOWNLOADFAILED"));
}

/// Above the node if there is room, or else below it; then sideways into view, with the arrow left on the node.
void SagaMapCaseInfoPopupView::CalculatePopupPosition(Vec2 topAnchor, Vec2 bottomAnchor) {
    const Rect visible = VisibleRect->transform.WorldBounds();
    Transform& popup = GetTransform();

    // The card is first stood on the top anchor and then measured. With the visible top at 10, an
    // anchor at 7 and a height of 4 it would reach 11, so it hangs from the bottom anchor instead.
    // Room below is not checked.
    popup.pivot = PopupBottomPivot;
    popup.SetPosition(topAnchor);
    ShowArrowAt(kBottom);
    if (popup.WorldBounds().max.y > visible.max.y) {
        popup.pivot = PopupTopPivot;
        popup.SetPosition(bottomAnchor);
        ShowArrowAt(kTop);
    }

    const Rect bounds = popup.WorldBounds();
    // With a visible range of 0 to 10, a card at 8 to 12 gives max(-8, -2) and moves 2 to the
    // left, one at -3 to 1 moves 3 to the right, and one inside gets 0. For a card wider than the
    // area the left edge wins.
    const float shift = std::max(visible.min.x - bounds.min.x, std::min(visible.max.x - bounds.max.x, 0.0F));
    popup.SetPosition(popup.Position() + Vec2{shift, 0});

    Transform& arrow = ArrowImage->GetTransform();
    // Done after the shift, so that the arrow ends at the node's x wherever the card has moved.
    arrow.SetPosition({topAnchor.x, arrow.Position().y});
}

void SagaMapCaseInfoPopupView::ShowArrowAt(float edge) {
    Transform& arrow = ArrowImage->GetTransform();
    // Equal anchors pin the arrow to one edge, and the negative y scale mirrors it at the top. The
    // exact comparison holds because callers pass kBottom or kTop themselves.
    arrow.anchorMin.y = arrow.anchorMax.y = edge;
    arrow.scale = {1, edge == kTop ? -1.0F : 1.0F};
}

}  // namespace tarnwick

/*
 * Lays a trail of sprites towards a case node and shows or hides it on request. Each mediator
 * answers a signal only when the payload names the case at its own path's end. The dots are placed
 * once at start; drawing then reads the vertical scale as progress, so growing that scale from 0
 * to 1 reveals the trail. Animated or not, showing ends in the same completion event, which the
 * mediator passes on with the case id.
 */
#include "sagamap/views/map_path.h"

#include "engine/animation/spline.h"
#include "engine/reflect/fields.h"
#include "engine/render/draw_list.h"
#include "sagamap/views/case_node.h"
#include "sagamap/views/map_animations.h"

namespace tarnwick {

void SagaMapTrail::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("Points", Points);
    fields.Add("Spacing", Spacing);
}

void SagaMapTrail::OnStart() {
    if (Points.empty()) {
        return;
    }
    // A spline's outer points only steer it, so both ends are given twice.
    std::vector<Vec2> knots{Points.front()};
    knots.insert(knots.end(), Points.begin(), Points.end());
    knots.insert(knots.end(), 2, Vec2{});

    float length = 0;
    for (std::size_t i = 1; i < knots.size(); ++i) {
        length += Distance(knots[i - 1], knots[i]);
    }
    const Spline curve(knots);
    const float steps = std::round(length / Spacing);
    // Leaves out the steps nearest each end. A length of 560 at spacing 56 gives 10 steps, so dots
    // fall at 2/10 to 8/10, seven in all; fewer than 4 steps give none.
    constexpr int kDotsUnderNode = 2;
    for (int step = kDotsUnderNode; static_cast<float>(step + kDotsUnderNode) <= steps; ++step) {
        _dots.push_back(curve.At(static_cast<float>(step) / steps));
    }
}

void SagaMapTrail::Draw(DrawList& list) {
    const float progress = GetTransform().scale.y;
    // Dividing by the scale cancels the squash that the transform applies. Zero is handled apart,
    // since it cannot be divided by.
    const Vec2 unsquash{1, progress > 0 ? 1 / progress : 0};
    for (std::size_t i = 0; GetSprite() && i < _dots.size(); ++i) {
        // Dots grow in turn: 7 dots at progress 0.5 give 3.5, so three are full, the fourth is
        // half grown and the rest have no size.
        const float growth = Clamp01(progress * static_cast<float>(_dots.size()) - static_cast<float>(i));
        const Vec2 half = NativeSize() * growth / 2;
        list.AddQuad(GetSprite()->GetTexture(), Rect{(_dots[i] - half) * unsquash, (_dots[i] + half) * unsquash});
    }
}

void SagaMapPathView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("PathImage", PathImage);
    fields.Add("EndCaseNode", EndCaseNode);
}

bool SagaMapPathView::LeadsTo(const std::string& caseId) const {
    return EndCaseNode && EndCaseNode->CaseId == caseId;
}

void SagaMapPathView::Show(bool animate) {
    PathImage->SetEnabled(true);
    if (animate) {
        PathImage->GetTransform().scale = {1, 0};
        PlayMapTween(*this, inTween, {this, &SagaMapPathView::InTweenAnimationCompleted});
    } else {
        ShowCompletedSignal.Dispatch();
    }
}

void SagaMapPathView::InTweenAnimationCompleted() {
    PathImage->GetTransform().scale = {1, 1};
    ShowCompletedSignal.Dispatch();
}

void SagaMapPathMediator::OnRegister() {
    _showMapPathSignal->Add(this, &SagaMapPathMediator::OnShowMapPath);
    _hideMapPathSignal->Add(this, &SagaMapPathMediator::OnHideMapPath);
    _view->ShowCompletedSignal.Add(this, [this] { _mapPathShowCompletedSignal->Dispatch(_view->EndCaseNode->CaseId); });
}

void SagaMapPathMediator::OnShowMapPath(const MapPathPayload& payload) {
    if (_view->LeadsTo(payload.CaseId)) {
        _view->Show(payload.Animate);
    }
}

void SagaMapPathMediator::OnHideMapPath(const MapPathPayload& payload) {
    if (_view->LeadsTo(payload.CaseId)) {
        _view->Hide();
    }
}

}  // namespace tarnwick

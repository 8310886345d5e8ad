#pragma once

#include "di/mediator.h"
#include "engine/render/image.h"
#include "frame/views/mediated_view.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {

class SagaMapCaseNodeView;

/// Repeats its sprite along a curve. A vertical scale below 1 does not squash it but shows that share of the way.
class SagaMapTrail : public Image {
public:
    /// Where the curve starts and what it passes through. It ends at the object's origin.
    std::vector<Vec2> Points;
    float Spacing = 56;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

protected:
    void OnStart() override;

private:
    std::vector<Vec2> _dots;
};

/// The way to a case from the one before it.
class SagaMapPathView : public MediatedView {
public:
    Ref<Image> PathImage;
    Ref<SagaMapCaseNodeView> EndCaseNode;
    Event<> ShowCompletedSignal;

    void Describe(Fields& fields) override;

    bool LeadsTo(const std::string& caseId) const;
    void Show(bool animate);
    void Hide() { PathImage->SetEnabled(false); }

private:
    void InTweenAnimationCompleted();
};

/// Draws and removes its path on the requests that name the case it leads to.
class SagaMapPathMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnShowMapPath(const MapPathPayload& payload);
    void OnHideMapPath(const MapPathPayload& payload);

    InjectView<SagaMapPathView> _view{this};
    Inject<ShowConnectingMapPathSignal> _showMapPathSignal{this};
    Inject<HideConnectingMapPathSignal> _hideMapPathSignal{this};
    Inject<MapPathShowCompletedSignal> _mapPathShowCompletedSignal{this};
};

}  // namespace tarnwick

#pragma once

#include <memory>
#include <string>

#include "di/view_registration.h"
#include "ui_kit/loading/transition_views.h"

namespace tarnwick {

class IExtendedLocalizationManager;

/// A row of dots that grows by one at each interval, and then starts again.
class StringDotAnimation {
public:
    StringDotAnimation(int min, int max, float interval) : _min(min), _max(max), _interval(interval), _index(min) {}

    void Update(float deltaTime);
    void Reset() { *this = {_min, _max, _interval}; }
    std::string GetString() const;

private:
    int _min;
    int _max;
    float _interval;
    float _time = 0;
    int _index;
};

/// The loading text on the cover. It shows with `FadeOut` and goes with `FadeIn`, and starts hidden.
class LoadingView : public FadeTransitionView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { _animation.Reset(); }
    void OnUpdate() override;

    Ref<Text> _text;
    Ref<Text> _dotText;
    StringDotAnimation _animation{1, 3, 0.5F};
    std::shared_ptr<IExtendedLocalizationManager> _localizationManager;
};

/// Writes a text with growing dots into its object's label, which stays centred.
class LoadingDots : public ContextComponent {
public:
    std::string localizationKey;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Inject<IExtendedLocalizationManager> _locManager{this};
    StringDotAnimation _animation{0, 3, 0.3F};
};

}  // namespace tarnwick

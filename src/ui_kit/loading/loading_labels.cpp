/*
 * Counts dots up with the frame time and writes them beside a localized text. Two components each
 * own such a counter and advance it from their update: one writes text and dots into separate
 * labels, the other joins them in a single label. Neither touches a label without a localization
 * manager.
 */
#include "ui_kit/loading/loading_labels.h"

#include <fmt/format.h>

#include "di/injector.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

namespace {

constexpr const char* kLoadingTextKey = "ID_UPDATER_LOADING_DEFAULT";

}  // namespace

void StringDotAnimation::Update(float deltaTime) {
    _time += deltaTime;
    // Takes at most one step a call: with an interval of 0.5, a delta of 1.2 leaves 0.7 over, and
    // the next call steps again.
    if (_time >= _interval) {
        _time -= _interval;
        _index = _index < _max ? _index + 1 : _min;
    }
}

std::string StringDotAnimation::GetString() const {
    std::string dots(static_cast<std::size_t>(_index), '.');
    return dots;
}

void LoadingView::Describe(Fields& fields) {
    FadeTransitionView::Describe(fields);
    fields.Add("text", _text);
    fields.Add("dotText", _dotText);
}

void LoadingView::OnCreated() {
    FadeTransitionView::OnCreated();
    _localizationManager = Injector::CrossContext().TryGet<IExtendedLocalizationManager>();
    SetActive(false);
}

void LoadingView::OnUpdate() {
    if (!_localizationManager) {
        return;
    }
    _animation.Update(Engine::Time().delta);
    // An answer equal to the key counts as no text, and both labels keep what they had.
    if (std::string text = _localizationManager->GetString(kLoadingTextKey); text != kLoadingTextKey) {
        _text->SetText(std::move(text));
        _dotText->SetText(_animation.GetString());
    }
}

void LoadingDots::Describe(Fields& fields) {
    fields.Add("localizationKey", localizationKey);
}

void LoadingDots::OnUpdate() {
    _animation.Update(Engine::Time().delta);
    if (_locManager) {
        // The transparent dots in front balance the visible ones behind, so the centred text does
        // not shift as they grow.
        GetComponent<Text>()->SetText(fmt::format("<color=#00000000>{0}</color>{1}{0}", _animation.GetString(),
                                                  _locManager->GetString(localizationKey)));
    }
}

}  // namespace tarnwick

#pragma once

#include <string>
#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class Text;
struct ExitAgeGateSignal;

/// Asks for the player's age on a keypad.
class AgeGateView : public MediatedView {
public:
    Ref<Text> ageLabel;
    /// Each types the digit of its position.
    std::vector<Ref<Button>> numericButtons;
    Ref<Button> validButton;
    /// Erases the last digit.
    Ref<Button> cancelButton;
    Ref<SceneObject> errorPopup;
    Ref<Button> closePopupButton;

    void Describe(Fields& fields) override;
    void Init() override;
    void ShowErrorPopup() { errorPopup->SetActive(true); }
    void HideErrorPopup() { errorPopup->SetActive(false); }
    void UpdateAgeLabel(const std::string& age);
};

/// Collects the digits, and leaves the gate with a believable age.
class AgeGateMediator : public Mediator {
public:
    static constexpr std::size_t kMaxAgeLength = 3;

    void OnRegister() override;

private:
    void UpdateAgeLabel(std::size_t digit);
    void OnClickCancel();
    void OnClickValid();
    void OnClickClosePopup() { _view->HideErrorPopup(); }

    InjectView<AgeGateView> _view{this};
    Inject<ExitAgeGateSignal> _exitAgeGateSignal{this};
    std::string _typed;
};

}  // namespace tarnwick

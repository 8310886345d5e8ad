#pragma once

#include "di/command.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

class AbstractLogger;
class IBackButtonPressedService;
class IExtendedLocalizationManager;
struct ShowNativeAlertSignal;

/// Takes or releases a block on input: for the sender that its signal carried, or else for `Global`.
class SetGlobalInputBlockingCommand : public Command {
public:
    void Execute() override;

protected:
    virtual InputBlockerSender InputSender() const;
    virtual bool InputBlocked() const = 0;

private:
    Inject<InputBlockingChangeSignal> _inputBlockingChangeSignal{this};
    OptionalInject<InputBlockerSender> _inputSender{this};
};

/// Blocks input.
class EnableGlobalInputBlockingCommand : public SetGlobalInputBlockingCommand {
    bool InputBlocked() const override { return true; }
};

/// Releases the sender's block.
class DisableGlobalInputBlockingCommand : public SetGlobalInputBlockingCommand {
    bool InputBlocked() const override { return false; }
};

/// Blocks input while a laboratory analysis is bought out.
class EnableBuyoutInputBlockingCommand : public EnableGlobalInputBlockingCommand {
    InputBlockerSender InputSender() const override { return InputBlockerSender::Buyout; }
};

/// Releases the buyout's block.
class DisableBuyoutInputBlockingCommand : public DisableGlobalInputBlockingCommand {
    InputBlockerSender InputSender() const override { return InputBlockerSender::Buyout; }
};

/// Adds or removes one of the listeners that swallow the back button. They are all equal.
class SetEmptyBackButtonListenerCommand : public Command {
public:
    void Execute() override;

protected:
    virtual bool MustRegister() const = 0;

private:
    Inject<IBackButtonPressedService> _backButtonPressedService{this};
};

/// Makes the back button do nothing.
class AddEmptyBackButtonListenerCommand : public SetEmptyBackButtonListenerCommand {
    bool MustRegister() const override { return true; }
};

/// Undoes one `AddEmptyBackButtonListenerCommand`.
class RemoveEmptyBackButtonListenerCommand : public SetEmptyBackButtonListenerCommand {
    bool MustRegister() const override { return false; }
};

/// Decides whether a second finger counts.
class SetMultiTouchCommand : public Command {
protected:
    void SetMultiTouch(bool enabled);

private:
    Inject<AbstractLogger> _logger{this};
};

/// Allows pinching.
class EnableMultiTouchCommand : public SetMultiTouchCommand {
    void Execute() override { SetMultiTouch(true); }
};

/// Goes back to one finger at a time.
class DisableMultitouchCommand : public SetMultiTouchCommand {
    void Execute() override { SetMultiTouch(false); }
};

/// Explains the game's permissions once, on systems that do not ask for them by themselves.
class ShowAndroidPermissionsAlertCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ShowNativeAlertSignal> _showNativeAlertSignal{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

}  // namespace tarnwick

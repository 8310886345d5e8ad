#pragma once

#include <optional>

#include "di/command.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

class IExtendedLocalizationManager;

/// Queues the popup that its subclass builds, without waiting for it.
class AddPopupCommand : public Command {
public:
    void Execute() override { AddPopup(); }

protected:
    virtual std::optional<Promise<>> AddPopup() { return _popupManager->AddPopup(GetPayload()); }
    virtual PopupRequest GetPayload() = 0;

    std::string Localized(const std::string& key) const;

    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

/// Shows whatever is queued, and waits until the last of it has closed.
class ShowAndWaitForQueuedPopupsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPopupManager> _popupManager{this};
};

/// Drops the queued popups when the game resets.
class CleanupPopupManagerQueue : public Command {
public:
    void Execute() override;

private:
    Inject<IPopupManager> _popupManager{this};
};

/// Opens a popup's bundle ahead of its use. A failure does not stop the sequence.
class PreloadPopupCommand : public Command {
public:
    void Execute() override;

protected:
    virtual const AssetReferenceVO& Popup() const = 0;

private:
    Inject<IPopupManager> _popupManager{this};
};

/// Preloads the generic popup.
class PreloadGenericPopupCommand : public PreloadPopupCommand {
protected:
    const AssetReferenceVO& Popup() const override;
};

/// Preloads the settings popup.
class PreloadSettingsPopupCommand : public PreloadPopupCommand {
protected:
    const AssetReferenceVO& Popup() const override;
};

/// Undoes the preload of a popup, without waiting.
class UnloadPreloadedPopupCommand : public Command {
public:
    void Execute() override;

protected:
    virtual const AssetReferenceVO& Popup() const = 0;

private:
    Inject<IPopupManager> _popupManager{this};
};

}  // namespace tarnwick

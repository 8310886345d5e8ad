#pragma once

#include "di/command.h"

namespace tarnwick {

class IZoomService;

/// Switches the zooming and dragging of the view on screen, and of those that follow it.
class HOGSetZoomEnabledCommand : public Command {
public:
    void Execute() override;

protected:
    virtual bool Enabled() const = 0;

private:
    Inject<IZoomService> _zoomService{this};
};

/// Lets the player zoom and drag.
class HOGEnableZoomCommand : public HOGSetZoomEnabledCommand {
    bool Enabled() const override { return true; }
};

/// Holds the view still.
class HOGDisableZoomCommand : public HOGSetZoomEnabledCommand {
    bool Enabled() const override { return false; }
};

/// Zooms all the way out, and waits for that.
class HOGResetZoomCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IZoomService> _zoomService{this};
};

}  // namespace tarnwick

/*
 * Hands the zoom commands on to the zoom service, which reaches the registered view.
 */
#include "ui_kit/zoom/zoom_commands.h"

#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

void HOGSetZoomEnabledCommand::Execute() {
    _zoomService->SetZoomEnabled(Enabled());
}

void HOGResetZoomCommand::Execute() {
    ReleaseAfter(_zoomService->ResetZoom());
}

}  // namespace tarnwick

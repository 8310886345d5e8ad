#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

/// The localization keys of the bad-connection popup. An empty one means the usual text.
struct BadInternetConnectionModel {
    std::string PopupTitleKey;
    std::string PopupMessageKey;
    std::string PopupButtonTextKey;
};

struct BadInternetConnectionSignal : Signal<BadInternetConnectionModel> {};
struct GoodInternetConnectionSignal : Signal<> {};
struct SlowInternetConnectionSignal : Signal<> {};

/// The game may use its content; the rest of start-up is bound to this.
struct SynchronizationCompletedSignal : Signal<> {};
struct ShowUpdaterPopupSignal : Signal<> {};
struct HideUpdaterPopupSignal : Signal<> {};
struct UpdaterProgressSignal : Signal<float> {};  // from 0 to 1

struct ForceUpdateSignal : Signal<std::string> {};  // the store page's address, or empty

/// The backend holds a newer save than the device.
struct NoBackendAuthorizationSignal : Signal<> {};
struct DisableBackendSignal : Signal<> {};

}  // namespace tarnwick

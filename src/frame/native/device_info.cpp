/*
 * Answers questions about the device from the screen, the system locale and the device service.
 * The screen-dependent answers start from the diagonal in inches, which sorts a screen into tablet
 * or smartphone and separately decides on zoom. Nothing is cached, so each call looks afresh.
 */
#include "frame/native/device_info.h"

#include <limits>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/system_locale.h"

namespace tarnwick {
namespace {

constexpr float kSmartphoneRes = 2400;
constexpr float kTabletRes = 2560;
constexpr float kSmartphoneHorizontal = 75;
constexpr float kTabletHorizontal = 0;
// Both limits are inclusive and their ranges overlap: from 5 to 10 inches a screen is a tablet and
// can still zoom.
constexpr float kTabletInchBegin = 5;
constexpr float kZoomInchLimit = 10;

constexpr int kLastApiLevelWithoutPermissionDialogs = 22;

}  // namespace

float DeviceDetectionHelper::GetInchSize() {
    const Screen& screen = Engine::Display();
    // 1200 by 1600 pixels at 400 dpi make 2000 / 400 = 5 inches. Infinity for an unknown density
    // means a tablet without zoom.
    return screen.dpi > 0 ? screen.size.Length() / screen.dpi : std::numeric_limits<float>::infinity();
}

bool DeviceDetectionHelper::IsTablet() {
    return GetInchSize() >= kTabletInchBegin;
}

bool DeviceDetectionHelper::IsZoomAvailable() {
    return GetInchSize() <= kZoomInchLimit;
}

float DeviceDetectionHelper::GetDeviceHorizontalAdjustment() {
    return IsTablet() ? kTabletHorizontal : kSmartphoneHorizontal;
}

float DeviceDetectionHelper::GetReferenceResolution() {
    return IsTablet() ? kTabletRes : kSmartphoneRes;
}

std::string AndroidLocale::GetDeviceLanguage() {
    return Engine::Get<SystemLocale>().LanguageCode();
}

std::string AndroidLocale::GetDeviceCountry() {
    return Engine::Get<SystemLocale>().CountryCode();
}

std::string IOSDeviceLocale::GetDeviceLocaleCountryCode() {
    // A phrase, not a code, so a test for empty text does not catch it.
    return "country code not set";
}

std::string IOSDeviceLocale::GetDeviceLocaleLanguage() {
    return "language code not set";
}

int AndroidVersionUtils::GetAPIVersion() {
    return Engine::Get<Device>().ApiLevel();
}

bool AndroidVersionUtils::SystemHandlesDangerousPermissionsDialogs() {
    // Level 22 gives false, 23 true.
    return GetAPIVersion() > kLastApiLevelWithoutPermissionDialogs;
}

std::int64_t MemoryCheckPlugin::GetExternalAvailableSpaceInBytes() {
    return Engine::Get<Device>().AvailableStorageBytes();
}

std::int64_t MemoryCheckPlugin::GetUsedMemoryInBytes() {
    return 0;
}

std::int64_t MemoryCheckPlugin::GetAvailableVirtualMemoryInBytes() {
    return 0;
}

}  // namespace tarnwick

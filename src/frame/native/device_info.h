#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// What follows from the screen's physical size.
namespace DeviceDetectionHelper {

/// The diagonal; infinite when the density is unknown.
float GetInchSize();
bool IsTablet();
bool IsZoomAvailable();
float GetDeviceHorizontalAdjustment();
float GetReferenceResolution();

}  // namespace DeviceDetectionHelper

/// The system's locale, on every platform.
namespace AndroidLocale {

std::string GetDeviceLanguage();
std::string GetDeviceCountry();

}  // namespace AndroidLocale

/// Fixed answers: this source of the locale is not connected to any system.
namespace IOSDeviceLocale {

std::string GetDeviceLocaleCountryCode();
std::string GetDeviceLocaleLanguage();

}  // namespace IOSDeviceLocale

namespace AndroidVersionUtils {

int GetAPIVersion();
bool SystemHandlesDangerousPermissionsDialogs();

}  // namespace AndroidVersionUtils

namespace MemoryCheckPlugin {

std::int64_t GetExternalAvailableSpaceInBytes();
/// Memory is not measured; these two answer 0.
std::int64_t GetUsedMemoryInBytes();
std::int64_t GetAvailableVirtualMemoryInBytes();

}  // namespace MemoryCheckPlugin
}  // namespace tarnwick

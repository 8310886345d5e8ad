#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ADDRESS_SANITIZER 1
#endif

namespace tarnwick {

/// Whether the address sanitizer is built in, which slows the game some tenfold and holds freed blocks back for a
/// while.
#if TARNWICK_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

}  // namespace tarnwick

/*
 * Two small types for bounds with inclusive ends: one checks the value it carries, the other
 * checks values and ranges given to it.
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace tarnwick {

/// A value with the bounds that it should keep.
template <class T>
struct RangeValue {
    T Minimum{};
    T Maximum{};
    T Current{};

    // Crossed bounds are invalid too, since no number lies between them.
    bool IsValid() const { return Minimum <= Current && Current <= Maximum; }
    std::string ToString() const { return fmt::format("[Min: {} - Max: {} - Current: {}]", Minimum, Maximum, Current); }
};

/// An interval that includes both its ends.
template <class T>
struct Range {
    T Minimum{};
    T Maximum{};
    T Current{};

    bool IsValid() const { return Minimum <= Maximum; }
    bool ContainsValue(const T& value) const { return Minimum <= value && value <= Maximum; }
    bool ContainsRange(const Range& other) const {
        // Validity is checked first: a range from 8 to 3 has both ends within 0 to 10 and is still
        // refused.
        return other.IsValid() && ContainsValue(other.Minimum) && ContainsValue(other.Maximum);
    }
    bool IsInsideRange(const Range& other) const { return other.ContainsRange(*this); }
    std::string ToString() const { return fmt::format("[{} - {}]", Minimum, Maximum); }
};

}  // namespace tarnwick

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "driver/object_query.h"

namespace tarnwick {

namespace price_form {

/// Where the one object of that name stands across the screen.
inline float CentreOf(const std::string& name) {
    const auto found = FindObjects(name);
    EXPECT_EQ(found.size(), 1) << name;
    return found.empty() ? 0.0F : ScreenRectOf(*found[0]).Center().x;
}

}  // namespace price_form

/// A price reads as on the tablet, left to right: the currency's icon, then the amount.
inline void ExpectPriceForm(const std::string& icon, const std::string& amount) {
    EXPECT_LT(price_form::CentreOf(icon), price_form::CentreOf(amount)) << amount << " before " << icon;
}

/// The same, after what it pays for.
inline void ExpectPriceForm(const std::string& label, const std::string& icon, const std::string& amount) {
    EXPECT_LT(price_form::CentreOf(label), price_form::CentreOf(icon)) << icon << " before " << label;
    ExpectPriceForm(icon, amount);
}

}  // namespace tarnwick

#pragma once

#include "engine/engine.h"
#include "engine/platform/random.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

/// An authored range, both ends included, that gives a fresh random value each time it is used as a number.
template <class Number>
struct MinMax {
    Number min = 0;
    Number max = 0;

    Number Value() const { return Engine::Get<Random>().Range(min, std::is_integral_v<Number> ? max + 1 : max); }
    operator Number() const { return Value(); }

    void Describe(Fields& fields) {
        fields.Add("min", min);
        fields.Add("max", max);
    }
};

using MinMaxFloat = MinMax<float>;
using MinMaxInt = MinMax<int>;

}  // namespace tarnwick

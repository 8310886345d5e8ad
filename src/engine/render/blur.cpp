/*
 * Blurs a picture in two one-way passes, each of which writes its rows out as columns.
 * `GaussianBlur` makes the weights once for both passes, and each result pixel is a weighted mean
 * over a window that slides along a padded row.
 */
#include "engine/render/blur.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarnwick {
namespace {

// Gives 2 * radius + 1 weights that sum to 1, the largest in the middle. The radius must be above
// 0, as the exponent divides by sigma. At radius 2, sigma is 1 and the weights start as about
// 0.14, 0.61, 1, 0.61 and 0.14.
std::vector<float> Kernel(int radius) {
    const float sigma = static_cast<float>(radius) / 2;
    std::vector<float> weights;
    for (int offset = -radius; offset <= radius; ++offset) {
        weights.push_back(std::exp(-static_cast<float>(offset * offset) / (2 * sigma * sigma)));
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

/// Colours count by their alpha, so that the invisible colour of clear pixels does not bleed.
Color32 WeightedMean(const Color32* pixel, std::span<const float> weights) {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    for (const float weight : weights) {
        const float coverage = weight * pixel->a;
        red += coverage * pixel->r;
        green += coverage * pixel->g;
        blue += coverage * pixel->b;
        alpha += coverage;
        ++pixel;
    }
    // A wholly clear window has no colour to average, and would divide by zero below.
    if (alpha == 0) {
        return {};
    }
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {channel(red / alpha), channel(green / alpha), channel(blue / alpha), channel(alpha)};
}

/// Writes each blurred row as a column; done twice, that blurs both ways and restores the orientation.
Pixels BlurRowsIntoColumns(const Pixels& source, std::span<const float> weights) {
    const std::size_t radius = weights.size() / 2;
    Pixels result(source.Height(), source.Width());
    std::vector<Color32> padded;
    for (int y = 0; y < source.Height(); ++y) {
        const std::span<const Color32> row = source.Row(y);
        padded.assign(radius, row.front());
        padded.insert(padded.end(), row.begin(), row.end());
        padded.insert(padded.end(), radius, row.back());
        for (int x = 0; x < source.Width(); ++x) {
            // The padding shifts the row by `radius`, so the window that starts at `x` is centred
            // on source pixel `x`.
            result.At(y, x) = WeightedMean(&padded[x], weights);
        }
    }
    return result;
}

}  // namespace

Pixels GaussianBlur(const Pixels& source, int radius) {
    // `Kernel` needs a positive radius, and the padding needs a first and a last pixel in each
    // row.
    if (radius <= 0 || source.Empty()) {
        return source;
    }
    const std::vector<float> weights = Kernel(radius);
    return BlurRowsIntoColumns(BlurRowsIntoColumns(source, weights), weights);
}

}  // namespace tarnwick

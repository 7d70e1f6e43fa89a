#pragma once

#include <cmath>

namespace lowtide
{

/** The tube's transfer curve, for a sample that already carries the drive.

    It leaves 0 with a slope of 1.26, peaks near x = +-1.4 and then folds back towards 0 instead
    of clipping. Everything is single precision, and the order of the operations is part of the
    sound: projects must render the same in every version.
*/
inline float shapeSample (float x) noexcept
{
    const auto asymmetry = 1.0f - std::sin (x * 0.1f) * 0.15f;
    const auto softClip = std::tanh (x * 2.0f) * 0.1f + std::tanh (x);
    const auto foldBack = 1.0f / (std::pow (x, 4.0f) * 0.02f + 1.0f);

    return asymmetry * softClip * foldBack * 1.05f;
}

} // namespace lowtide

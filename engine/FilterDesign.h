#pragma once

#include <array>

namespace lowtide
{

/** A second-order filter at a fixed frequency, whose gain follows a macro control. */
struct FilterDesign
{
    enum class Shape
    {
        peak,
        lowShelf,
        highPass
    };

    Shape shape;
    float frequency, quality;

    /** The gain is the control's value times dbPerUnit, held within the two limits. A high-pass has none. */
    float dbPerUnit = 0.0f, minDb = 0.0f, maxDb = 0.0f;
};

/** Returns b0, b1, b2, a0, a1 and a2 for a setting of the control, without allocating. */
std::array<float, 6> makeCoefficients (const FilterDesign&, float control, double sampleRate);

} // namespace lowtide

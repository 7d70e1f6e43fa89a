#include "engine/FilterDesign.h"

#include <juce_dsp/juce_dsp.h>

namespace lowtide
{

std::array<float, 6> makeCoefficients (const FilterDesign& design, float control, double sampleRate)
{
    // IIR::Coefficients has the same makers, but each of its results lives on the heap.
    using Makers = juce::dsp::IIR::ArrayCoefficients<float>;

    if (design.shape == FilterDesign::Shape::highPass)
        return Makers::makeHighPass (sampleRate, design.frequency, design.quality);

    const auto gainDb = juce::jlimit (design.minDb, design.maxDb, design.dbPerUnit * control);
    const auto gain = juce::Decibels::decibelsToGain (gainDb);

    if (design.shape == FilterDesign::Shape::lowShelf)
        return Makers::makeLowShelf (sampleRate, design.frequency, design.quality, gain);

    return Makers::makePeakFilter (sampleRate, design.frequency, design.quality, gain);
}

} // namespace lowtide

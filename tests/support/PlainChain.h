/*
 * Processes a stereo buffer in place: optional oversampled saturation, input gain, up to nine
 * filters in series, then output gain. Construction sizes the filters and oversampler, and each
 * call then reads the parameters afresh and rebuilds the coefficients of the filters it runs.
 * Filter and oversampler histories carry over between calls, so successive blocks must come in
 * signal order.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

namespace testsupport
{

/** The signal chain spelled out call by call, sharing no code and no table with the engine, and
    using JUCE's allocating coefficient makers. It is the yardstick for the engine's sound and cost.
*/
class PlainChain
{
public:
    PlainChain (const juce::AudioProcessorValueTreeState& parameters, double sampleRate, int maximumBlockSize)
        : state (parameters),
          rate (sampleRate)
    {
        for (auto& filter : filters)
            filter.prepare ({ rate, (juce::uint32) maximumBlockSize, 2 });

        // Sizes the oversampler's internal buffers, so later blocks must not exceed this length.
        oversampler.initProcessing ((size_t) maximumBlockSize);
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        const juce::ScopedNoDenormals noDenormals;
        const auto iG = read ("iG"), oG = read ("oG"), p1 = read ("p1"), p2 = read ("p2"), p3 = read ("p3");
        const auto drive = gain (read ("d1"));
        juce::dsp::AudioBlock<float> block (buffer);

        // Saturation comes before the input gain, so only d1 sets how hard the curve is driven.
        if (read ("e1") > 0.0f)
        {
            const auto up = oversampler.processSamplesUp (block);

            // These samples live in the oversampler's own buffer at four times the rate; block
            // changes only when they are brought back down.
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < (int) up.getNumSamples(); ++i)
                    up.setSample (channel, i, curve (drive * up.getSample (channel, i)));

            oversampler.processSamplesDown (block);
        }

        buffer.applyGain (gain (iG));

        // Assigns through the pointer because both channels' filters share that coefficient
        // object; swapping the pointer would leave them on the old one.
        const auto run = [&] (size_t index, const Biquad::Ptr& coefficients)
        {
            *filters[index].state = *coefficients;
            filters[index].process (juce::dsp::ProcessContextReplacing<float> (block));
        };

        if (std::abs (p1) > 0.0f)
            run (0, Biquad::makePeakFilter (rate, 10000.0f, 0.19f, gain (p1)));

        if (std::abs (p2) > 0.0f)
        {
            run (1, Biquad::makePeakFilter (rate, 40.0f, 0.7f, gain (std::clamp (1.5f * p2, -15.0f, 15.0f))));
            // The two cuts act only for positive p2: 6.5 gives -0.975 dB, while a negative value
            // clamps to 0 dB.
            run (2, Biquad::makePeakFilter (rate, 220.0f, 1.0f, gain (std::clamp (-p2 * 0.15f, -10.0f, 0.0f))));
            run (3, Biquad::makePeakFilter (rate, 720.0f, 1.0f, gain (std::clamp (-p2 * 0.15f, -8.0f, 0.0f))));
            run (4, Biquad::makeLowShelf (rate, 20.0f, 0.5f, gain (std::clamp (0.7f * p2, -10.0f, 10.0f))));
        }

        if (std::abs (p3) > 0.0f)
        {
            run (5, Biquad::makeLowShelf (rate, 327.0f, 0.385f, gain (p3)));
            // Runs for either sign of p3, since its response does not depend on the amount.
            run (6, Biquad::makeHighPass (rate, 13.0f, 1.0f));
            run (7, Biquad::makePeakFilter (rate, 40.0f, 1.8f, gain (0.2f * p3)));
            run (8, Biquad::makePeakFilter (rate, 70.0f, 1.0f, gain (-p3 * 0.2f)));
        }

        buffer.applyGain (gain (oG));
    }

private:
    using Biquad = juce::dsp::IIR::Coefficients<float>;
    using Oversampling = juce::dsp::Oversampling<float>;

    float read (const char* id) const { return *state.getRawParameterValue (id); }

    static float gain (float db) { return powf (10.0f, db * 0.05f); }

    static float curve (float x)
    {
        const auto a = 1.0f - 0.15f * sinf (0.1f * x);
        const auto b = 0.1f * tanhf (2.0f * x) + tanhf (x);
        // Shrinks large inputs, so the output falls back towards zero instead of levelling off: at
        // x = 10 this factor is 1/201.
        const auto c = 1.0f / (0.02f * powf (x, 4.0f) + 1.0f);
        return ((a * b) * c) * 1.05f;
    }

    // Held by reference, so the parameter state must outlive this object.
    const juce::AudioProcessorValueTreeState& state;
    double rate;
    Oversampling oversampler { 2, 2, Oversampling::filterHalfBandPolyphaseIIR, true, false };
    std::array<juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, Biquad>, 9> filters;
};

} // namespace testsupport

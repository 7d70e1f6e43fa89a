/*
 * Processes the audio and saves and restores the parameters. For each block, processBlock takes
 * one set of Controls and sends the buffer through the tube, the input gain, three filter groups
 * and the output gain. FilterTable describes the filters as data; the constructor, prepareToPlay
 * and applyFilters all walk it, so a filter listed there is created, prepared and run without code
 * of its own. prepareToPlay must come before processBlock, since it sizes the filters and the
 * oversampler for the channels and the block length.
 */
#include "engine/Processor.h"

#include "engine/FilterDesign.h"
#include "engine/Parameters.h"
#include "engine/StateChunk.h"
#include "engine/TubeCurve.h"

using namespace lowtide;

//==============================================================================
/** The nine filters, grouped by the control that drives them, in the order in which they run. */
struct KelpmoorAudioProcessor::FilterTable
{
    using Self = KelpmoorAudioProcessor;
    using Shape = FilterDesign::Shape;

    struct Row
    {
        // Points to a member rather than to a filter, so that one constant table serves every
        // processor.
        std::unique_ptr<Filter> Self::*filter;
        FilterDesign design;
    };

    // clang-format off
    //      member                  shape            Hz        Q       dB/unit  min dB  max dB
    static constexpr Row hf[] {
        { &Self::p1Peak10k,     { Shape::peak,     10000.0f, 0.19f,   1.0f,  -30.0f,  30.0f } }
    };

    // The limits shape the response as much as the factors do. A control of 6.5 gives the 40 Hz
    // peak 1.5 * 6.5 = 9.75 dB, and from 10 upwards it stays at 15 dB. The two negative factors
    // only ever cut: at -10 they would give +1.5 dB, which the upper limit turns into 0.
    static constexpr Row lowTide[] {
        { &Self::p2Peak40,      { Shape::peak,        40.0f, 0.7f,    1.5f,  -15.0f,  15.0f } },
        { &Self::p2Peak220,     { Shape::peak,       220.0f, 1.0f,   -0.15f, -10.0f,   0.0f } },
        { &Self::p2Peak720,     { Shape::peak,       720.0f, 1.0f,   -0.15f,  -8.0f,   0.0f } },
        { &Self::p2LowShelf20,  { Shape::lowShelf,    20.0f, 0.5f,    0.7f,  -10.0f,  10.0f } }
    };

    // At a control of 3 the shelf gives 3 dB and the peaks 0.6 and -0.6 dB. The high-pass ignores
    // the control's value, so it works in full as soon as bass leaves 0.
    static constexpr Row bass[] {
        { &Self::p3LowShelf327, { Shape::lowShelf,   327.0f, 0.385f,  1.0f,  -30.0f,  30.0f } },
        { &Self::p3HighPass13,  { Shape::highPass,    13.0f, 1.0f                           } },
        { &Self::p3Peak40,      { Shape::peak,        40.0f, 1.8f,    0.2f,  -12.0f,  12.0f } },
        { &Self::p3Peak70,      { Shape::peak,        70.0f, 1.0f,   -0.2f,  -12.0f,   0.0f } }
    };
    // clang-format on

    template <typename Function>
    static void forEachFilter (Self& processor, Function&& function)
    {
        const auto visit = [&] (const auto& group)
        {
            for (const auto& row : group)
                function (processor.*row.filter);
        };

        visit (hf);
        visit (lowTide);
        visit (bass);
    }
};

//==============================================================================
static auto createOversampler()
{
    using Oversampling = juce::dsp::Oversampling<float>;

    // Two doublings make four times the sample rate, for example 192 kHz at 48 kHz.
    constexpr size_t numChannels = 2, numDoublings = 2;
    constexpr auto maximumQuality = true, integerLatency = false;

    return std::make_unique<Oversampling> (numChannels, numDoublings, Oversampling::filterHalfBandPolyphaseIIR,
                                           maximumQuality, integerLatency);
}

KelpmoorAudioProcessor::KelpmoorAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("a", juce::AudioChannelSet::stereo())
                          .withOutput ("b", juce::AudioChannelSet::stereo())),
      valueTreeState (*this, nullptr, "x1", createParameterLayout()),
      oversampler (createOversampler())
{
    FilterTable::forEachFilter (*this, [] (auto& filter) { filter = std::make_unique<Filter>(); });
}

// Puts no condition on the input, which may therefore have more channels than the output;
// getPreparedChannels deals with those.
bool KelpmoorAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();
}

// Filters get state for the output channels only, the same count to which getPreparedChannels
// limits the audio. The oversampler's buffers are sized here too, so no later block may be longer
// than maximumBlockSize.
void KelpmoorAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) maximumBlockSize,
                                        (juce::uint32) getTotalNumOutputChannels() };
    FilterTable::forEachFilter (*this, [&spec] (auto& filter) { filter->prepare (spec); });

    oversampler->reset();
    oversampler->initProcessing ((size_t) maximumBlockSize);
}

//==============================================================================
static void applyGainDb (juce::AudioBuffer<float>& buffer, float gainDb)
{
    buffer.applyGain (juce::Decibels::decibelsToGain (gainDb));
}

void KelpmoorAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    // Read once, so that the test for a resting stage and the stage itself see the same value even
    // if the host changes it meanwhile.
    const auto controls = Controls::readFrom (valueTreeState);

    // The tube comes before the input gain, so that only the drive decides how hard it is hit.
    if (isEngaged (controls.tube))
        applySaturation (buffer, controls.driveDb);

    applyGainDb (buffer, controls.inputGainDb);

    // A resting stage keeps its state, and carries on from there when it comes back.
    if (isEngaged (controls.hf))
        applyFilters (buffer, FilterTable::hf, controls.hf);

    if (isEngaged (controls.lowTide))
        applyFilters (buffer, FilterTable::lowTide, controls.lowTide);

    if (isEngaged (controls.bass))
        applyFilters (buffer, FilterTable::bass, controls.bass);

    applyGainDb (buffer, controls.outputGainDb);
}

// Returns a view into the buffer, not a copy. With stereo in and mono out it covers min (2, 1) = 1
// channel.
juce::dsp::AudioBlock<float> KelpmoorAudioProcessor::getPreparedChannels (juce::AudioBuffer<float>& buffer) const
{
    // A wider input brings channels that no filter has state for. They lead nowhere, so only the gains touch them.
    const auto numChannels = juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels());
    return { buffer.getArrayOfWritePointers(), (size_t) numChannels, (size_t) buffer.getNumSamples() };
}

// Shaping adds harmonics, and at the higher rate most of those above the audible range can be
// filtered out before they fold back. The upsampled block is the oversampler's own memory: 64
// frames become 256 samples per channel, are shaped in place, and processSamplesDown reads them
// from there.
void KelpmoorAudioProcessor::applySaturation (juce::AudioBuffer<float>& buffer, float driveDb)
{
    const auto drive = juce::Decibels::decibelsToGain (driveDb);

    auto block = getPreparedChannels (buffer);
    const auto up = oversampler->processSamplesUp (block);

    for (size_t channel = 0; channel < up.getNumChannels(); ++channel)
        for (auto& sample : juce::Span (up.getChannelPointer (channel), up.getNumSamples()))
            sample = shapeSample (drive * sample);

    oversampler->processSamplesDown (block);
}

template <typename Group>
void KelpmoorAudioProcessor::applyFilters (juce::AudioBuffer<float>& buffer, const Group& group, float control)
{
    // Writes into the coefficients that the filter already holds, so its memory of past samples
    // survives a turn of the knob. The whole group is set before any of it runs, and the filters
    // then work one after another in the same buffer.
    for (const auto& row : group)
        *(this->*row.filter)->state = makeCoefficients (row.design, control, getSampleRate());

    auto block = getPreparedChannels (buffer);
    const juce::dsp::ProcessContextReplacing<float> context (block);

    for (const auto& row : group)
        (this->*row.filter)->process (context);
}

//==============================================================================
void KelpmoorAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    if (const auto xml = valueTreeState.copyState().createXml())
        copyXmlToBinary (*xml, destination);
}

void KelpmoorAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Data that yields no valid tree leaves the current state as it is. Gaps are filled before
    // replaceState, because the tree then becomes the whole state.
    if (auto tree = readStateChunk (data, sizeInBytes); tree.isValid())
    {
        fillInMissingValues (tree, valueTreeState);
        valueTreeState.replaceState (tree);
    }
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KelpmoorAudioProcessor();
}

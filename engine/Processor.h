#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

/** The plug-in's processor: a tube stage, a gain, three groups of filters and a gain, in series.

    It reports no latency and smooths nothing, so a changed parameter takes effect with the next block.
*/
class KelpmoorAudioProcessor final : public juce::AudioProcessor
{
public:
    KelpmoorAudioProcessor();

    //==============================================================================
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}

    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    //==============================================================================
    void getStateInformation (juce::MemoryBlock&) override;

    /** Loads a saved chunk. A broken one is ignored, silently and completely. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    //==============================================================================
    const juce::String getName() const override { return "x1"; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    //==============================================================================
    /** The one channel between the host, the editor and the audio thread. */
    juce::AudioProcessorValueTreeState valueTreeState;

private:
    using Filter = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;
    struct FilterTable;

    juce::dsp::AudioBlock<float> getPreparedChannels (juce::AudioBuffer<float>&) const;
    void applySaturation (juce::AudioBuffer<float>&, float driveDb);

    template <typename Group>
    void applyFilters (juce::AudioBuffer<float>&, const Group&, float control);

    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    std::unique_ptr<Filter> p1Peak10k;
    std::unique_ptr<Filter> p2Peak40, p2Peak220, p2Peak720, p2LowShelf20;
    std::unique_ptr<Filter> p3LowShelf327, p3HighPass13, p3Peak40, p3Peak70;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KelpmoorAudioProcessor)
};

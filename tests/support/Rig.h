#pragma once

#include "engine/Processor.h"

#include <map>
#include <string>

namespace testsupport
{

using Audio = juce::AudioBuffer<float>;

/** Plain values by parameter ID. */
using Settings = std::map<std::string, float>;

inline const Settings defaults { { "p1", 0.0f }, { "p2", 0.0f }, { "p3", 0.0f }, { "e1", 0.0f },
                                 { "iG", 0.0f }, { "oG", 0.0f }, { "d1", 0.0f }, { "s1", 0.65f } };

/** Every stage at work, and no parameter at its default. */
inline const Settings everythingOn { { "p1", 4.5f }, { "p2", 6.5f },  { "p3", 3.0f }, { "e1", 1.0f },
                                     { "iG", 2.5f }, { "oG", -9.0f }, { "d1", 1.5f }, { "s1", 1.0f } };

/** Calls the function with a view of each successive block of the audio. */
template <typename Function>
void forEachBlock (Audio& audio, int blockSize, Function&& function)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                     std::min (blockSize, audio.getNumSamples() - start));
        function (block);
    }
}

/** A prepared processor, with the little that a host would do around it. */
struct Rig
{
    static constexpr int maximumBlockSize = 2048;

    explicit Rig (const Settings& settings = {}, double sampleRate = 48000.0)
    {
        set (settings);
        prepare (sampleRate);
    }

    void prepare (double sampleRate)
    {
        processor.setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
        processor.prepareToPlay (sampleRate, maximumBlockSize);
    }

    void set (const Settings& settings)
    {
        for (const auto& [id, value] : settings)
        {
            auto* parameter = processor.valueTreeState.getParameter (id.c_str());
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }
    }

    /** Moves every parameter at random, often back to its default, where its stage rests. */
    void automate (juce::Random& random)
    {
        for (auto* p : processor.getParameters())
            p->setValueNotifyingHost (random.nextInt (3) == 0 ? p->getDefaultValue() : random.nextFloat());
    }

    float get (const std::string& id) const { return *processor.valueTreeState.getRawParameterValue (id.c_str()); }

    Settings getAll() const
    {
        auto result = defaults;

        for (auto& [id, value] : result)
            value = get (id);

        return result;
    }

    void process (Audio& block) { processor.processBlock (block, midi); }

    Audio render (const Audio& input, int blockSize = 512)
    {
        Audio output;
        output.makeCopyOf (input);
        forEachBlock (output, blockSize, [this] (Audio& block) { process (block); });
        return output;
    }

    std::string save()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    void load (std::string_view chunk)
    {
        // A copy of exactly this size, so that a sanitizer sees any read beyond it.
        const std::vector<char> bytes (chunk.begin(), chunk.end());
        processor.setStateInformation (bytes.data(), (int) bytes.size());
    }

    KelpmoorAudioProcessor processor;
    juce::MidiBuffer midi;
};

//==============================================================================
/** Makes audio from a function of the channel and the sample's index. */
template <typename Function>
Audio makeAudio (int numChannels, int numSamples, Function&& getSample)
{
    Audio audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, (float) getSample (channel, i));

    return audio;
}

/** Full-scale noise, different on each channel and the same on every call. */
inline Audio makeNoise (int numSamples, int numChannels = 2)
{
    juce::Random random (1);
    return makeAudio (numChannels, numSamples, [&random] (int, int) { return random.nextFloat() * 2.0f - 1.0f; });
}

inline std::vector<float> getSamples (const Audio& audio, int channel)
{
    return { audio.getReadPointer (channel), audio.getReadPointer (channel) + audio.getNumSamples() };
}

inline bool isFinite (const Audio& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (const auto sample : getSamples (audio, channel))
            if (! std::isfinite (sample))
                return false;

    return true;
}

/** Wraps a text as a state chunk, with its true length unless another is given. */
inline std::string makeChunk (const std::string& text, std::optional<uint32_t> length = {})
{
    std::string chunk = "VC2!";

    for (const auto shift : { 0, 8, 16, 24 })
        chunk += (char) (length.value_or ((uint32_t) text.size()) >> shift);

    return chunk + text + '\0';
}

} // namespace testsupport

/*
 * Defines the parameters that the host sees and takes the per-block snapshot of them that the
 * audio code works from. Both go by the ids in ParameterIDs, so an id read in readFrom must also
 * be in the layout.
 */
#include "engine/Parameters.h"

namespace lowtide
{

// The interval is the step to which values snap. The display name is the id in capitals, so "p1"
// shows as "P1".
static auto makeKnob (const juce::String& id, float start, float end, float interval, float defaultValue)
{
    const juce::NormalisableRange<float> range (start, end, interval);
    return std::make_unique<juce::AudioParameterFloat> (id, id.toUpperCase(), range, defaultValue);
}

static auto makeSwitch (const juce::String& id, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (id, id.toUpperCase(), defaultValue);
}

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using namespace ParameterIDs;

    // clang-format off
    //                   ID          start          end        step   default
    return { makeKnob   (hf,         -30.0f,        30.0f,     0.01f, 0.0f),
             makeKnob   (lowTide,    -30.0f,        30.0f,     0.01f, 0.0f),
             makeKnob   (bass,         0.0f,        10.0f,     0.01f, 0.0f),
             makeSwitch (tube,                                        false),
             makeKnob   (inputGain,    0.0f,        30.0f,     0.1f,  0.0f),
             makeKnob   (outputGain, -30.0f,         0.0f,     0.1f,  0.0f),
             makeKnob   (drive,        0.0f,         3.0f,     0.01f, 0.0f),
             makeKnob   (scale,      smallestScale, fullScale, 0.01f, smallestScale) };
    // clang-format on
}

Controls Controls::readFrom (const juce::AudioProcessorValueTreeState& state) noexcept
{
    const auto read = [&state] (const char* id) { return state.getRawParameterValue (id)->load(); };

    // Filled by position, so the order must match the members of Controls. All are floats, and the
    // compiler would accept a swapped pair without a word.
    return { read (ParameterIDs::inputGain), read (ParameterIDs::outputGain), read (ParameterIDs::hf),
             read (ParameterIDs::lowTide),   read (ParameterIDs::bass),       read (ParameterIDs::drive),
             read (ParameterIDs::tube) };
}

} // namespace lowtide

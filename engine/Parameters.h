#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace lowtide
{

/** The names under which hosts, saved projects and the editor know the parameters. */
namespace ParameterIDs
{
inline constexpr auto hf = "p1";
inline constexpr auto lowTide = "p2";
inline constexpr auto bass = "p3";
inline constexpr auto tube = "e1";
inline constexpr auto inputGain = "iG";
inline constexpr auto outputGain = "oG";
inline constexpr auto drive = "d1";
inline constexpr auto scale = "s1";
} // namespace ParameterIDs

/** The two ends of the window scale's range. */
inline constexpr float smallestScale = 0.65f, fullScale = 1.0f;

/** Creates the eight parameters, in the order in which the host lists them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

/** The plain values that shape the sound, as they stood at the start of a block. */
struct Controls
{
    /** Loads each value once. Neither locks nor allocates. */
    static Controls readFrom (const juce::AudioProcessorValueTreeState&) noexcept;

    float inputGainDb, outputGainDb, hf, lowTide, bass, driveDb, tube;
};

/** A stage rests only while its control is exactly 0; any other value, however small, runs it. */
inline bool isEngaged (float control) noexcept
{
    return ! juce::exactlyEqual (control, 0.0f);
}

} // namespace lowtide

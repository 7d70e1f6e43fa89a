#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace lowtide
{

/** Reads a chunk in the format of AudioProcessor::copyXmlToBinary(), whatever its root tag.

    The bytes come from a project file and may be anything. The result is an invalid tree if they
    are broken, or if the framework could not load and save them safely.
*/
juce::ValueTree readStateChunk (const void* data, int sizeInBytes);

/** Gives a loaded tree a number for every parameter, ready for replaceState().

    A child whose value is missing or NaN gets the parameter's default. A parameter that no child
    names gets a new child with its current value, which replaceState() would otherwise reset.
*/
void fillInMissingValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& current);

} // namespace lowtide

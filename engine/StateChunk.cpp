#include "engine/StateChunk.h"

#include "engine/XmlScreen.h"

namespace lowtide
{

/** Applies the header checks of getXmlFromBinary(), which offers no look at the text before it parses it. */
static std::string_view getChunkText (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356;
    constexpr int lengthOffset = 4, headerSize = 8;

    if (sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != magic)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset);
    const std::string_view text (bytes + headerSize, (size_t) juce::jlimit (0, sizeInBytes - headerSize, length));

    return text.substr (0, text.find ('\0'));
}

static bool hasSoundAttributes (const juce::XmlElement& element)
{
    const juce::String binaryPrefix ("base64:");
    std::set<juce::String> names;

    for (int i = 0, numAttributes = element.getNumAttributes(); i < numAttributes; ++i)
    {
        auto name = element.getAttributeName (i);
        const auto& value = element.getAttributeValue (i);

        // Without a dot the framework takes the value as text, and the prefix stays part of the name.
        if (name.startsWith (binaryPrefix) && value.containsChar ('.'))
        {
            // A binary property starts with its size, which the framework allocates unchecked.
            if (! juce::isPositiveAndNotGreaterThan (value.getIntValue(), value.length()))
                return false;

            name = name.substring (binaryPrefix.length());
        }

        // Of two properties with one name a tree updates the first and saves the second, losing every edit.
        if (name.isEmpty() || ! names.insert (name).second)
            return false;
    }

    return true;
}

static bool canBecomeTree (const juce::XmlElement& element)
{
    // The parser was given tags only, so any text is the remains of a malformed one.
    if (element.isTextElement() || ! hasSoundAttributes (element))
        return false;

    for (const auto* child : element.getChildIterator())
        if (! canBecomeTree (*child))
            return false;

    return true;
}

juce::ValueTree readStateChunk (const void* data, int sizeInBytes)
{
    if (const auto tags = screenXml (getChunkText (data, sizeInBytes)))
        if (const auto xml = juce::parseXML (*tags); xml != nullptr && canBecomeTree (*xml))
            return juce::ValueTree::fromXml (*xml);

    return {};
}

//==============================================================================
void fillInMissingValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& current)
{
    const juce::Identifier childType ("PARAM"), idProperty ("id"), valueProperty ("value");

    // Sorted by ID, the order in which the parameter state appends children of its own.
    std::set<juce::String> unnamedIDs;

    for (const auto* parameter : current.processor.getParameters())
        unnamedIDs.insert (static_cast<const juce::RangedAudioParameter*> (parameter)->paramID);

    for (auto child : tree)
    {
        if (const auto* parameter = current.getParameter (child[idProperty].toString()))
        {
            unnamedIDs.erase (parameter->paramID);

            if (! child.hasProperty (valueProperty) || std::isnan ((double) child[valueProperty]))
                child.setProperty (valueProperty, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
        }
    }

    for (const auto& id : unnamedIDs)
        tree.appendChild (
            { childType, { { idProperty, id }, { valueProperty, current.getRawParameterValue (id)->load() } } },
            nullptr);
}

} // namespace lowtide

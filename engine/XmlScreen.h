#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string_view>

namespace lowtide
{

/** Reduces an untrusted XML document to the tags of its root element, or refuses it.

    JUCE's parser trusts its input: it recurses once per level, expands entities without end, steps
    over the end of a text that stops inside a character, and loops on an instruction before text.
    A check that merely looked ahead of it would have to share all its quirks to be sure of what it
    will see. So it is shown nothing but the tags that were counted here; comments, instructions,
    the DOCTYPE and text have no place in a ValueTree anyway.

    Refused are: text that is not UTF-8, nesting beyond 256 levels, entity declarations, and
    markup that is cut short or has a stray '<' or '&'.
*/
std::optional<juce::String> screenXml (std::string_view text);

} // namespace lowtide

#include "engine/XmlScreen.h"

namespace lowtide
{
namespace
{

/** The plug-in writes 2 levels, and a 1 MB stack holds a few thousand. */
constexpr int maximumDepth = 256;

constexpr auto npos = std::string_view::npos;

bool startsWith (std::string_view text, std::string_view prefix)
{
    return text.substr (0, prefix.size()) == prefix;
}

juce::String toString (std::string_view utf8)
{
    return juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
}

bool isUtf8 (std::string_view text)
{
    // JUCE's check lets a lead byte be followed by ASCII, so that it could swallow a quote or a bracket.
    int bytesOwed = 0;

    for (const auto character : text)
    {
        const auto byte = (juce::uint8) character;

        if (((byte & 0xc0) == 0x80) != (bytesOwed > 0))
            return false;

        bytesOwed = bytesOwed > 0 ? bytesOwed - 1 : (byte >= 0xc0) + (byte >= 0xe0) + (byte >= 0xf0);
    }

    return juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size());
}

/** The parser follows an '&' to the next ';' across any markup, and even past the end of the text. */
bool areReferencesClosed (std::string_view text)
{
    for (auto position = text.find ('&'); position != npos; position = text.find ('&', position))
    {
        position = text.find_first_of (";&<>\"' ", position + 1);

        if (position == npos || text[position] != ';')
            return false;
    }

    return true;
}

//==============================================================================
// Each of these measures the piece that the text starts with, and returns npos if that piece is unsound.

size_t measureSection (std::string_view text, std::string_view opening, std::string_view closing)
{
    const auto end = text.find (closing, opening.size());
    return end == npos ? npos : end + closing.size();
}

size_t measureDoctype (std::string_view text)
{
    int numOpenBrackets = 0;

    for (size_t i = 0; i < text.size(); ++i)
    {
        numOpenBrackets += (text[i] == '<') - (text[i] == '>');

        if (numOpenBrackets == 0)
            return toString (text.substr (0, i)).containsIgnoreCase ("<!ENTITY") ? npos : i + 1;
    }

    return npos;
}

size_t measureTag (std::string_view text)
{
    char openQuote = 0;

    // XML allows no '<' inside a tag, even between quotes, so no tag can hide another.
    for (size_t i = 1; i < text.size() && text[i] != '<'; ++i)
    {
        if (text[i] == openQuote)
            openQuote = 0;
        else if (openQuote == 0 && (text[i] == '"' || text[i] == '\''))
            openQuote = text[i];
        else if (openQuote == 0 && text[i] == '>')
            return areReferencesClosed (text.substr (0, i)) ? i + 1 : npos;
    }

    return npos;
}

size_t measureText (std::string_view text, bool isInsideRoot)
{
    const auto run = text.substr (0, text.find ('<'));
    const auto isSound = isInsideRoot ? areReferencesClosed (run) : run.find_first_not_of (" \t\r\n") == npos;

    return isSound ? run.size() : npos;
}

//==============================================================================
struct Piece
{
    size_t length;
    bool isTag = false;
};

Piece findNextPiece (std::string_view text, bool isInsideRoot)
{
    if (! startsWith (text, "<"))
        return { measureText (text, isInsideRoot) };

    if (startsWith (text, "<!--"))
        return { measureSection (text, "<!--", "-->") };

    if (startsWith (text, "<?"))
        return { measureSection (text, "<?", "?>") };

    if (isInsideRoot && startsWith (text, "<![CDATA["))
        return { measureSection (text, "<![CDATA[", "]]>") };

    if (! isInsideRoot && startsWith (text, "<!DOCTYPE"))
        return { measureDoctype (text) };

    return { startsWith (text, "<!") ? npos : measureTag (text), true };
}

int getDepthChange (std::string_view tag)
{
    if (startsWith (tag, "</"))
        return -1;

    return tag[tag.size() - 2] == '/' ? 0 : 1;
}

} // namespace

//==============================================================================
std::optional<juce::String> screenXml (std::string_view text)
{
    if (! isUtf8 (text))
        return {};

    std::string tags;

    for (int depth = 0; ! text.empty() && depth <= maximumDepth;)
    {
        const auto piece = findNextPiece (text, depth > 0);

        if (piece.length == npos)
            break;

        if (piece.isTag)
        {
            const auto tag = text.substr (0, piece.length);
            tags += tag;
            depth += getDepthChange (tag);

            if (depth <= 0)
                return toString (tags);
        }

        text.remove_prefix (piece.length);
    }

    return {};
}

} // namespace lowtide

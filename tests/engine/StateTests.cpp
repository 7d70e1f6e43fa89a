/*
 * Saved state is a chunk of eight header bytes, XML text and one closing byte, and these tests
 * check what is written and what loading accepts. The tests load a chunk into a rig and compare
 * all parameters, and often the next saved chunk, with what they were. A document is either taken,
 * which moves p3 to 7, or refused as a whole, which leaves everything as it was. Because
 * comparisons are exact, expected settings are passed through a rig as well.
 */
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";

/** A child that would be noticed if its document were loaded. */
const std::string bassAtSeven = R"(<PARAM id="p3" value="7"/>)";

// The telling value comes before the content, so a reader that applied values as it went would
// already have changed p3 when it met an error.
std::string inRoot (const std::string& content)
{
    return "<x1>" + bassAtSeven + content + "</x1>";
}

std::string repeat (const std::string& text, int count)
{
    std::string result;

    while (--count >= 0)
        result += text;

    return result;
}

// The depth counts the root, so 256 writes 255 openings. Each opening must leave exactly one
// element open, however many brackets it contains, to match the end tags.
std::string nest (const std::string& opening, int depth)
{
    return inRoot (repeat (opening, depth - 1) + repeat ("</a>", depth - 1));
}

// The starting settings matter: a parameter that the chunk does not set stays visible in the
// result.
Settings loadInto (const Settings& settings, const std::string& chunk)
{
    Rig rig (settings);
    rig.load (chunk);
    return rig.getAll();
}

// Setting the value through a rig gives it the same rounding to the parameter's steps as a loaded
// one, so the results can be compared exactly.
Settings everythingOnBut (const std::string& id, float value)
{
    Rig rig (everythingOn);
    rig.set ({ { id, value } });
    return rig.getAll();
}

} // namespace

//==============================================================================
TEST (State, FreshChunkHasTheDocumentedBytes)
{
    // The entries are sorted by id and not in the host's order, which starts with p1. The last
    // value is the float nearest to 0.65, written with the digits of a double.
    const auto expected = makeChunk (
        declaration
        + R"(<x1><PARAM id="d1" value="0.0"/><PARAM id="e1" value="0.0"/>)"
          R"(<PARAM id="iG" value="0.0"/><PARAM id="oG" value="0.0"/>)"
          R"(<PARAM id="p1" value="0.0"/><PARAM id="p2" value="0.0"/>)"
          R"(<PARAM id="p3" value="0.0"/><PARAM id="s1" value="0.6499999761581421"/></x1>)");

    // The block starts with 4096 bytes in it, which would show up in the comparison if saving
    // appended to them or left some behind.
    juce::MemoryBlock usedBlock (4096, true);
    KelpmoorAudioProcessor().getStateInformation (usedBlock);

    EXPECT_EQ (std::string (usedBlock.begin(), usedBlock.end()), expected);
}

TEST (State, SavedChunkRestoresEveryParameter)
{
    Rig original (everythingOn);

    EXPECT_EQ (loadInto (defaults, original.save()), original.getAll());
    // A chunk of defaults must name its parameters too, or loading it over other settings would
    // leave those in place.
    EXPECT_EQ (loadInto (everythingOn, Rig().save()), defaults);
}

TEST (State, UnnamedParametersKeepTheirValuesAndForeignContentIsSavedAgain)
{
    Rig rig (everythingOn);
    // Elements are matched by their id, whatever their tag, and case counts: knob sets p3, while
    // IG is not iG, which keeps its 2.5. On saving, knob goes on serving as the entry for p3, and
    // the other parameters are added behind the foreign content.
    rig.load (makeChunk (R"(<other by="hand"><knob id="p3" value="7"/><note id="IG" value="9"/></other>)"));
    EXPECT_EQ (rig.getAll(), everythingOnBut ("p3", 7.0f));

    EXPECT_EQ (rig.save(), makeChunk (declaration
                                      + R"(<other by="hand"><knob id="p3" value="7"/><note id="IG" value="9"/>)"
                                        R"(<PARAM id="d1" value="1.5"/><PARAM id="e1" value="1.0"/>)"
                                        R"(<PARAM id="iG" value="2.5"/><PARAM id="oG" value="-9.0"/>)"
                                        R"(<PARAM id="p1" value="4.5"/><PARAM id="p2" value="6.5"/>)"
                                        R"(<PARAM id="s1" value="1.0"/></other>)"));
}

TEST (State, OddValuesAreClampedOrTakeTheDefault)
{
    // A missing value or any spelling of NaN gives the default, which is 0.65 for s1. Infinite or
    // too large numbers stop at the end of the range, so 11 becomes 10 for p3. Others snap to the
    // step: 5.04 becomes 5.0 with steps of 0.1.
    const std::tuple<std::string, std::string, float> cases[] { { "p1", "", 0.0f },
                                                                { "p1", R"(value="nan")", 0.0f },
                                                                { "e1", R"(value="-NaN")", 0.0f },
                                                                { "s1", R"(value=" nan")", 0.65f },
                                                                { "p1", R"(base64:value="x")", 0.0f },
                                                                { "p2", R"(value="inf")", 30.0f },
                                                                { "p2", R"(value="-1e999")", -30.0f },
                                                                { "p3", R"(value="11")", 10.0f },
                                                                { "iG", R"(value="5.04")", 5.0f } };

    for (const auto& [id, attribute, expected] : cases)
    {
        SCOPED_TRACE (id + " " + attribute);

        Rig rig (everythingOn);
        rig.load (makeChunk ("<x1><PARAM id='" + id + "' " + attribute + "/></x1>"));

        EXPECT_EQ (rig.get (id), expected);
        EXPECT_EQ (loadInto (defaults, rig.save()), everythingOnBut (id, expected));
        // The header is skipped because it is not text. A NaN must not live on in the saved
        // document, even where the parameter itself has recovered.
        EXPECT_FALSE (juce::String (rig.save().substr (8)).containsIgnoreCase ("nan"));
    }
}

TEST (State, OrdinaryDocumentsLoadAndSurviveAnotherSave)
{
    // These documents must all be accepted, so p3 becomes 7. They mark the near side of the limits
    // tested below: 256 levels still load, and 6000 siblings show that depth counts and not the
    // number of elements. A wrong length or stray bytes behind the text do no harm as long as the
    // document is complete.
    const std::pair<const char*, std::string> cases[] {
        { "length beyond the bytes", makeChunk (inRoot (""), 0x7fffffff) },
        { "bytes beyond the length", makeChunk (inRoot ("")) + "\xf8<<<" },
        { "bytes beyond a zero", makeChunk (inRoot ("") + '\0' + "\xf8<<<") },
        { "indented, with a prolog",
          makeChunk ("<?xml version='1.0'?>\r\n<!-- a & b -->\n<!DOCTYPE x1>\n" + inRoot ("\n\t<a />\n") + "\n") },
        { "DOCTYPE without entities", makeChunk ("<!DOCTYPE x1 [<!ELEMENT x1 ANY>]>" + inRoot ("")) },
        { "markup in comments and CDATA",
          makeChunk (inRoot ("<!-- <!ENTITY " + repeat ("<a>", 300) + "--><![CDATA[" + repeat ("<a>&", 300) + "]]>")) },
        { "text and references", makeChunk (inRoot ("Tom &amp; \"Jerry<a b='\"&lt;&#233;&#x1F30A;/>' c=\"it's\"/>")) },
        { "UTF-8", makeChunk (inRoot ("<a b='\xc3\xa9 \xe2\x99\xaa \xf0\x9f\x8c\x8a'/>")) },
        { "instruction before text", makeChunk (inRoot ("<?loop?>text")) },
        { "binary property", makeChunk (inRoot ("<a base64:b='3.AHv.'/>")) },
        { "many siblings", makeChunk (inRoot (repeat ("<a/><a></a>", 3000))) },
        { "deepest nesting", makeChunk (nest ("<a>", 256)) },
    };

    for (const auto& [name, chunk] : cases)
    {
        Rig rig (everythingOn);
        rig.load (chunk);

        EXPECT_EQ (rig.getAll(), everythingOnBut ("p3", 7.0f)) << name;
        EXPECT_EQ (loadInto (defaults, rig.save()), rig.getAll()) << name;
    }
}

TEST (State, BrokenChunkLeavesParametersAlone)
{
    const auto sound = inRoot ("");
    // So many levels could exhaust the stack of a parser that calls itself for each one, so they
    // have to be refused before such a parser sees them.
    constexpr auto tooDeep = 100000;

    // The disguised cases put brackets, quotes or end tags where they do not count as markup, so
    // that a simple tally of tags would find little depth. In the one with comments, for instance,
    // the only end tag beside each opening is inside the comment.
    const std::pair<const char*, std::string> cases[] {
        { "no bytes", "" },
        { "header only", makeChunk (sound).substr (0, 8) },
        { "wrong magic", "VC3!" + makeChunk (sound).substr (4) },
        { "length of zero", makeChunk (sound, 0) },
        { "negative length", makeChunk (sound, 0x80000000 + sound.size()) },
        { "text starts with a zero", makeChunk ('\0' + sound) },
        { "not XML", makeChunk ("p3=7") },
        { "text before the root", makeChunk ("hello" + sound) },
        { "stray ampersand in text", makeChunk (inRoot ("Tom & Jerry")) },
        { "attribute without a value", makeChunk (inRoot ("<a b/>")) },
        { "attribute without quotes", makeChunk (inRoot ("<a b=c></a>")) },

        { "one level too deep", makeChunk (nest ("<a>", 257)) },
        { "deep", makeChunk (nest ("<a>", tooDeep)) },
        { "deep, disguised by quotes", makeChunk (nest ("<a b=\"/>\" c='\"/>'>", tooDeep)) },
        { "deep, with end tags in quotes", makeChunk (nest ("<a b='</a>'>", tooDeep)) },
        { "deep, disguised by comments", makeChunk (nest ("<a><!--></a>-->", tooDeep)) },
        { "deep, disguised by CDATA", makeChunk (nest ("<a><![CDATA[></a>]]>", tooDeep)) },
        { "deep, disguised by instructions", makeChunk (nest ("<a><?></a>?>", tooDeep)) },
        { "deep, after a stray quote", makeChunk (inRoot ("<a '" + repeat ("<a>", tooDeep) + "'/>")) },
        { "deep, with quotes eaten by references", makeChunk (inRoot (repeat ("<a b='&#x' c='>'/>", tooDeep))) },
        { "deep, with quotes eaten by lead bytes", makeChunk (inRoot (repeat ("<a b='\xc3' c='>'/>", tooDeep))) },
        { "deep, inside an entity's name", makeChunk (inRoot ("&" + repeat ("<a>", tooDeep) + ";")) },
        { "deep, in overlong brackets", makeChunk (inRoot ("<a b=" + repeat ("\xc0\xbcz\xc0\xbe", tooDeep) + "/>")) },

        { "recursive entity", makeChunk (R"(<!DOCTYPE x1 [<!ENTITY e "a&e;">]><x1 a="&e;"/>)") },
        { "multiplying entity", makeChunk (R"(<!DOCTYPE x1 [<!ENTITY e "&e;&e;&e;">]><x1 a="&e;"/>)") },
        { "entity in lower case", makeChunk (R"(<!DOCTYPE x1 [<!entity e "a">]>)" + sound) },

        { "ends after a bad lead byte", makeChunk ("<x1>\xf8") },
        { "ends inside a character", makeChunk ("<x1 a='\xe2\x99") },
        { "ends inside a reference", makeChunk ("<x1 a='&#x") },

        { "binary property of negative size", makeChunk (inRoot ("<a base64:b='-1.A'/>")) },
        { "binary property of 2 GB", makeChunk (inRoot ("<a base64:b='2000000000.A'/>")) },
        { "binary property without a name", makeChunk (inRoot ("<a base64:='1.A.'/>")) },
        { "two values", makeChunk (inRoot ("<PARAM id='p1' value='1' value='nan'/>")) },
    };

    // One rig takes all the cases in turn, so even a small change left by one of them would be
    // found.
    Rig rig (everythingOn);
    const auto chunkBefore = rig.save();

    for (const auto& [name, chunk] : cases)
    {
        rig.load (chunk);
        ASSERT_TRUE (rig.save() == chunkBefore) << name;
        ASSERT_EQ (rig.getAll(), Rig (everythingOn).getAll()) << name;
    }
}

TEST (State, ChunkCutShortAnywhereIsIgnored)
{
    const auto whole = Rig (everythingOn).save();

    Rig rig;
    const auto chunkBefore = rig.save();

    // Of the whole chunk, eight bytes are header and one follows the text, so the longest cut
    // lacks just the text's last character. The first load has too few bytes for its header, the
    // second has all bytes but a header that claims fewer. The rig starts from the defaults, where
    // settings that slipped in would show.
    for (size_t length = 1; length < whole.size() - 9; ++length)
    {
        rig.load (whole.substr (0, 8 + length));
        rig.load (makeChunk (whole.substr (8), length));
        ASSERT_EQ (rig.save(), chunkBefore) << "cut to " << length << " characters";
    }
}

/*
 * Checks the embedded pictures and the way in which a knob is painted from them. The picture tests
 * read raw PNG headers and single decoded pixels. The knob tests paint a slider off screen at a
 * given size and position, then measure the result by centres of gravity, so they need no
 * reference images.
 */
#include "editor/KnobLook.h"

#include <Artwork.h>
#include <gtest/gtest.h>

namespace
{

std::string_view getBytes (const char* resourceName)
{
    // Set by the lookup below, which reports the resource's length through it. The view that is
    // returned points into the embedded data and copies nothing.
    int size = 0;
    const auto* data = Artwork::getNamedResource (resourceName, size);
    return { data, (size_t) size };
}

juce::Image decode (const char* resourceName)
{
    const auto bytes = getBytes (resourceName);
    return juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
}

/** The centre of gravity of an image whose pixels weigh what the function says. */
template <typename Weigh>
juce::Point<double> findCentre (const juce::Image& image, Weigh&& weigh)
{
    juce::Point<double> sum;
    auto total = 0.0;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto weight = (double) weigh (image.getPixelAt (x, y));
            // A pixel counts at its middle, hence the halves: two equal pixels side by side give
            // (0.5 + 1.5) / 2 = 1, which is half the image's width.
            sum += juce::Point (x + 0.5, y + 0.5) * weight;
            total += weight;
        }
    }

    // If nothing in the image has weight, this is 0 / 0, and the resulting NaN fails any
    // EXPECT_NEAR.
    return sum / total;
}

juce::Image paintKnob (const juce::Image& picture, int width, int height, double position)
{
    // Declared before the knob so that it is destroyed after it, because the slider keeps a
    // pointer to its look.
    X look;
    look.knobImage = picture;

    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setLookAndFeel (&look);
    knob.setRange (0.0, 1.0);
    knob.setValue (position);
    knob.setSize (width, height);

    return knob.createComponentSnapshot (knob.getLocalBounds());
}

} // namespace

//==============================================================================
TEST (Artwork, PicturesHaveTheirSizesAndAreSixteenBitRgba)
{
    const std::tuple<const char*, uint32_t, uint32_t> pictures[] {
        { "background_png", 748, 716 },     { "tubeon_png", 159, 154 },    { "tubeoff_png", 159, 154 },
        { "knobhf_png", 98, 97 },           { "knoblowtide_png", 98, 98 }, { "knobbass_png", 97, 98 },
        { "knobsaturation_png", 159, 159 }, { "knobinput_png", 86, 86 },   { "knoboutput_png", 86, 86 },
    };

    for (const auto& [name, width, height] : pictures)
    {
        SCOPED_TRACE (name);
        // A PNG starts with 8 bytes of signature and 4 of chunk length. The 17 bytes from offset
        // 12 are the first chunk's type (4) and its data (13).
        const auto header = getBytes (name).substr (12, 17);

        EXPECT_EQ (header.substr (0, 4), "IHDR");
        EXPECT_EQ (juce::ByteOrder::bigEndianInt (&header[4]), width);
        EXPECT_EQ (juce::ByteOrder::bigEndianInt (&header[8]), height);
        // The explicit length keeps the zero bytes, at which a plain C string would end.
        EXPECT_EQ (header.substr (12), std::string_view ("\x10\x06\0\0\0", 5)) << "16 bits, RGBA, not interlaced";
        EXPECT_TRUE (decode (name).isValid());
    }
}

TEST (Artwork, PanelIsSeeThroughAtItsSlotsAndEdges)
{
    const auto panel = decode ("background_png");
    const auto getAlpha = [&panel] (int x, int y) { return (int) panel.getPixelAt (x, y).getAlpha(); };

    for (const auto left : { 49, 650 })
    {
        for (const auto top : { 55, 641 })
        {
            // Alpha is never negative, so the sum is 0 only if both pixels are fully transparent.
            // For the first slot these are (51, 67) and (92, 67), and the solid pixel above it is
            // (72, 53).
            EXPECT_EQ (getAlpha (left + 2, top + 12) + getAlpha (left + 43, top + 12), 0);
            EXPECT_EQ (getAlpha (left + 23, top - 2), 255);
        }
    }

    EXPECT_GT (getAlpha (0, 300), 0);
    EXPECT_LT (getAlpha (0, 300), 255);
}

TEST (KnobLook, PointerSweepsFromLowerLeftToLowerRightWithoutWobble)
{
    // The last case is squashed, as in the 65% window.
    const std::tuple<const char*, int, int> cases[] {
        { "knobhf_png", 98, 97 },    { "knoblowtide_png", 98, 98 }, { "knobbass_png", 97, 98 },
        { "knobinput_png", 86, 86 }, { "knoboutput_png", 86, 86 },  { "knobsaturation_png", 159, 159 },
        { "knobhf_png", 63, 56 },
    };

    for (const auto& [name, width, height] : cases)
    {
        // Angles run clockwise from straight up, over 288 degrees in all: position 0.25 is at -144
        // + 0.25 * 288 = -72.
        for (const auto& [position, degrees] : { std::pair (0.0, -144), { 0.25, -72 }, { 0.5, 0 }, { 1.0, 144 } })
        {
            SCOPED_TRACE (testing::Message() << name << ", " << width << " wide, at " << position);

            const auto image = paintKnob (decode (name), width, height, position);
            const auto hub = findCentre (image, [] (juce::Colour c) { return c.getAlpha(); });
            // The condition becomes a weight of 1 or 0, so this is the plain centre of the bright,
            // opaque pixels.
            const auto mark = findCentre (image, [] (juce::Colour c) { return c.isOpaque() && c.getGreen() > 200; });

            EXPECT_NEAR (hub.x, width / 2.0, 0.5);
            EXPECT_NEAR (hub.y, height / 2.0, 0.5);
            // Dividing by width and height undoes the squashing, which would otherwise bend the
            // angle. The vertical difference is reversed because y grows downwards, and x comes
            // first so that 0 degrees is up.
            EXPECT_NEAR (juce::radiansToDegrees (std::atan2 ((mark.x - hub.x) / width, (hub.y - mark.y) / height)),
                         degrees, 2.0);
            EXPECT_TRUE (image.getPixelAt (4, 4).isTransparent());
        }
    }
}

TEST (KnobLook, MissingPictureDrawsNothing)
{
    // The middle of the knob stays clear, so no default drawing steps in for the picture.
    EXPECT_TRUE (paintKnob ({}, 50, 50, 0.5).getPixelAt (25, 25).isTransparent());
}

#pragma once

#include "engine/Parameters.h"

/** Where everything lies on the panel. */
namespace lowtide::Layout
{

/** A place on the artwork, in its pixels. */
struct Area
{
    /** Each number is scaled on its own, in single precision, and then truncated. */
    juce::Rectangle<int> at (float scale) const
    {
        const auto scaled = [scale] (int number) { return (int) ((float) number * scale); };
        return { scaled (x), scaled (y), scaled (width), scaled (height) };
    }

    int x, y, width, height;
};

// clang-format off
//                                       x    y  width height
inline constexpr Area window         {   0,   0,  748,  716 };
inline constexpr Area lowTideKnob    { 179, 166,   98,  118 };
inline constexpr Area bassKnob       { 326, 168,   97,  118 };
inline constexpr Area hfKnob         { 464, 167,   98,  117 };
inline constexpr Area tubeButton     { 294, 321,  159,  154 };
inline constexpr Area saturationKnob { 291, 516,  159,  179 };
inline constexpr Area inputKnob      { 184, 555,   86,  106 };
inline constexpr Area outputKnob     { 471, 555,   86,  106 };
inline constexpr Area aboutButton    { 624,  10,  100,   30 };
inline constexpr Area scaleButton    {  30,  10,   80,   30 };
// clang-format on

/** A knob's value box has this size at every scale. */
inline constexpr int valueBoxWidth = 50, valueBoxHeight = 20;

/** Scales the input or output knob, which grows taller as the window shrinks: it is too small to
    give up any of its height to the value box.
*/
inline juce::Rectangle<int> placeSmallKnob (Area knob, float scale)
{
    constexpr auto heightAtSmallestScale = 120.0f;

    knob.height = juce::roundToInt (
        juce::jmap (scale, smallestScale, fullScale, heightAtSmallestScale, (float) knob.height));
    return knob.at (scale);
}

} // namespace lowtide::Layout

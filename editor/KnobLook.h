#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of a knob: its picture, turned by the knob's value and stretched over the rotary area. */
class X final : public juce::LookAndFeel_V4
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    /** The value box has no margins, because "-30.00 dB" needs all of its width. */
    juce::BorderSize<int> getLabelBorderSize (juce::Label&) override { return {}; }

    /** The knob with its pointer at 12 o'clock. While this is null, no knob is drawn. */
    juce::Image knobImage;
};

#include "editor/KnobLook.h"

void X::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    if (knobImage.isNull())
        return;

    const auto angle = (rotaryEndAngle - rotaryStartAngle) * sliderPos + rotaryStartAngle;
    const auto picture = knobImage.getBounds().toFloat();

    // Turned before it is stretched, so that a squashed knob keeps its outline at every angle.
    const auto transform = juce::AffineTransform::rotation (angle, picture.getCentreX(), picture.getCentreY())
                               .scaled ((float) width / picture.getWidth(), (float) height / picture.getHeight())
                               .translated ((float) x, (float) y);

    g.drawImageTransformed (knobImage, transform, false);
}

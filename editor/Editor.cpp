/*
 * Builds the plug-in's window and ties its controls to the processor's parameters. The constructor
 * reads the saved scale, sizes the window, loads the pictures and attaches each knob; from then on
 * the attachments carry values both ways. Positions come from Layout multiplied by uiScale, which
 * resized applies again whenever the size changes. The tube button and the scale menu have no such
 * attachment to write for them: toggleTube and applyScale set their parameters through
 * getParameter.
 */
#include "editor/Editor.h"

#include "editor/Layout.h"

#include <Artwork.h>

using namespace lowtide;

// Defined on this side, so that the engine includes nothing of the editor.
juce::AudioProcessorEditor* KelpmoorAudioProcessor::createEditor()
{
    return new KelpmoorAudioProcessorEditor (*this);
}

//==============================================================================
/** JUCE reads a typed "nan" as a number, which would reach the parameter and from there the audio. */
static void ignoreTypedNaN (juce::Slider& knob)
{
    // The previous parser moves into the capture before the new function replaces it, so ordinary
    // text still goes through it. Typing "nan" at 3.0 gives back 3.0, and the knob stays put.
    // Holding the knob by reference is sound because the knob itself owns the function.
    knob.valueFromTextFunction = [&knob, parse = knob.valueFromTextFunction] (const juce::String& text)
    {
        const auto isNaN = std::isnan (text.getFloatValue());
        return isNaN ? knob.getValue() : parse (text);
    };
}

// tubeAttachment is the last member, so it is destroyed first and can't call back into a button or
// pictures that are already gone. Its initialiser calls getParameter, which needs processorRef to
// be set by then.
KelpmoorAudioProcessorEditor::KelpmoorAudioProcessorEditor (KelpmoorAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner),
      tubeAttachment (getParameter (ParameterIDs::tube), [this] (float) { updateTubeButtonImages(); })
{
    uiScale = getPlainValue (ParameterIDs::scale);
    setResizable (false, false);
    // Needs uiScale from above. The change of size calls resized, which places the knobs and
    // buttons before they are added below; they keep those bounds.
    setSizeFromScale();
    loadArtwork();

    tubeButton.onClick = [this] { toggleTube(); };
    addAndMakeVisible (tubeButton);

    // Every id passed to setupKnob needs an entry here, since at() throws for one that is missing.
    const std::map<juce::String, X*> looks {
        { ParameterIDs::hf, &hfLook },           { ParameterIDs::lowTide, &lowTideLook },
        { ParameterIDs::bass, &bassLook },       { ParameterIDs::drive, &saturationLook },
        { ParameterIDs::inputGain, &inputLook }, { ParameterIDs::outputGain, &outputLook },
    };

    const auto setupKnob = [this, &looks] (juce::Slider& knob, const juce::String& id, auto& attachment)
    {
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, Layout::valueBoxWidth, Layout::valueBoxHeight);
        knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
        addAndMakeVisible (knob);
        knob.setLookAndFeel (looks.at (id));

        attachment = std::make_unique<SliderAttachment> (processorRef.valueTreeState, id, knob);
        // Has to follow the attachment, which installs a text parser of its own and would
        // overwrite this one.
        ignoreTypedNaN (knob);

        if (id == ParameterIDs::hf || id == ParameterIDs::lowTide)
            knob.setTextValueSuffix (" dB");
    };

    setupKnob (hfKnob, ParameterIDs::hf, hfAttachment);
    setupKnob (lowTideKnob, ParameterIDs::lowTide, lowTideAttachment);
    setupKnob (inputKnob, ParameterIDs::inputGain, inputAttachment);
    setupKnob (outputKnob, ParameterIDs::outputGain, outputAttachment);
    setupKnob (bassKnob, ParameterIDs::bass, bassAttachment);
    setupKnob (saturationKnob, ParameterIDs::drive, saturationAttachment);

    aboutButton.setButtonText ("About");
    aboutButton.onClick = [this] { q(); };
    addAndMakeVisible (aboutButton);

    scaleButton.setButtonText ("Scale");
    scaleButton.onClick = [this] { showScaleMenu(); };
    addAndMakeVisible (scaleButton);

    // The attachment reports only changes, so the first picture is set by hand, once the artwork
    // is loaded.
    updateTubeButtonImages();
}

KelpmoorAudioProcessorEditor::~KelpmoorAudioProcessorEditor()
{
    // The looks are destroyed before the knobs, and must be out of use by then.
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void KelpmoorAudioProcessorEditor::loadArtwork()
{
    using namespace Artwork;
    const auto load = juce::ImageCache::getFromMemory;

    backgroundImage = load (background_png, background_pngSize);
    tubeOnImage = load (tubeon_png, tubeon_pngSize);
    tubeOffImage = load (tubeoff_png, tubeoff_pngSize);

    // Image is a counted handle, so the look and the member share the same pixels. A picture that
    // fails to decode is null, and its knob is then not drawn.
    hfLook.knobImage = hfKnobImage = load (knobhf_png, knobhf_pngSize);
    lowTideLook.knobImage = lowTideKnobImage = load (knoblowtide_png, knoblowtide_pngSize);
    bassLook.knobImage = bassKnobImage = load (knobbass_png, knobbass_pngSize);
    saturationLook.knobImage = saturationKnobImage = load (knobsaturation_png, knobsaturation_pngSize);
    inputLook.knobImage = inputKnobImage = load (knobinput_png, knobinput_pngSize);
    outputLook.knobImage = outputKnobImage = load (knoboutput_png, knoboutput_pngSize);
}

//==============================================================================
void KelpmoorAudioProcessorEditor::paint (juce::Graphics& g)
{
    if (backgroundImage.isValid())
        g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

// If setSizeFromScale does change the size, JUCE calls resized again from inside it; that inner
// call finds the size right and goes no deeper. At 65% the window is 486 by 465 pixels, from 748 *
// 0.65 = 486.2 and 716 * 0.65 = 465.4.
void KelpmoorAudioProcessorEditor::resized()
{
    // The scale alone decides the size, so one that came from elsewhere is undone.
    setSizeFromScale();

    lowTideKnob.setBounds (Layout::lowTideKnob.at (uiScale));
    bassKnob.setBounds (Layout::bassKnob.at (uiScale));
    hfKnob.setBounds (Layout::hfKnob.at (uiScale));
    tubeButton.setBounds (Layout::tubeButton.at (uiScale));
    saturationKnob.setBounds (Layout::saturationKnob.at (uiScale));
    // At 65% the height is 120 * 0.65 = 78 pixels, where plain scaling of 106 would leave 68.
    inputKnob.setBounds (Layout::placeSmallKnob (Layout::inputKnob, uiScale));
    outputKnob.setBounds (Layout::placeSmallKnob (Layout::outputKnob, uiScale));
    aboutButton.setBounds (Layout::aboutButton.at (uiScale));
    scaleButton.setBounds (Layout::scaleButton.at (uiScale));
}

void KelpmoorAudioProcessorEditor::setSizeFromScale()
{
    const auto window = Layout::window.at (uiScale);
    setSize (window.getWidth(), window.getHeight());
}

//==============================================================================
void KelpmoorAudioProcessorEditor::toggleTube()
{
    const auto wasOn = isEngaged (getPlainValue (ParameterIDs::tube));
    getParameter (ParameterIDs::tube).setValueNotifyingHost (wasOn ? 0.0f : 1.0f);
    updateTubeButtonImages();
}

void KelpmoorAudioProcessorEditor::updateTubeButtonImages()
{
    // Asks the parameter itself, because the attachment hears of a change before the parameter state does.
    const auto& tube = getParameter (ParameterIDs::tube);
    // Converting first snaps the value to the switch's two positions, so 0.5 lies clear of both.
    const auto& image = tube.convertFrom0to1 (tube.getValue()) > 0.5f ? tubeOnImage : tubeOffImage;

    constexpr auto resizeButton = false, rescaleImage = true, keepProportions = true;
    constexpr auto opacity = 1.0f;
    const auto noTint = juce::Colours::transparentBlack;

    // The same picture at rest, under the mouse and pressed.
    tubeButton.setImages (resizeButton, rescaleImage, keepProportions, image, opacity, noTint, image, opacity, noTint,
                          image, opacity, noTint);
}

//==============================================================================
void KelpmoorAudioProcessorEditor::showScaleMenu()
{
    // An action runs later, by which time the host may have closed the window.
    const auto scaleTo = [editor = SafePointer<KelpmoorAudioProcessorEditor> (this)] (float scale)
    {
        return [editor, scale]
        {
            if (editor != nullptr)
                editor->applyScale (scale);
        };
    };

    juce::PopupMenu menu;
    // Both entries are ends of the scale parameter's range, so applyScale converts them to exactly
    // 1 and 0.
    menu.addItem ("100%", scaleTo (fullScale));
    menu.addItem ("65%", scaleTo (smallestScale));
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (scaleButton));
}

void KelpmoorAudioProcessorEditor::applyScale (float newScale)
{
    uiScale = newScale;

    auto& parameter = getParameter (ParameterIDs::scale);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (newScale));

    setSizeFromScale();
    // Called outright, because setSize calls it only when the size really changes.
    resized();
    repaint();
}

//==============================================================================
juce::RangedAudioParameter& KelpmoorAudioProcessorEditor::getParameter (juce::StringRef id) const
{
    // The id must be one from ParameterIDs: an unknown one yields a null pointer, which is
    // dereferenced here. The same holds for getPlainValue.
    return *processorRef.valueTreeState.getParameter (id);
}

float KelpmoorAudioProcessorEditor::getPlainValue (juce::StringRef id) const
{
    // Gives the value in the parameter's own units, not the 0 to 1 that hosts use: an input gain
    // of 15 dB reads 15 here, but 0.5 from getParameter().getValue().
    return *processorRef.valueTreeState.getRawParameterValue (id);
}

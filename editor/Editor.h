#pragma once

#include "editor/KnobLook.h"
#include "engine/Parameters.h"
#include "engine/Processor.h"

/** The plug-in's window: a rack panel with six knobs, the tube switch, and the Scale and About buttons.

    It touches nothing of the processor but its parameter state.
*/
class KelpmoorAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit KelpmoorAudioProcessorEditor (KelpmoorAudioProcessor&);
    ~KelpmoorAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void loadArtwork();
    void toggleTube();
    void updateTubeButtonImages();
    void showScaleMenu();
    void applyScale (float newScale);
    void setSizeFromScale();

    /** Opens the About dialog. */
    void q();

    juce::RangedAudioParameter& getParameter (juce::StringRef id) const;
    float getPlainValue (juce::StringRef id) const;

    //==============================================================================
    KelpmoorAudioProcessor& processorRef;
    juce::TextButton aboutButton, scaleButton;

    /** The scale parameter as it was on opening, or as the menu set it. Automation doesn't resize an open window. */
    float uiScale = lowtide::smallestScale;

    juce::Slider hfKnob, lowTideKnob, inputKnob, outputKnob, bassKnob, saturationKnob;
    juce::Image tubeOnImage, tubeOffImage;
    juce::ImageButton tubeButton;
    juce::Image backgroundImage;

    std::unique_ptr<SliderAttachment> hfAttachment, lowTideAttachment, inputAttachment, outputAttachment,
        bassAttachment, saturationAttachment;

    juce::Image hfKnobImage, lowTideKnobImage, bassKnobImage, saturationKnobImage, inputKnobImage, outputKnobImage;
    X hfLook, lowTideLook, bassLook, saturationLook, inputLook, outputLook;

    /** Keeps the tube's picture true when the host throws the switch. */
    juce::ParameterAttachment tubeAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KelpmoorAudioProcessorEditor)
};

#include "editor/Editor.h"

#include <Credits.h>

static constexpr int panelWidth = 400, panelHeight = 220;

static juce::Font getAboutFont (juce::Font::FontStyleFlags style)
{
    return juce::FontOptions ("Arial", 20.0f, style).withMetricsKind (juce::TypefaceMetricsKind::legacy);
}

namespace
{

/** Deletes a dialog that is still open when JUCE shuts down, and deletes itself if the dialog goes first.

    JUCE deletes the newest of these objects first. Left to the modal manager, the dialog would
    outlive singletons that its window needs, such as the VBlankDispatcher on Windows.
*/
class DialogCloser final : private juce::DeletedAtShutdown, private juce::ComponentListener
{
public:
    explicit DialogCloser (juce::Component* dialogToClose) : dialog (dialogToClose)
    {
        dialog->addComponentListener (this);
    }

    ~DialogCloser() override
    {
        if (dialog != nullptr)
            dialog->removeComponentListener (this);

        dialog.deleteAndZero();
    }

private:
    void componentBeingDeleted (juce::Component&) override
    {
        std::exchange (dialog, nullptr)->removeComponentListener (this);
        delete this;
    }

    juce::Component::SafePointer<juce::Component> dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogCloser)
};

} // namespace

void KelpmoorAudioProcessorEditor::q()
{
    /** The About dialog's panel. It refers to nothing, so the dialog may outlive the editor. */
    class C final : public juce::Component
    {
    public:
        C() { setSize (panelWidth, panelHeight); }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (0xff1e1e1e));

            g.setFont (getAboutFont (juce::Font::bold));
            g.setColour (juce::Colours::white);
            g.drawFittedText (lowtide::Credits::title, getLocalBounds().removeFromTop (40),
                              juce::Justification::centred, 1);

            g.setFont (getAboutFont (juce::Font::plain));
            g.setColour (juce::Colours::lightgrey);
            g.drawFittedText (juce::String::fromUTF8 (lowtide::Credits::text), getLocalBounds().reduced (40, 60),
                              juce::Justification::centred, 3);
        }
    };

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "About";
    options.dialogBackgroundColour = juce::Colours::black;
    options.content.setOwned (new C());
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    auto* dialog = options.launchAsync();

    // JUCE sizes the dialog for a title bar of its own, and gives that room to the panel when it takes the native one.
    dialog->setContentComponentSize (panelWidth, panelHeight);

    new DialogCloser (dialog);
}

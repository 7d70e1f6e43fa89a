/*
 * Drives the plug-in's editor without a host: the tests set parameters through a rig, act on the
 * editor's children much as a user would, and check parameters, layout and painted pixels. The
 * fixture owns both the rig and the open editor, and can close and rebuild the editor in mid-test.
 * Clicks and typed texts take effect at once, while menu choices, closing windows and changes from
 * another thread wait until a test dispatches messages. The last tests follow the About dialog,
 * which outlives the editor.
 */
#include "editor/KnobLook.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>
#include <thread>

using namespace testsupport;
using Bounds = juce::Rectangle<int>;

namespace
{

/** The editor's children, from the bottom to the top. */
enum Child
{
    // These values are passed to getChildComponent() as indices, so their order has to match the
    // editor's own stacking order. The layout lists below follow it too.
    tube,
    hf,
    lowTide,
    input,
    output,
    bass,
    saturation,
    about,
    scale
};

juce::Component* getModalComponent()
{
    return juce::Component::getCurrentlyModalComponent();
}

bool isDesktopEmpty()
{
    // The fixture doesn't put the editor itself on the desktop, so what is counted here are menus
    // and dialogs.
    return juce::Desktop::getInstance().getNumComponents() == 0;
}

struct Editor : testing::Test
{
    Editor() { reopen(); }
    ~Editor() override { close(); }

    // May be called repeatedly: tests close the editor themselves, and the destructor then finds
    // nothing to do.
    void close()
    {
        // The processor must forget the editor before it is deleted. Otherwise
        // createEditorIfNeeded() would hand out the old pointer again.
        if (editor != nullptr)
            rig.processor.editorBeingDeleted (editor.get());

        editor.reset();
    }

    void reopen (const Settings& settings = {})
    {
        close();
        // Set while no editor exists, so the new one has to read the values as it opens. Empty
        // settings leave the parameters as they were.
        rig.set (settings);
        editor.reset (rig.processor.createEditorIfNeeded());
    }

    template <typename Type>
    Type& get (int child)
    {
        // A cast to a reference throws if the child is of another type, so a wrong index ends the
        // test instead of going unnoticed.
        return dynamic_cast<Type&> (*editor->getChildComponent (child));
    }

    juce::Label& getValueBox (Child knob)
    {
        // A slider's first child is the label that shows its value.
        return dynamic_cast<juce::Label&> (*get<juce::Slider> (knob).getChildComponent (0));
    }

    std::vector<juce::String> getLayout()
    {
        // The editor's own size comes first, so child n is at index n + 1.
        std::vector<juce::String> layout { editor->getLocalBounds().toString() };

        for (const auto* child : editor->getChildren())
            layout.push_back (child->getBounds().toString());

        return layout;
    }

    // Calls the handler directly, without a mouse event, so whatever has changed afterwards was
    // done by the handler.
    void click (Child button) { get<juce::Button> (button).onClick(); }

    // The synchronous notification makes the slider parse the text before this returns, as if the
    // user had just entered it.
    void type (Child knob, const juce::String& text) { getValueBox (knob).setText (text, juce::sendNotificationSync); }

    /** Opens the Scale menu and picks an item, counting from 1. Its action has yet to be dispatched. */
    void pickScaleItem (int itemNumber)
    {
        click (scale);

        // Presses the down key itemNumber times. The menu opens with nothing highlighted, so the
        // first press lands on item 1.
        while (--itemNumber >= 0)
            getModalComponent()->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

        getModalComponent()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    }

    bool isTubeLit()
    {
        // All three states must share one image, or the tube would seem to change when the mouse
        // passes over it.
        auto& button = get<juce::ImageButton> (tube);
        EXPECT_EQ (button.getOverImage(), button.getNormalImage());
        EXPECT_EQ (button.getDownImage(), button.getNormalImage());

        const auto glow = button.createComponentSnapshot (button.getLocalBounds())
                              .getPixelAt (button.getWidth() / 2 + 4, button.getHeight() / 2);
        // Judged by one pixel, 4 to the right of the middle: a lit tube is clearly redder than it
        // is green.
        return glow.getRed() > glow.getGreen() + 50;
    }

    // Declared before the editor, which refers to the rig's processor, and therefore destroyed
    // after it.
    Rig rig;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// Each entry is x, y, width and height. A knob's height includes 20 pixels of value box: hf is 97
// + 20 = 117 high.
const std::vector<juce::String> layoutAt100 { "0 0 748 716",    "294 321 159 154", "464 167 98 117", "179 166 98 118",
                                              "184 555 86 106", "471 555 86 106",  "326 168 97 118", "291 516 159 179",
                                              "624 10 100 30",  "30 10 80 30" };

// Fractions are dropped: the tube's x is 294 * 0.65 = 191.1, so 191. The value box keeps its 20
// pixels, which leaves hf a face of 63 by 56. Input and output are 78 high instead of 106 * 0.65 =
// 68, since their faces would otherwise shrink to 48.
const std::vector<juce::String> layoutAt65 { "0 0 486 465",   "191 208 103 100", "301 108 63 76", "116 107 63 76",
                                             "119 360 55 78", "306 360 55 78",   "211 109 63 76", "189 335 103 116",
                                             "405 6 65 19",   "19 6 52 19" };

} // namespace

//==============================================================================
TEST_F (Editor, OpensAtTheStoredScaleAndCannotBeResized)
{
    EXPECT_EQ (getLayout(), layoutAt65);

    reopen ({ { "s1", 1.0f } });
    EXPECT_EQ (getLayout(), layoutAt100);
    EXPECT_FALSE (editor->isResizable());

    // The open window accepts a new position but neither a foreign size nor a scale that is set
    // from outside.
    editor->setBounds (5, 6, 300, 900);
    rig.set ({ { "s1", 0.8f } });
    dispatchPendingMessages();
    EXPECT_EQ (getLayout(), layoutAt100);
    EXPECT_EQ (editor->getPosition(), juce::Point (5, 6));

    reopen();
    // The stored 0.8 applies from the next opening: 748 * 0.8 = 598.4 and 716 * 0.8 = 572.8, both
    // cut to whole pixels.
    EXPECT_EQ (editor->getBounds(), Bounds (598, 572));
}

TEST_F (Editor, EveryKnobCanBeGrabbedAtEveryScale)
{
    for (int percent = 65; percent <= 100; ++percent)
    {
        reopen ({ { "s1", (float) percent / 100.0f } });
        // getComponentAt() finds nothing in an invisible component, and components start out
        // invisible.
        editor->setVisible (true);

        for (const auto child : { hf, lowTide, input, output, bass, saturation })
        {
            SCOPED_TRACE (testing::Message() << "knob " << child << " at " << percent << "%");
            auto& knob = get<juce::Slider> (child);
            const auto face = knob.getBounds().withTrimmedBottom (20);

            // The topmost child at that point is returned, so a neighbour that overlaps the knob's
            // centre would show up here.
            EXPECT_EQ (editor->getComponentAt (face.getCentre()), &knob);
            EXPECT_GE (std::min (face.getWidth(), face.getHeight()), 55);
            // Faces needn't stay square: at 65% hf is 63 by 56, a difference of 7.
            EXPECT_LE (std::abs (face.getWidth() - face.getHeight()), 8);
            EXPECT_EQ (getValueBox (child).getLocalBounds(), Bounds (50, 20));
        }
    }
}

TEST_F (Editor, KnobsAndParametersFollowEachOther)
{
    const std::tuple<Child, const char*, const char*, float> cases[] {
        { hf, "p1", "4.50 dB", -12.25f }, { lowTide, "p2", "6.50 dB", 20.0f }, { input, "iG", "2.5", 12.5f },
        { output, "oG", "-9.0", -3.0f },  { bass, "p3", "3.00", 7.25f },       { saturation, "d1", "1.50", 2.75f },
    };

    for (const auto& [knob, id, hostsText, typedValue] : cases)
    {
        SCOPED_TRACE (id);

        rig.set ({ { id, everythingOn.at (id) } });
        EXPECT_NEAR (get<juce::Slider> (knob).getValue(), everythingOn.at (id), 0.001);
        EXPECT_EQ (getValueBox (knob).getText(), hostsText);

        EXPECT_TRUE (getValueBox (knob).isEditable());
        type (knob, juce::String (typedValue));
        // Compared with a fresh rig that has this one setting, so a knob that also moved another
        // parameter would fail.
        EXPECT_EQ (rig.getAll(), Rig ({ { id, typedValue } }).getAll());

        // Zero is the default of all six parameters, so this also clears the way for the next
        // case.
        get<juce::Slider> (knob).setValue (0.0, juce::sendNotificationSync);
        EXPECT_EQ (rig.getAll(), defaults);
    }
}

TEST_F (Editor, LongestValueShowsToItsLastLetter)
{
    rig.set ({ { "p1", -30.0f } });
    auto& box = getValueBox (hf);
    const auto text = box.getText();

    // Returns the painted box as PNG bytes, so two drawings can be compared as a whole. The text
    // is set without notification, which keeps the trial texts away from the parameter.
    const auto draw = [&box] (const juce::String& newText)
    {
        box.setText (newText, juce::dontSendNotification);
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (box.createComponentSnapshot (box.getLocalBounds()), png);
        return png.getMemoryBlock();
    };

    // DejaVu Sans is about as wide as Verdana, which JUCE uses on Windows.
    for (const auto* face : { "Liberation Sans", "DejaVu Sans" })
    {
        // With a missing face JUCE would fall back to another one, and the comparison would say
        // nothing about this one.
        ASSERT_TRUE (juce::Font::findAllTypefaceNames().contains (face)) << face;
        box.setFont (juce::FontOptions (face, box.getFont().getHeight(), juce::Font::plain)
                         .withMetricsKind (box.getFont().getMetricsKind()));

        // A text that is cut short looks the same whatever it ends in.
        EXPECT_TRUE (draw (text) != draw (text.replace ("dB", "dE"))) << face;
    }
}

TEST_F (Editor, EachKnobWearsItsOwnPicture)
{
    // At full scale a picture and its knob's face have the same size, 98 by 97 for hf, so a
    // picture of another size is noticed.
    reopen ({ { "s1", 1.0f } });

    for (const auto child : { hf, lowTide, input, output, bass, saturation })
    {
        auto& knob = get<juce::Slider> (child);
        const auto& look = dynamic_cast<X&> (knob.getLookAndFeel());

        EXPECT_EQ (look.knobImage.getBounds(), knob.getLocalBounds().withTrimmedBottom (20)) << "knob " << child;
    }
}

TEST_F (Editor, TypedNaNChangesNothing)
{
    // A value other than the default shows that the entry is ignored and not taken as a reset to
    // 0.
    rig.set ({ { "p2", 6.5f } });
    type (lowTide, "nan dB");

    EXPECT_EQ (rig.get ("p2"), 6.5f);
    EXPECT_EQ (getValueBox (lowTide).getText(), "6.50 dB");
}

//==============================================================================
TEST_F (Editor, ClickingTheTubeTogglesTheStage)
{
    EXPECT_FALSE (isTubeLit());
    EXPECT_TRUE (editor->getChildComponent (tube)->hitTest (0, 0)) << "a transparent corner takes clicks too";

    // Ends with the stage on, so the reopened editor below has to pick up a state that isn't the
    // default.
    for (const auto isOn : { true, false, true })
    {
        click (tube);
        EXPECT_EQ (rig.get ("e1"), isOn ? 1.0f : 0.0f);
        EXPECT_EQ (isTubeLit(), isOn);
    }

    reopen();
    EXPECT_TRUE (isTubeLit());
}

TEST_F (Editor, TubeFollowsAutomationAndLoadedStates)
{
    // Joined at once, so the parameter has already changed when the next line runs. Only the
    // window's update is still waiting.
    std::thread ([this] { rig.set ({ { "e1", 1.0f } }); }).join();
    EXPECT_FALSE (isTubeLit()) << "only the message thread may touch the window";

    dispatchPendingMessages();
    EXPECT_TRUE (isTubeLit());

    // A fresh rig's state has the stage off. Loaded on the message thread, it reaches the tube
    // without any dispatching.
    rig.load (Rig().save());
    EXPECT_FALSE (isTubeLit());
}

//==============================================================================
TEST_F (Editor, ChosenScaleSurvivesSavingAndReopening)
{
    const std::tuple<int, float, std::vector<juce::String>> cases[] { { 1, 1.0f, layoutAt100 },
                                                                      { 2, 0.65f, layoutAt65 } };

    for (const auto& [item, value, layout] : cases)
    {
        // Starts from a scale that the menu doesn't offer, so either item has to change the
        // layout.
        reopen ({ { "s1", 0.8f } });
        pickScaleItem (item);
        dispatchPendingMessages();

        EXPECT_EQ (getLayout(), layout);
        EXPECT_EQ (rig.get ("s1"), value);

        const auto chunk = rig.save();
        // Moves the value away from the saved one, so that only loading the chunk can bring it
        // back.
        rig.set ({ { "s1", 0.9f } });
        rig.load (chunk);
        reopen();
        EXPECT_EQ (getLayout(), layout);
    }
}

TEST_F (Editor, MenuDoesNothingOnceTheWindowIsClosed)
{
    click (scale);
    ASSERT_FALSE (isDesktopEmpty());
    close();
    // The open menu is still on the desktop when the editor goes, and needs the message loop to
    // disappear.
    EXPECT_TRUE (dispatchUntil (isDesktopEmpty));

    // Here the choice is made, but the window goes before its action runs.
    reopen();
    pickScaleItem (1);
    close();
    dispatchPendingMessages();

    EXPECT_TRUE (isDesktopEmpty());
    // Item 1 would have set 1.0. The default shows that its action was dropped along with the
    // window.
    EXPECT_EQ (rig.get ("s1"), 0.65f);
}

//==============================================================================
TEST_F (Editor, AboutShowsATitleAndThreeLinesOfCredits)
{
    click (about);
    auto& dialog = dynamic_cast<juce::DialogWindow&> (*getModalComponent());
    auto& panel = *dialog.getContentComponent();

    EXPECT_EQ (dialog.getName(), "About");
    EXPECT_TRUE (dialog.isUsingNativeTitleBar());
    EXPECT_FALSE (dialog.isResizable());
    // Asserted, because the pixel positions below hold only for this size.
    ASSERT_EQ (panel.getLocalBounds(), Bounds (400, 220));

    const auto image = panel.createComponentSnapshot (panel.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (0, 219), juce::Colour (0xff1e1e1e));

    const auto findInk = [&image] (int top, int bottom)
    {
        // Grows to the smallest rectangle around all bright pixels. A union with an empty
        // rectangle gives the other one, so the start at the origin doesn't count.
        Bounds ink;

        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getBrightness() > 0.6f)
                    ink = ink.getUnion ({ x, y, 1, 1 });

        return ink;
    };

    // Four lines of 20 pixels, centred on y = 110, of which the third is empty.
    for (const auto top : { 10, 70, 90, 130 })
    {
        EXPECT_GT (findInk (top, top + 20).getWidth(), 100) << top;
        EXPECT_NEAR (findInk (top, top + 20).getCentreX(), 200, 3) << top;
    }

    // Starts at 112 instead of 110, so letters of the second line may hang down by two pixels.
    EXPECT_TRUE (findInk (112, 130).isEmpty());

    dialog.closeButtonPressed();
    EXPECT_TRUE (dispatchUntil (isDesktopEmpty));
}

TEST_F (Editor, AboutOutlivesTheWindowAndClosesOnEscape)
{
    click (about);
    close();
    dispatchPendingMessages();

    // Asserted, because the lines below use the dialog through this pointer.
    ASSERT_NE (getModalComponent(), nullptr);
    EXPECT_TRUE (getModalComponent()->isVisible());

    getModalComponent()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_TRUE (dispatchUntil (isDesktopEmpty));
}

TEST_F (Editor, AboutIsClosedFirstWhenJuceShutsDown)
{
    /** Stands for a singleton that the dialog's window needs, made after the manager that owns the dialog. */
    struct WindowService final : juce::DeletedAtShutdown
    {
        // Ends the process on the spot, with the verdict as its exit code. The manager, which is
        // deleted later, gets no chance to close the dialog too late and hide the failure.
        ~WindowService() override { std::_Exit (isDesktopEmpty() ? EXIT_SUCCESS : EXIT_FAILURE); }
    };

    const auto shutDownWithDialogOpen = [this]
    {
        // Makes sure that the manager exists before the service. JUCE deletes these objects in
        // reverse order of creation, so the service goes first.
        juce::ModalComponentManager::getInstance();
        // Not a leak: the base class registers the object, and deleteAll() deletes it.
        new WindowService();

        click (about);
        close();
        // With no dialog open the exit code would prove nothing. A failure here returns without
        // exiting, which fails the death test as well.
        ASSERT_FALSE (isDesktopEmpty());

        juce::DeletedAtShutdown::deleteAll();
    };

    // In a process of its own, because the other tests still need JUCE.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (shutDownWithDialogOpen(), testing::ExitedWithCode (EXIT_SUCCESS), "");
}

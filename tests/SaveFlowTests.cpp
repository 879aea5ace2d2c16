/*
 * Drives saving from the SAVE button to the files on disk. A test picks a name in the file dialog
 * through saveAs(), which leaves either a written set, a question about replacing files or a
 * report of a failure. The question and the report are shown inside the plugin's window, not as
 * modal windows, so the tests also check where clicks, keys and the focus go while one is up. Each
 * test starts with two takes and an empty scratch folder.
 */
#include "tests/support/EditorTest.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
const auto returnKey = juce::KeyPress::returnKey;
const auto escapeKey = juce::KeyPress::escapeKey;
const auto tabKey = juce::KeyPress::tabKey;

struct SaveFlow : EditorTest
{
    void SetUp() override
    {
        // Two takes, which are saved as _v01_rr01 and _v01_rr02.
        engine.store ({ 0.25f, 0.5f });
        window->tick();
    }

    /** Clicks SAVE, and returns the file browser in the dialog that opens. */
    juce::FileBrowserComponent* openDialog()
    {
        window->clickButton ("SAVE");
        auto* dialog = findModal<juce::FileChooserDialogBox>();
        return dialog != nullptr ? findVisible<juce::FileBrowserComponent> (*dialog, [] (auto&) { return true; })
                                 : nullptr;
    }

    // Goes through the whole dialog and returns once it has closed and its messages have been
    // handled, so that a question or report is already up. A failed ASSERT_ in here ends only this
    // helper, not the test that called it.
    void saveAs (const juce::String& name, const juce::String& button = "Save")
    {
        auto* browser = openDialog();
        ASSERT_NE (browser, nullptr);
        browser->setRoot (folder.get());
        browser->setFileName (name);

        // The click is only posted, so the loop has to run until the dialog is gone.
        findButton (*browser->getTopLevelComponent(), button)->triggerClick();
        ASSERT_TRUE (runLoopUntil ([] { return findModal<juce::FileChooserDialogBox>() == nullptr; }));
        deliverMessages();
    }

    void expectAlertInsideTheWindow (const juce::String& title, const juce::String& text)
    {
        ASSERT_TRUE (alertReads (window->alert(), title, text));
        EXPECT_TRUE (window->component().getScreenBounds().contains (window->alert()->getScreenBounds()));
        EXPECT_EQ (findModal<juce::Component>(), nullptr) << "which would block every instance";
    }

    // Expects that the test has first written "earlier" to earlierTake. Since a save would also
    // add _rr01, a half-written set shows up in the list of names.
    void expectNothingWritten()
    {
        EXPECT_THAT (folder.names(), ElementsAre ("kick_v01_rr02.wav"));
        EXPECT_TRUE (earlierTake.loadFileAsString() == "earlier");
    }

    // Must come before earlierTake, which is built from it.
    ScratchFolder folder;
    const juce::File earlierTake = folder / "kick_v01_rr02.wav";
};
} // namespace

TEST_F (SaveFlow, TheDialogProposesAutosampleInDocuments)
{
    const auto* browser = openDialog();
    ASSERT_NE (browser, nullptr);
    EXPECT_EQ (browser->getTopLevelComponent()->getName(), "Save autosamples as");
    EXPECT_EQ (browser->getSelectedFile (0).getFullPathName(),
               juce::File ("~/Documents/autosample.wav").getFullPathName());

    // Closes the plugin's window while the dialog is still open.
    window.reset();
    deliverMessages();
    EXPECT_EQ (findModal<juce::Component>(), nullptr) << "the dialog closes with the window";
    // This needs a home folder whose Documents holds no files before the test runs.
    EXPECT_EQ (juce::File ("~/Documents").getNumberOfChildFiles (juce::File::findFiles), 0);
}

TEST_F (SaveFlow, WritesTheSetSilentlyUnlessCancelled)
{
    saveAs ("kick.wav", "Cancel");
    EXPECT_THAT (folder.names(), IsEmpty());
    EXPECT_EQ (window->alert(), nullptr);

    // Only the last extension is dropped; the dot inside the name stays.
    saveAs ("kick.soft.wav");
    EXPECT_THAT (folder.names(), ElementsAre ("kick.soft_v01_rr01.wav", "kick.soft_v01_rr02.wav"));
    EXPECT_EQ (window->alert(), nullptr);
}

TEST_F (SaveFlow, AsksOnceBeforeReplacingAnEarlierSet)
{
    earlierTake.replaceWithText ("earlier");

    saveAs ("kick.wav");
    // Of the two files to write, only _rr02 exists already, so the question counts one.
    expectAlertInsideTheWindow ("Replace existing files?", "1 file ");
    window->operate ("Cancel");
    expectNothingWritten();

    saveAs ("kick.wav");
    window->operate ("Replace");
    EXPECT_THAT (folder.names(), ElementsAre ("kick_v01_rr01.wav", "kick_v01_rr02.wav"));
    // The text "earlier" takes 7 bytes, so a size above 300 means that a take has replaced it.
    EXPECT_GT (earlierTake.getSize(), 300);
    EXPECT_EQ (window->alert(), nullptr);
}

// Two windows share one process here. While the first shows its question, the second must work as
// usual, and its keys must not answer that question. The first must ignore its own controls until
// it has been answered.
TEST_F (SaveFlow, TheQuestionShieldsItsOwnWindowAndNoOther)
{
    Engine otherEngine;
    Window other (otherEngine);
    other.component().setTopLeftPosition (0, 400);

    earlierTake.replaceWithText ("earlier");
    saveAs ("kick.wav");

    other.operate ("LISTEN");
    // Lets the first window update, which must not pull the focus out of the other one.
    window->tick();
    EXPECT_TRUE (otherEngine.isListening());
    EXPECT_TRUE (other.component().hasKeyboardFocus (true));
    other.press ({ returnKey, 'r' });
    expectNothingWritten();

    // A window that becomes active again gives the focus back to whichever control had it last.
    findButton (window->component(), "CLEAR")->grabKeyboardFocus();
    // With the focus on CLEAR, Return would press that button if the question did not hold the
    // keys back.
    window->press ({ returnKey, 'r' });
    window->operate ("LISTEN");
    window->operate ("CLEAR");
    window->click ({ Window::minusX, Window::velocityY });

    ASSERT_NE (window->alert(), nullptr);
    expectNothingWritten();
    EXPECT_FALSE (engine.isListening());
    EXPECT_EQ (engine.getStatus().numTakes, 2);
    EXPECT_EQ (engine.getColumns(), 6);

    // Eight steps go round the question's buttons several times, so the focus must wrap and not
    // escape to the controls behind.
    for (int step = 0; step < 8; ++step)
    {
        window->press ({ tabKey });
        EXPECT_TRUE (window->alert()->hasKeyboardFocus (true)) << "after Tab " << step;
    }

    // Once the question is answered, LISTEN works again, so the shield has gone with it.
    window->operate ("Cancel");
    window->operate ("LISTEN");
    EXPECT_TRUE (engine.isListening());
}

TEST_F (SaveFlow, AKeyReplacesFilesOnlyWithTheFocusMovedToReplace)
{
    earlierTake.replaceWithText ("earlier");

    saveAs ("kick.wav");
    // Neither Return nor R answers the question as it first appears.
    window->press ({ returnKey, 'r' });
    EXPECT_NE (window->alert(), nullptr) << "a question that vanished would look like a finished save";
    window->press ({ escapeKey });
    EXPECT_EQ (window->alert(), nullptr);
    expectNothingWritten();

    saveAs ("kick.wav");
    // One Tab leads to Cancel and a second one to Replace, so Return writes files only after two.
    window->press ({ tabKey, returnKey });
    EXPECT_EQ (window->alert(), nullptr);
    expectNothingWritten();

    saveAs ("kick.wav");
    window->press ({ tabKey, tabKey, returnKey });
    EXPECT_GT (earlierTake.getSize(), 300);
}

TEST_F (SaveFlow, TheQuestionTakesTheFocusFromTheAppsFrame)
{
    earlierTake.replaceWithText ("earlier");
    saveAs ("kick.wav");
    ASSERT_NE (window->alert(), nullptr);

    // The frame does not own the window's component, and as a local it is gone before the fixture
    // destroys the window.
    juce::DocumentWindow frame ("App", juce::Colours::black, 0);
    frame.setContentNonOwned (&window->component(), true);
    frame.setVisible (true);
    deliverMessages();

    // As happens when the window manager activates the app again, some time after the dialog has closed.
    juce::Component::unfocusAllComponents();
    frame.grabKeyboardFocus();
    ASSERT_TRUE (frame.hasKeyboardFocus (false));
    // The frame itself has the focus at this point, so Escape can reach the question only if the
    // focus is moved there first.
    window->tick();
    window->press ({ escapeKey });
    EXPECT_EQ (window->alert(), nullptr);
}

TEST_F (SaveFlow, AFailureIsReportedAndTheTakesStay)
{
    // Creating a file below this path turns kick_v01_rr02.wav into a folder that is not empty. The
    // first take can be written but the second cannot, which gives 1 / 2.
    earlierTake.getChildFile ("in the way").create();

    saveAs ("kick.wav");
    window->operate ("Replace");
    expectAlertInsideTheWindow ("Saving failed", "Saved 1 / 2 WAV files");

    // CLEAR must do nothing while the report is up, or the takes that were not saved would be
    // lost.
    window->operate ("CLEAR");
    window->operate ("OK");
    EXPECT_EQ (window->alert(), nullptr);
    EXPECT_EQ (engine.getStatus().numTakes, 2);
}

TEST_F (SaveFlow, ClosingTheWindowUnderTheQuestionWritesNothing)
{
    earlierTake.replaceWithText ("earlier");

    for (const auto answerIsOnItsWay : { false, true })
    {
        // Each round ends without a window, so the next one needs a new one.
        window.emplace (engine);
        saveAs ("kick.wav");
        ASSERT_NE (window->alert(), nullptr);

        // The click is posted but not yet handled, so the window goes away with the answer still
        // in the queue.
        if (answerIsOnItsWay)
            window->clickButton ("Replace");

        window.reset();
        deliverMessages();
        EXPECT_EQ (findModal<juce::Component>(), nullptr);
        expectNothingWritten();
    }
}

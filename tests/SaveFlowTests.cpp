#include "tests/support/EditorTest.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct SaveFlow : EditorTest
{
    void SetUp() override
    {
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

    void saveAs (const juce::String& name, const juce::String& button = "Save")
    {
        auto* browser = openDialog();
        ASSERT_NE (browser, nullptr);
        browser->setRoot (folder.get());
        browser->setFileName (name);

        findButton (*browser->getTopLevelComponent(), button)->triggerClick();
        ASSERT_TRUE (runLoopUntil ([] { return findModal<juce::FileChooserDialogBox>() == nullptr; }));
        deliverMessages();
    }

    void expectAlertInsideTheWindow (const juce::String& title, const juce::String& text)
    {
        ASSERT_TRUE (isAlertShowing (title, text));
        const auto& alert = *findModal<juce::AlertWindow>();
        EXPECT_EQ (alert.getParentComponent(), &window->component());
        EXPECT_TRUE (window->component().getLocalBounds().contains (alert.getBounds()));
    }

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

    window.reset();
    deliverMessages();
    EXPECT_EQ (findModal<juce::Component>(), nullptr) << "the dialog closes with the window";
    EXPECT_EQ (juce::File ("~/Documents").getNumberOfChildFiles (juce::File::findFiles), 0);
}

TEST_F (SaveFlow, WritesTheSetSilentlyUnlessCancelled)
{
    saveAs ("kick.wav", "Cancel");
    EXPECT_THAT (folder.names(), IsEmpty());

    saveAs ("kick.soft.wav");
    EXPECT_THAT (folder.names(), ElementsAre ("kick.soft_v01_rr01.wav", "kick.soft_v01_rr02.wav"));
    EXPECT_EQ (findModal<juce::Component>(), nullptr);
}

TEST_F (SaveFlow, AsksOnceBeforeReplacingAnEarlierSet)
{
    earlierTake.replaceWithText ("earlier");

    saveAs ("kick.wav");
    expectAlertInsideTheWindow ("Replace existing files?", "1 file ");
    window->operate ("Cancel");
    EXPECT_THAT (folder.names(), ElementsAre ("kick_v01_rr02.wav"));
    EXPECT_EQ (earlierTake.loadFileAsString(), "earlier");

    saveAs ("kick.wav");
    window->operate ("Replace");
    EXPECT_THAT (folder.names(), ElementsAre ("kick_v01_rr01.wav", "kick_v01_rr02.wav"));
    EXPECT_GT (earlierTake.getSize(), 300);
    EXPECT_EQ (findModal<juce::Component>(), nullptr);
}

TEST_F (SaveFlow, AFailureIsReportedAndTheTakesStay)
{
    earlierTake.getChildFile ("in the way").create();

    saveAs ("kick.wav");
    window->operate ("Replace");
    expectAlertInsideTheWindow ("Saving failed", "Saved 1 / 2 WAV files");

    window->operate ("OK");
    EXPECT_EQ (findModal<juce::Component>(), nullptr);
    EXPECT_EQ (engine.getStatus().numTakes, 2);
}

TEST_F (SaveFlow, ClosingTheWindowUnderTheQuestionWritesNothing)
{
    earlierTake.replaceWithText ("earlier");

    for (const auto answerIsOnItsWay : { false, true })
    {
        window.emplace (engine);
        saveAs ("kick.wav");
        ASSERT_NE (findModal<juce::AlertWindow>(), nullptr);

        if (answerIsOnItsWay)
            window->clickButton ("Replace");

        window.reset();
        deliverMessages();
        EXPECT_EQ (findModal<juce::Component>(), nullptr);
        EXPECT_THAT (folder.names(), ElementsAre ("kick_v01_rr02.wav"));
    }
}

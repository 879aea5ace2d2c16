/*
 * Tests the audio settings panel of the standalone app against scripted hardware, and in one test
 * against an ALSA card made up in a configuration file. The fixture joins JUCE's standalone
 * holder, its device manager and a plugin window. Choices in the panel's lists go to the device
 * manager at once; OK stores them in the properties, and Cancel brings back the earlier setup. The
 * tests therefore look in three places: what the lists show, what the open device reports and what
 * has been stored.
 */
#include "tests/support/Files.h"
#include "tests/support/ScriptedHardware.h"
#include "tests/support/Window.h"

#include <gmock/gmock.h>
#include <juce_audio_plugin_client/juce_audio_plugin_client.h>
#include <juce_audio_utils/juce_audio_utils.h>

// Not self-contained: it needs the two modules above.
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

using testing::ElementsAre;

namespace
{
/** The lists, by where they lie in the window. */
enum List
{
    // The values are the y positions that box() looks for, 21 apart, so they have to follow the
    // panel's layout.
    output = 120,
    input = 141,
    channel = 162,
    rate = 183,
    bufferSize = 204
};

/** Notes what the audio thread is handed. */
struct InputCounter final : juce::AudioIODeviceCallback
{
    void audioDeviceIOCallbackWithContext (const float* const*, int numInputChannels, float* const*, int, int,
                                           const juce::AudioIODeviceCallbackContext&) override
    {
        numInputs = numInputChannels;
        // Raised after numInputs is set, so whoever sees a block counted also sees its number of
        // inputs.
        ++numBlocks;
    }

    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    // Atomic because the audio thread writes them while the test reads them.
    std::atomic<int> numInputs { 0 }, numBlocks { 0 };
};

struct SettingsPanel : testing::Test
{
    void SetUp() override
    {
        // Takes out JUCE's own device types, so that the results do not depend on the machine.
        removeAllHardware();
        // The device manager owns the object from here on, and the raw pointer stays good only
        // until that type is removed. A test that calls removeAllHardware() must not use it
        // afterwards.
        devices.addAudioDeviceType (std::unique_ptr<ScriptedHardware> (hardware));
        ASSERT_EQ (devices.initialise (2, 2, nullptr, true), "");
        window.emplace (*holder.processor);
    }

    void removeAllHardware()
    {
        // The open device came from one of the types, so it is closed before they are deleted.
        devices.closeAudioDevice();

        while (auto* type = devices.getAvailableDeviceTypes().getFirst())
            devices.removeAudioDeviceType (type);
    }

    // Finds a list by its exact bounds among the visible components, so the panel must be open. If
    // there is none it throws, which fails the test with the position instead of following a null
    // pointer.
    juce::ComboBox& box (List list)
    {
        const auto isInPlace = [list] (auto& found)
        { return found.getBounds() == juce::Rectangle<int> (175, list, 481, 18); };

        if (auto* found = findVisible<juce::ComboBox> (window->component(), isInPlace))
            return *found;

        throw std::runtime_error ("no list at y " + std::to_string (list));
    }

    std::vector<std::string> items (List list)
    {
        std::vector<std::string> texts;

        for (int index = 0; index < box (list).getNumItems(); ++index)
            texts.push_back (box (list).getItemText (index).toStdString());

        return texts;
    }

    /** What each list shows; in brackets where it is disabled. */
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;

        for (const auto list : { output, input, channel, rate, bufferSize })
        {
            const auto text = box (list).getText().toStdString();
            texts.push_back (box (list).isEnabled() ? text : "[" + text + "]");
        }

        return texts;
    }

    // A combo box accepts text that is not among its items, hence the check first. The change is
    // announced by a message, which has to be delivered before the device follows.
    void choose (List list, const std::string& text)
    {
        ASSERT_THAT (items (list), testing::Contains (text));
        box (list).setText (text);
        deliverMessages();
    }

    // Needs the panel open. The rate comes before the buffer size because the item texts depend on
    // it: 480 samples are 10.9 ms at 44100 Hz but 10.0 ms at 48000 Hz.
    void changeEverything()
    {
        choose (output, "Headphones");
        choose (input, "Webcam");
        choose (channel, "2: Mic R");
        choose (rate, "48000 Hz");
        choose (bufferSize, "480 samples (10.0 ms)");
        window->operate ("Mute audio input");
    }

    void changeHardware()
    {
        hardware->announceChange();
        deliverMessages();
    }

    // Reads the setup as the app would find it at its next start. The words "nothing stored" tell
    // a missing setup from one that lacks the attribute.
    juce::String stored (const char* attribute)
    {
        const auto setup = properties.getXmlValue ("audioSetup");
        return setup != nullptr ? setup->getStringAttribute (attribute) : "nothing stored";
    }

    bool isMuted() { return holder.shouldMuteInput.getValue(); }
    // Cancel is visible only while the panel is.
    bool isOpen() { return window->shows ("Cancel"); }

    // The order of these members matters, as they are destroyed from last to first: the window
    // before the processor it shows, the holder before the properties it points to, and JUCE
    // itself at the end.
    const juce::ScopedJuceInitialiser_GUI gui;
    juce::PropertySet properties;
    juce::StandalonePluginHolder holder { &properties, false };
    juce::AudioDeviceManager& devices = holder.deviceManager;
    ScriptedHardware* hardware = new ScriptedHardware; // owned by the device manager
    std::optional<Window> window;
};
} // namespace

TEST_F (SettingsPanel, OpensOverTheWholeWindowOfAnUnmutedApp)
{
    EXPECT_FALSE (isMuted());
    EXPECT_EQ (findButton (window->component(), "SAVE")->getX(), 510);

    window->operate ("SETTINGS");
    const auto picture = window->picture();
    EXPECT_TRUE (hasPixel (picture, 120, 250, 0x1d1c19)) << "the card";
    EXPECT_TRUE (hasPixel (picture, 620, 242, 0xcab47d)) << "the outline of Cancel";

    window->operate ("LISTEN");
    EXPECT_TRUE (window->shows ("LISTEN"));

    // Only the keyboard can reach SETTINGS now.
    const juce::Component::SafePointer<juce::Component> firstPanelsList (&box (output));
    // Triggers the button directly, without a mouse position, so the panel on top cannot catch the
    // click.
    findButton (window->component(), "SETTINGS")->triggerClick();
    deliverMessages();
    EXPECT_TRUE (firstPanelsList != nullptr) << "a new panel would forget what Cancel has to restore";

    window->operate ("OK");
    EXPECT_FALSE (isOpen());
}

TEST_F (SettingsPanel, ListsWhatTheHardwareOffers)
{
    window->operate ("SETTINGS");

    EXPECT_THAT (items (output), ElementsAre ("Speakers", "Headphones", "Broken", "<< none >>"));
    EXPECT_THAT (items (input), ElementsAre ("Interface", "Webcam", "<< none >>"));
    EXPECT_THAT (items (channel), ElementsAre ("1: Mic L", "2: Mic R", "3: Input 3"));
    EXPECT_THAT (items (rate), ElementsAre ("44100 Hz", "48000 Hz"));
    // The times follow from the current rate: 256 / 44100 is 5.8 ms and 480 / 44100 is 10.9 ms.
    EXPECT_THAT (items (bufferSize), ElementsAre ("256 samples (5.8 ms)", "480 samples (10.9 ms)"));
    // Two inputs were asked for in SetUp(), so no single item fits and the list shows a text of
    // its own.
    EXPECT_THAT (shown(),
                 ElementsAre ("Speakers", "Interface", "Multiple channels", "44100 Hz", "256 samples (5.8 ms)"));
}

TEST_F (SettingsPanel, FollowsHardwareThatChangesOrReportsOddValues)
{
    // The new input turns up only if opening the panel scans the hardware again.
    hardware->inputsFoundByNextScan = { "Drum module" };
    window->operate ("SETTINGS");
    EXPECT_THAT (items (input), testing::Contains ("Drum module"));

    auto setup = devices.getAudioDeviceSetup();
    // With the defaults in use, the device manager would pick channels itself and ignore the empty
    // set.
    setup.useDefaultInputChannels = false;
    setup.inputChannels.clear();
    devices.setAudioDeviceSetup (setup, true);
    deliverMessages();
    EXPECT_EQ (box (channel).getText(), "No active channel");

    hardware->inputChannels.clear();
    hardware->reportedRate = 0.0;
    hardware->reportedBufferSize = 100;
    changeHardware();
    // A buffer of 100 samples is not on offer, so that list shows no text.
    EXPECT_THAT (shown(), ElementsAre ("Speakers", "Interface", "[No channels]", "0 Hz", ""));
    // At a reported rate of 0 the times are worked out for 48000 Hz, where 256 samples are 5.3 ms,
    // so nothing is divided by zero.
    EXPECT_THAT (items (bufferSize), ElementsAre ("256 samples (5.3 ms)", "480 samples (10.0 ms)"));

    // Back to the true rate, while the odd buffer size of 100 stays and keeps its list blank.
    hardware->reportedRate.reset();
    choose (input, "<< none >>");
    EXPECT_THAT (shown(), ElementsAre ("Speakers", "<< none >>", "[No input]", "44100 Hz", ""));
}

TEST_F (SettingsPanel, AnOutputThatIsItsOwnInputSetsBoth)
{
    // Now one device serves both directions, so the input list is disabled and repeats the output.
    hardware->separateInputsAndOutputs = false;
    hardware->inputs = hardware->outputs;
    window->operate ("SETTINGS");

    choose (output, "Headphones");
    EXPECT_EQ (shown()[1], "[Headphones]");

    choose (output, "<< none >>");
    EXPECT_THAT (shown(), ElementsAre ("<< none >>", "[<< none >>]", "[No input]", "[]", "[]"));
}

TEST_F (SettingsPanel, ChoicesApplyAtOnceAndOkStoresThem)
{
    window->operate ("SETTINGS");
    changeEverything();

    // Fetched after the changes, since choosing another device replaces the object.
    auto& device = *devices.getCurrentAudioDevice();
    EXPECT_EQ (device.getName(), "Headphones");
    // Base 2 with the highest channel first: "10" is the second channel alone, "11" is both.
    EXPECT_EQ (device.getActiveInputChannels().toString (2), "10");
    EXPECT_EQ (device.getCurrentBufferSizeSamples(), 480);
    EXPECT_EQ (holder.processor->getSampleRate(), 48000.0);
    EXPECT_TRUE (isMuted());
    EXPECT_THAT (shown(), ElementsAre ("Headphones", "Webcam", "2: Mic R", "48000 Hz", "480 samples (10.0 ms)"));
    // The device has changed already, but nothing is written until OK.
    EXPECT_EQ (stored ("audioInputDeviceName"), "nothing stored");

    window->operate ("OK");
    EXPECT_FALSE (isOpen());
    EXPECT_EQ (stored ("audioInputDeviceName"), "Webcam");
    EXPECT_EQ (stored ("audioDeviceInChans"), "10");
    EXPECT_TRUE (properties.getBoolValue ("shouldMuteInput"));
}

TEST_F (SettingsPanel, CancelRestoresEverythingIncludingAStereoInputAndStoresIt)
{
    // Two inputs are active at this point. The list offers single channels only, so Cancel has to
    // restore this setup as a whole.
    const auto before = devices.getAudioDeviceSetup();
    window->operate ("SETTINGS");
    changeEverything();
    window->operate ("Cancel");

    EXPECT_FALSE (isOpen());
    EXPECT_TRUE (devices.getAudioDeviceSetup() == before);
    EXPECT_EQ (devices.getCurrentAudioDevice()->getActiveInputChannels().toString (2), "11");
    EXPECT_FALSE (isMuted());
    EXPECT_EQ (stored ("audioInputDeviceName"), "Interface");
    // The default given here is true, so false can only come from a stored value.
    EXPECT_FALSE (properties.getBoolValue ("shouldMuteInput", true));
}

TEST_F (SettingsPanel, CancelKeepsTheStoredDevicesWhileTheyAreUnplugged)
{
    properties.setValue ("audioSetup", R"(<DEVICESETUP deviceType="Scripted" audioOutputDeviceName="Unplugged out"
                                                       audioInputDeviceName="Unplugged in"/>)");
    // The stored devices do not exist, and the output that could stand in for them refuses to
    // open, so no device is left running.
    hardware->refusingOutput = "Speakers";
    holder.reloadAudioDeviceState (true, {}, nullptr);
    ASSERT_EQ (devices.getCurrentAudioDevice(), nullptr);

    const auto wasMuted = isMuted();
    window->operate ("SETTINGS");
    window->operate ("Mute audio input");
    window->operate ("Cancel");

    EXPECT_EQ (stored ("audioOutputDeviceName"), "Unplugged out");
    EXPECT_EQ (stored ("audioInputDeviceName"), "Unplugged in");
    // The default is the opposite of the expected value, so a missing entry fails as well.
    EXPECT_EQ (properties.getBoolValue ("shouldMuteInput", ! wasMuted), wasMuted);
}

// JUCE's own ALSA code fails this without the edit in cmake/Juce.cmake.
TEST_F (SettingsPanel, OneChannelCanBeChosenOnAnAlsaCardThatOpensNoFewerThanTwo)
{
    const ScratchFolder folder;
    const auto configuration = folder / "asound.conf";
    // A card made of ALSA's null device, which makes no sound, with two slave channels bound one
    // to one.
    configuration.replaceWithText (R"(pcm.card { type multi  slaves.a.pcm { type null }  slaves.a.channels 2
                                                 bindings.0 { slave a channel 0 }  bindings.1 { slave a channel 1 }
                                                 hint { show on description "Card" } })");
    const juce::String usualConfiguration (getenv ("ALSA_CONFIG_PATH"));
    // Runs on every way out, also after a failed ASSERT_, and before the scratch folder with the
    // configuration is deleted.
    const juce::ScopeGuard restore { [&] { setenv ("ALSA_CONFIG_PATH", usualConfiguration.toRawUTF8(), 1); } };
    setenv ("ALSA_CONFIG_PATH", configuration.getFullPathName().toRawUTF8(), 1);

    removeAllHardware();
    devices.addAudioDeviceType (juce::rawToUniquePtr (juce::AudioIODeviceType::createAudioIODeviceType_ALSA()));
    auto& alsa = *devices.getCurrentDeviceTypeObject();
    // JUCE's device types have to be scanned before they can name or create a device.
    alsa.scanForDevices();

    {
        // First with nobody listening, where the fault is a wrong answer and not yet a read out of bounds.
        const auto card = juce::rawToUniquePtr (alsa.createDevice ("Card", "Card"));
        ASSERT_NE (card, nullptr);
        // Opens the second input alone with both outputs, at 48000 Hz and 512 samples.
        ASSERT_EQ (card->open (0b10, 0b11, 48000.0, 512), "");
        ASSERT_EQ (card->getActiveInputChannels().toString (2), "10");
    }

    ASSERT_EQ (devices.initialise (2, 2, nullptr, true), "");
    window->operate ("SETTINGS");

    for (const auto& [item, activeChannels] : { std::pair ("1: channel 1", "1"), std::pair ("2: channel 2", "10") })
    {
        choose (channel, item);
        ASSERT_NE (devices.getCurrentAudioDevice(), nullptr);
        EXPECT_EQ (devices.getCurrentAudioDevice()->getActiveInputChannels().toString (2), activeChannels);

        // Lives for one round only, so it has to be taken off the device manager before the round
        // ends.
        InputCounter counter;
        devices.addAudioCallback (&counter);
        EXPECT_TRUE (runLoopUntil ([&] { return counter.numBlocks >= 10; })) << item;
        devices.removeAudioCallback (&counter);
        // Read after the callback has been removed. One chosen channel must arrive as one input,
        // although the card runs with two.
        EXPECT_EQ (counter.numInputs, 1) << item;
    }
}

TEST_F (SettingsPanel, ADeviceThatRefusesToOpenIsReported)
{
    window->operate ("SETTINGS");
    choose (output, "Broken");

    ASSERT_TRUE (alertReads (findModal<juce::AlertWindow>(), "Audio Settings", "The device is busy"));
    // A failed output leaves no device open at all, so the input falls to none as well.
    EXPECT_THAT (shown(), ElementsAre ("<< none >>", "<< none >>", "[No input]", "[]", "[]"));
    findModal<juce::AlertWindow>()->triggerButtonClick ("OK");
    deliverMessages();

    // Cancel tries to go back to Speakers, which now refuses too. The panel still closes, and the
    // failure is reported a second time.
    hardware->refusingOutput = "Speakers";
    window->operate ("Cancel");
    EXPECT_FALSE (isOpen());
    ASSERT_TRUE (alertReads (findModal<juce::AlertWindow>(), "Audio Settings", "The device is busy"));
    findModal<juce::AlertWindow>()->triggerButtonClick ("OK");
    deliverMessages();
}

TEST_F (SettingsPanel, OpensAndClosesWithoutAnyHardware)
{
    removeAllHardware();

    // Both ways out must cope without any device: there is none to store and none to restore.
    for (const auto* button : { "OK", "Cancel" })
    {
        window->operate ("SETTINGS");
        EXPECT_THAT (shown(), ElementsAre ("[]", "[]", "[No input]", "[]", "[]"));
        window->operate (button);
        EXPECT_FALSE (isOpen());
    }
}

TEST_F (SettingsPanel, TheWindowMayCloseAtAnyMoment)
{
    // Stages at which the window is destroyed: with the panel just opened, with a list's menu
    // showing, and with a click on OK still waiting to be handled.
    const std::function<void()> moments[] {
        [] {},
        [&]
        {
            // The lists are 18 high and span x from 175 to 656, so this hits the middle of the
            // output list's height.
            window->click ({ 400.0f, output + 9.0f });
            ASSERT_TRUE (runLoopUntil ([] { return findModal<juce::Component>() != nullptr; })) << "the list's menu";
        },
        [&]
        {
            window->clickButton ("OK");
            EXPECT_TRUE (isOpen()) << "until the next message";
        },
    };

    for (const auto& reach : moments)
    {
        window.emplace (*holder.processor);
        window->operate ("SETTINGS");
        reach();
        window.reset();

        // A panel that was still registered with the device manager would be called here after its
        // destruction.
        changeHardware();
        EXPECT_EQ (findModal<juce::Component>(), nullptr);
    }
}

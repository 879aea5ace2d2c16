// The built plug-in as a host sees it. This program links none of its code.

#include "tests/support/MessageLoop.h"
#include "tests/support/Pixels.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
using Plugin = std::unique_ptr<juce::AudioPluginInstance>;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

/** The plug-in's editor in a window of the host. */
class PluginWindow
{
public:
    // The window owns the editor and must go before the plug-in does. JUCE returns the open editor
    // if there already is one, so a plug-in may have only one PluginWindow at a time, or two would
    // delete the same editor.
    explicit PluginWindow (juce::AudioPluginInstance& plugin) : editor (plugin.createEditorIfNeeded())
    {
        // A constructor cannot use ASSERT macros, so it throws, which GoogleTest reports as a
        // failure of the test.
        if (editor == nullptr)
            throw std::runtime_error ("the plug-in has no editor");

        frame.addAndMakeVisible (*editor);
        frame.setBounds (editor->getLocalBounds().withPosition (100, 100));
        frame.setOpaque (true);
        frame.addToDesktop (0);
        frame.setVisible (true);
    }

    /** What is on the screen once the plug-in has painted, which its LISTEN button's blue outline gives away. */
    juce::Image waitForPicture()
    {
        // Declared outside the condition so that the very snapshot that passed is returned. If the
        // outline never appears, the caller gets a null image, whose bounds are empty.
        juce::Image picture;

        const auto painted = runLoopUntil (
            [&]
            {
                picture = juce::createSnapshotOfNativeWindow (frame.getWindowHandle());
                return (bool) hasPixel (picture, 60, 76, 0x0083a8);
            });

        return painted ? juce::SoftwareImageType().convert (picture) : juce::Image();
    }

private:
    struct Frame final : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
    } frame;

    // Declared after the frame, so it is destroyed first, while its parent still exists.
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

struct HostedPlugin : testing::Test
{
    void SetUp() override
    {
        // <name>.vst3/Contents/<architecture>/<binary>
        const auto bundle = binary.getParentDirectory().getParentDirectory().getParentDirectory();
        format.findAllTypesForFile (found, bundle.getFullPathName());
        // A failed assertion in SetUp skips the test body, so the tests can use the first
        // description without checking.
        ASSERT_EQ (found.size(), 1);
    }

    Plugin insert()
    {
        juce::String error;
        auto plugin = format.createInstanceFromDescription (*found.getFirst(), sampleRate, blockSize, error);

        if (plugin == nullptr)
            throw std::runtime_error (error.toStdString());

        return plugin;
    }

    /** The host wraps the plug-in's own state in XML. The edit sees the plug-in's bytes, and may change them. */
    template <typename Edit>
    static juce::MemoryBlock withOwnState (juce::AudioPluginInstance& plugin, Edit&& edit)
    {
        // The block is filled with the host's state and later overwritten with the edited one. The
        // plug-in itself is not changed until a caller passes the result to setStateInformation.
        juce::MemoryBlock wrapped, own;
        plugin.getStateInformation (wrapped);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize());
        auto& text = *xml->getChildByName ("IComponent")->getFirstChildElement();
        // JUCE's text form of a memory block starts with its size and is not standard Base64, so
        // the same class has to decode and encode it. Encoding afresh also allows an edit to
        // change the length.
        own.fromBase64Encoding (text.getText());

        std::string bytes (own.begin(), own.end());
        edit (bytes);

        text.setText (juce::MemoryBlock (bytes.data(), bytes.size()).toBase64Encoding());
        juce::AudioProcessor::copyXmlToBinary (*xml, wrapped);
        return wrapped;
    }

    static std::string ownState (juce::AudioPluginInstance& plugin)
    {
        std::string result;
        withOwnState (plugin, [&] (const std::string& bytes) { result = bytes; });
        return result;
    }

    // Comes first among the members so that JUCE is running before the format and the descriptions
    // are made, and until they are gone.
    const juce::ScopedJuceInitialiser_GUI gui;
    const juce::File binary { PLUGIN_BINARY };
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
};
} // namespace

TEST_F (HostedPlugin, PresentsItselfAsAStereoEffectWithOnlyABypass)
{
    const auto& description = *found.getFirst();
    EXPECT_EQ (description.name, "Corvane Tessaly Oveno");
    EXPECT_EQ (description.manufacturerName, "VELMOR Audio Software Developers");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.version, PLUGIN_VERSION);
    EXPECT_FALSE (description.isInstrument);

    const auto plugin = insert();

    for (const auto isInput : { true, false })
    {
        ASSERT_EQ (plugin->getBusCount (isInput), 1);
        EXPECT_EQ (plugin->getBus (isInput, 0)->getName(), isInput ? "Input" : "Output");
        EXPECT_EQ (plugin->getBus (isInput, 0)->getNumberOfChannels(), 2);
    }

    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi());
    // The grid size and the retrigger time are not parameters. They travel in the plug-in's state.
    ASSERT_EQ (plugin->getParameters().size(), 1);
    EXPECT_EQ (plugin->getParameters().getFirst(), plugin->getBypassParameter());
}

TEST_F (HostedPlugin, PassesAudioThroughBitForBitInMonoAndStereo)
{
    const auto plugin = insert();
    juce::MidiBuffer midi;

    for (const auto numChannels : { 2, 1 })
    {
        const auto set = juce::AudioChannelSet::canonicalChannelSet (numChannels);
        ASSERT_TRUE (plugin->setBusesLayout ({ { set }, { set } }));
        // Each layout is set while the plug-in is not prepared: preparing follows the change, and
        // releasing ends the round before the next one.
        plugin->prepareToPlay (sampleRate, blockSize);

        // 1.5 would reveal clipping at full scale, and 1.0e-20 any gate or rounding of very quiet
        // audio.
        for (const auto gain : { 1.5f, 0.01f, 1.0e-20f })
        {
            std::vector channels { note (gain), note (-gain, sampleRate, 1000.0) };
            channels.resize ((size_t) numChannels);

            for (auto& channel : channels)
                channel.resize (blockSize);

            // The plug-in works on this copy in place, while the vectors stay as the reference for
            // an exact comparison.
            auto audio = toBuffer (channels);
            plugin->processBlock (audio, midi);
            EXPECT_TRUE (audio == toBuffer (channels)) << numChannels << " channels at " << gain;
        }

        plugin->releaseResources();
    }
}

TEST_F (HostedPlugin, EachOfTwoInstancesKeepsItsOwnState)
{
    const std::string defaults = R"(columns="6" rows="2" retriggerMs="70")";
    const std::string changed = R"(columns="3" rows="1" retriggerMs="90")";

    const auto first = insert();
    const auto second = insert();
    // This has to hold before the edit below, as replacing at a position that was not found would
    // throw.
    ASSERT_THAT (ownState (*first), testing::HasSubstr (defaults));

    // Both texts are equally long, so the plug-in's bytes keep their length.
    const auto state = withOwnState (*first, [&] (std::string& bytes)
                                     { bytes.replace (bytes.find (defaults), defaults.size(), changed); });
    second->setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_THAT (ownState (*second), testing::HasSubstr (changed));
    EXPECT_THAT (ownState (*first), testing::HasSubstr (defaults));
}

TEST_F (HostedPlugin, TheEditorLooksTheSameAfterReopeningAndAfterReinsertingThePlugin)
{
    // Many hosts keep the module loaded while no instance exists.
    const juce::DynamicLibrary keptLoaded (binary.getFullPathName());

    auto plugin = insert();
    // The temporary window closes at the end of the statement, so the next one really opens a new
    // editor.
    const auto original = PluginWindow (*plugin).waitForPicture();
    ASSERT_TRUE (original.getBounds() == juce::Rectangle (700, 304)) << original.getBounds().toString();

    const auto black = render (80, 20, [] (auto&) {});
    // Blank pictures would also equal each other, so the first one must be seen to contain text.
    EXPECT_GT (difference (original.getClippedImage ({ 20, 83, 80, 20 }), black), 150) << "the word LISTEN";

    EXPECT_EQ (difference (PluginWindow (*plugin).waitForPicture(), original), 0) << "reopened";

    // Assigning directly would create the new instance before destroying the old one. The reset
    // makes sure that for a moment none exists.
    plugin.reset();
    plugin = insert();
    EXPECT_EQ (difference (PluginWindow (*plugin).waitForPicture(), original), 0) << "reinserted";

    auto second = insert();
    std::optional<PluginWindow> firstWindow (std::in_place, *plugin);
    PluginWindow secondWindow (*second);
    // The editor goes before its plug-in. The second window was opened while both instances lived
    // and must still paint in full after anything they shared has lost its first user.
    firstWindow.reset();
    plugin.reset();
    EXPECT_EQ (difference (secondWindow.waitForPicture(), original), 0) << "outliving the first instance";
}

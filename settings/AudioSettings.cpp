// The settings panel: its layout, and how each choice reaches the stand-alone app's device manager.

#include "settings/AudioSettings.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"
#include "settings/DeviceLists.h"
#include "settings/MinimalAudioSettingsLookAndFeel.h"

#include <juce_audio_plugin_client/juce_audio_plugin_client.h>
#include <juce_audio_utils/juce_audio_utils.h>

// Not self-contained: it needs the two modules above.
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

namespace
{
using Setup = juce::AudioDeviceManager::AudioDeviceSetup;

// The cast selects withAlpha()'s overload for 0 to 255, where the float one takes 0 to 1; 0xf0 is
// 240 of 255, about 94 percent.
constexpr auto captionAlpha = (juce::uint8) 0xf0;

void styleLabel (juce::Label& label)
{
    // Captions end at the right, next to the control that layoutRow() puts 9 pixels further on.
    label.setJustificationType (juce::Justification::centredRight);
    label.setColour (juce::Label::textColourId, creamColour.withAlpha (captionAlpha));
    label.setFont (boldFont (MinimalAudioSettingsLookAndFeel::textHeight));
}

void styleButton (juce::TextButton& button)
{
    // The look-and-feel picks one of these two by toggle state, so both get the same gold.
    button.setColour (juce::TextButton::textColourOffId, accentGoldColour);
    button.setColour (juce::TextButton::textColourOnId, accentGoldColour);
}

void styleComboBox (juce::ComboBox& box)
{
    box.setColour (juce::ComboBox::textColourId, creamColour);
}

// Cuts one row off the top of the area, which is passed by reference so that the next call
// continues below it. A row takes 18 + 3 = 21 pixels, so the six rows take 126.
void layoutRow (juce::Rectangle<int>& area, juce::Label& label, juce::Component& control)
{
    auto row = area.removeFromTop (18);
    label.setBounds (row.removeFromLeft (122));
    control.setBounds (row.withTrimmedLeft (9));
    area.removeFromTop (3);
}

/** The alert belongs to nobody, because after Cancel it has to outlive the panel. */
void reportDeviceError (const juce::String& error)
{
    // Callers can hand over the device manager's result unchecked, since an empty text means
    // success and shows nothing.
    if (error.isNotEmpty())
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "Audio Settings", error);
}

/** Returns the device manager's error text, which is empty on success. */
juce::String restoreSetup (juce::AudioDeviceManager& deviceManager, const Setup& setup)
{
    // With no device open, the manager would take even an unchanged setup as a choice, and forget the stored devices.
    if (deviceManager.getAudioDeviceSetup() == setup)
        return {};

    // The true marks the setup as the user's choice, so that the manager includes it in the state
    // it saves.
    const auto error = deviceManager.setAudioDeviceSetup (setup, true);

    // A setup with default channels gets its channel bits from the manager, so the lack of an
    // error does not prove that they came back. If channels 0 and 1 were open at first and the
    // manager now counts one default channel, it opens channel 0 alone, the bits differ and the
    // steps below run.
    if (error.isNotEmpty() || deviceManager.getAudioDeviceSetup().inputChannels == setup.inputChannels)
        return error;

    // Choosing one input channel has also taught the manager that "the default channels" are one, which would turn a
    // stereo input into mono. Naming the earlier channels teaches it their number again.
    auto withNamedChannels = setup;
    withNamedChannels.useDefaultInputChannels = false;
    deviceManager.setAudioDeviceSetup (withNamedChannels, true);
    // The third call brings back the default-channels flag that the second one had to clear, now
    // with the right count behind it.
    return deviceManager.setAudioDeviceSetup (setup, true);
}

//==============================================================================
class MinimalAudioSettingsComponent final : public juce::Component, private juce::ChangeListener
{
public:
    MinimalAudioSettingsComponent (juce::StandalonePluginHolder& holderToUse, std::function<void()> closeCallback)
        : holder (holderToUse),
          onClose (std::move (closeCallback))
    {
        // The child controls inherit this look-and-feel from the panel, so they need no call of
        // their own.
        setLookAndFeel (&settingsLookAndFeel);

        for (const auto& [label, control] : rows)
        {
            styleLabel (*label);
            addAndMakeVisible (label);
            addAndMakeVisible (control);
        }

        for (auto* box : { &outputBox, &inputBox, &inputChannelBox, &sampleRateBox, &bufferSizeBox })
            styleComboBox (*box);

        for (auto* button : { &okButton, &cancelButton })
        {
            styleButton (*button);
            addAndMakeVisible (button);
        }

        // The toggle shares the holder's value instead of copying it. A click therefore takes
        // effect without a handler, and revertAndClose() moves the toggle by writing to the
        // holder.
        muteToggle.getToggleStateValue().referTo (holder.shouldMuteInput);
        muteToggle.setColour (juce::ToggleButton::textColourId, creamColour.withAlpha (captionAlpha));

        // These may be set before the first refresh, because the lists are filled without
        // notifications and the box handlers also return while updating is set.
        outputBox.onChange = [this] { deviceBoxChanged (false); };
        inputBox.onChange = [this] { deviceBoxChanged (true); };
        inputChannelBox.onChange = [this] { inputChannelBoxChanged(); };
        sampleRateBox.onChange = [this] { sampleRateBoxChanged(); };
        bufferSizeBox.onChange = [this] { bufferSizeBoxChanged(); };
        okButton.onClick = [this] { saveAndClose(); };
        cancelButton.onClick = [this] { revertAndClose(); };

        // The listener catches changes made outside this panel; the direct call fills the lists
        // now instead of waiting for such a change.
        deviceManager.addChangeListener (this);
        refreshFromDeviceManager();
    }

    ~MinimalAudioSettingsComponent() override
    {
        // The look-and-feel is a member and is destroyed before the Component base class, which
        // must not be left pointing to it.
        setLookAndFeel (nullptr);
        deviceManager.removeChangeListener (this);
    }

    void paint (juce::Graphics& g) override
    {
        // Dims the band to about 72 percent black (184 of 255), so the window behind still shows
        // through.
        g.setColour (panelBlackColour.withAlpha ((juce::uint8) 0xb8));
        g.fillRect (getBackdropArea());

        constexpr auto cornerSize = 8.0f;
        const auto card = getBackdropArea().reduced (7).toFloat();
        g.setColour (cardTintColour.withAlpha ((juce::uint8) 0x1f));
        g.fillRoundedRectangle (card, cornerSize);
        g.setColour (accentGoldColour);
        g.drawRoundedRectangle (card, cornerSize, 1.0f);

        g.setColour (accentGoldColour.withAlpha (captionAlpha));
        g.setFont (boldFont (MinimalAudioSettingsLookAndFeel::textHeight));
        g.drawFittedText ("SETTINGS", getContentArea().removeFromTop (16), juce::Justification::centred, 1, 0.76f);

        // The line's height comes from the OK button, so resized() must have placed it. It lies 7
        // pixels above the buttons, within the gap of 8 that resized() leaves there.
        const auto separator = getContentArea().withY (okButton.getY() - 7).toFloat();
        g.setColour (accentGoldColour.withAlpha ((juce::uint8) 0x33));
        g.drawLine ({ separator.getTopLeft(), separator.getTopRight() });
    }

    void resized() override
    {
        auto area = getContentArea();
        area.removeFromTop (18); // the title

        // The buttons are cut from the bottom before the rows are laid out, which keeps them at
        // the card's foot however much height is left over. Working from the right puts Cancel
        // outermost.
        auto buttonRow = area.removeFromBottom (20);
        area.removeFromBottom (8);
        cancelButton.setBounds (buttonRow.removeFromRight (72));
        buttonRow.removeFromRight (8);
        okButton.setBounds (buttonRow.removeFromRight (58));

        for (const auto& [label, control] : rows)
            layoutRow (area, *label, *control);
    }

private:
    /** The window's black band. Its header and footer stay undimmed, though the panel takes their clicks too. */
    juce::Rectangle<int> getBackdropArea() const { return getLocalBounds().withTrimmedTop (69).withTrimmedBottom (30); }
    // Shared by paint() and resized(), which keeps the title and separator in line with the
    // controls. The layout uses 172 pixels of its height: 18 for the title, 126 for the rows and
    // 28 for the buttons with their gap. A panel 295 pixels high just provides that: 295 - 69 - 30
    // - 24 = 172.
    juce::Rectangle<int> getContentArea() const { return getBackdropArea().reduced (44, 12); }

    void saveAndClose()
    {
        // The choices are already in effect, so OK has just to store them. The owner is told last,
        // when the state has been saved.
        holder.saveAudioDeviceState();
        juce::NullCheckedInvocation::invoke (onClose);
    }

    // Mute and devices were changed live, so both are put back before saving. An error does not
    // keep the panel open: it appears in an alert, and whatever the manager then holds is saved.
    void revertAndClose()
    {
        holder.shouldMuteInput = muteAtOpen;
        reportDeviceError (restoreSetup (deviceManager, setupAtOpen));
        saveAndClose();
    }

    //==============================================================================
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refreshFromDeviceManager(); }

    void refreshFromDeviceManager()
    {
        // Put back to its earlier value on leaving the scope, including the early ways out.
        const juce::ScopedValueSetter whileUpdating (updating, true);

        // This comes before the setup and device are read, because selecting a type can change
        // both.
        const auto* type = getOrSelectDeviceType();
        const auto setup = deviceManager.getAudioDeviceSetup();
        auto* device = deviceManager.getCurrentAudioDevice();
        // An open device may serve the output alone. The channel list then gets null instead, and
        // shows that there is no input.
        const auto hasInput = setup.inputDeviceName.isNotEmpty() && holder.getNumInputChannels() > 0;

        fillDeviceBox (outputBox, type, false, setup.outputDeviceName, holder.getNumOutputChannels());
        fillDeviceBox (inputBox, type, true, setup.inputDeviceName, holder.getNumInputChannels());
        fillInputChannelBox (inputChannelBox, hasInput ? device : nullptr, setup.inputChannels);
        fillSampleRateBox (sampleRateBox, device);
        fillBufferSizeBox (bufferSizeBox, device);
    }

    /** The current type, freshly scanned; or null if the system has none. */
    juce::AudioIODeviceType* getOrSelectDeviceType()
    {
        auto* type = deviceManager.getCurrentDeviceTypeObject();

        if (type == nullptr)
        {
            // getFirst() gives null for an empty list, which is how a system without device types
            // is recognised.
            type = deviceManager.getAvailableDeviceTypes().getFirst();

            if (type == nullptr)
                return nullptr;

            deviceManager.setCurrentAudioDeviceType (type->getTypeName(), true);
        }

        // A type must have scanned before it can be asked for its device names. Repeating the scan
        // on each refresh also picks up devices connected since the last one.
        type->scanForDevices();
        return type;
    }

    void deviceBoxChanged (bool isInput)
    {
        // While the lists are being refilled the type stays null, which skips the scan as well as
        // the change.
        const auto* type = updating ? nullptr : getOrSelectDeviceType();

        if (type == nullptr)
            return;

        const auto& box = isInput ? inputBox : outputBox;
        // An empty name tells the manager to open no device on this side. Otherwise the item's
        // text is the exact name to look up.
        const auto name = box.getSelectedId() == noDeviceId ? juce::String() : box.getText();
        auto setup = deviceManager.getAudioDeviceSetup();

        if (isInput)
        {
            setup.inputDeviceName = name;
            // The old channel bits were chosen for the previous device, so the new one starts with
            // the manager's default channels.
            setup.useDefaultInputChannels = true;
        }
        else
        {
            setup.outputDeviceName = name;
            setup.useDefaultOutputChannels = true;

            // Such a type opens one device for both directions, so the input has to follow the
            // output. fillDeviceBox() disables the input list in this case, leaving this as the
            // way to change it.
            if (! type->hasSeparateInputsAndOutputs())
                setup.inputDeviceName = name;
        }

        applySetup (setup);
    }

    void inputChannelBoxChanged()
    {
        // Item ids start at 1000, so id 1002 is channel 2. With no item selected the id is 0,
        // which gives -1000 and is rejected below.
        const auto channel = inputChannelBox.getSelectedId() - firstChannelId;

        if (updating || channel < 0)
            return;

        auto setup = deviceManager.getAudioDeviceSetup();
        // Exactly one bit is left set. The flag must be cleared too, or the manager would replace
        // the bit with its default channels.
        setup.inputChannels.clear();
        setup.inputChannels.setBit (channel);
        setup.useDefaultInputChannels = false;
        applySetup (setup);
    }

    void sampleRateBoxChanged() { applySelectedId (sampleRateBox, &Setup::sampleRate); }
    void bufferSizeBoxChanged() { applySelectedId (bufferSizeBox, &Setup::bufferSize); }

    // Works for both lists because an item's id is the value itself: id 44100 becomes a sample
    // rate of 44100.0, and id 512 a buffer size of 512. Number is deduced as double or int from
    // the field.
    template <typename Number>
    void applySelectedId (const juce::ComboBox& box, Number Setup::*field)
    {
        // A text that matches no item, such as an unlisted rate, leaves the id at 0 and must not
        // be applied.
        if (updating || box.getSelectedId() <= 0)
            return;

        auto setup = deviceManager.getAudioDeviceSetup();
        setup.*field = box.getSelectedId();
        applySetup (setup);
    }

    /** Afterwards the lists show what is really open, which after an error is not what was chosen. */
    void applySetup (const Setup& setup)
    {
        reportDeviceError (deviceManager.setAudioDeviceSetup (setup, true));
        refreshFromDeviceManager();
    }

    //==============================================================================
    /** Declared first, so that it outlives the controls and their menus. */
    MinimalAudioSettingsLookAndFeel settingsLookAndFeel;

    juce::StandalonePluginHolder& holder;
    // Initialised from the holder, so it has to stay below it; the setup underneath depends on
    // this one in turn.
    juce::AudioDeviceManager& deviceManager = holder.deviceManager;
    // Copied before the constructor's body runs, since the refresh there may already select a
    // device type. Cancel returns to this.
    const Setup setupAtOpen = deviceManager.getAudioDeviceSetup();
    const bool muteAtOpen = holder.shouldMuteInput.getValue();
    const std::function<void()> onClose;

    juce::Label feedbackLabel { {}, "Feedback Loop:" };
    juce::ToggleButton muteToggle { "Mute audio input" };
    juce::Label outputLabel { {}, "Output:" }, inputLabel { {}, "Input:" }, inputChannelLabel { {}, "Input channel:" };
    juce::Label sampleRateLabel { {}, "Sample rate:" }, bufferSizeLabel { {}, "Buffer size:" };
    juce::ComboBox outputBox, inputBox, inputChannelBox, sampleRateBox, bufferSizeBox;
    juce::TextButton okButton { "OK" }, cancelButton { "Cancel" };

    // The order is the one on screen, from top to bottom. The pointers lead to the members above,
    // which holds because the panel cannot be copied.
    const std::pair<juce::Label*, juce::Component*> rows[6] {
        { &feedbackLabel, &muteToggle },      { &outputLabel, &outputBox },
        { &inputLabel, &inputBox },           { &inputChannelLabel, &inputChannelBox },
        { &sampleRateLabel, &sampleRateBox }, { &bufferSizeLabel, &bufferSizeBox },
    };

    bool updating = false; ///< The lists are being refilled, so a change in one is not the user's.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MinimalAudioSettingsComponent)
};
} // namespace

//==============================================================================
void unmuteStandaloneInput()
{
    if (auto* holder = juce::StandalonePluginHolder::getInstance())
        holder->shouldMuteInput = false;
}

std::unique_ptr<juce::Component> createAudioSettingsPanel (std::function<void()> onClose)
{
    // The panel keeps references into the holder, which must therefore outlive it.
    if (auto* holder = juce::StandalonePluginHolder::getInstance())
        return std::make_unique<MinimalAudioSettingsComponent> (*holder, std::move (onClose));

    return nullptr;
}

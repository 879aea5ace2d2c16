/*
 * Rebuilds each list from what the device type or open device reports, then shows the current
 * state. Each function first empties the box and decides whether it is enabled, then adds items
 * whose ids the settings panel turns back into a device, channel, rate or size. Changes are made
 * without notifications, so that showing the state is not mistaken for a choice.
 */
#include "settings/DeviceLists.h"

namespace
{
constexpr auto quietly = juce::dontSendNotification;

// Clearing also removes the selection and text, so a function that returns early leaves nothing
// old on show.
void restart (juce::ComboBox& box, bool enabled)
{
    box.clear (quietly);
    box.setEnabled (enabled);
}

/** Drivers do report empty names and zeros, which a ComboBox cannot hold. */
void addItem (juce::ComboBox& box, const juce::String& text, int id)
{
    if (text.isNotEmpty() && id != 0)
        box.addItem (text, id);
}

juce::String rateText (double rate)
{
    return juce::String (juce::roundToInt (rate)) + " Hz";
}
} // namespace

void fillDeviceBox (juce::ComboBox& box, const juce::AudioIODeviceType* type, bool isInput,
                    const juce::String& currentName, int numChannelsNeeded)
{
    // The input list is disabled for a type that opens one device for both directions, as the
    // output choice decides there.
    restart (box, type != nullptr && numChannelsNeeded > 0 && (! isInput || type->hasSeparateInputsAndOutputs()));

    if (type == nullptr)
        return;

    const auto names = type->getDeviceNames (isInput);

    // Ids are the index plus 1, because a ComboBox reserves 0 for no selection. A skipped empty
    // name leaves a gap and does not shift the others.
    for (int index = 0; index < names.size(); ++index)
        addItem (box, names[index], index + 1);

    addItem (box, "<< none >>", noDeviceId);

    // An empty name means no device, and must not be matched against an empty name from the
    // driver.
    const auto current = currentName.isEmpty() ? -1 : names.indexOf (currentName);
    box.setSelectedId (current >= 0 ? current + 1 : noDeviceId, quietly);
}

void fillInputChannelBox (juce::ComboBox& box, juce::AudioIODevice* inputDevice, const juce::BigInteger& activeChannels)
{
    const auto names = inputDevice != nullptr ? inputDevice->getInputChannelNames() : juce::StringArray();

    restart (box, ! names.isEmpty());

    if (names.isEmpty())
    {
        box.setText (inputDevice != nullptr ? "No channels" : "No input", quietly);
        return;
    }

    for (int index = 0; index < names.size(); ++index)
    {
        const juce::String number (index + 1);
        const auto name = names[index].trim();
        addItem (box, number + ": " + (name.isEmpty() ? "Input " + number : name), firstChannelId + index);
    }

    // With no bit set, getHighestBit() gives -1, which the range check turns away along with
    // channels the device no longer has.
    if (activeChannels.countNumberOfSetBits() > 1)
        box.setText ("Multiple channels", quietly);
    else if (const auto active = activeChannels.getHighestBit(); juce::isPositiveAndBelow (active, names.size()))
        box.setSelectedId (firstChannelId + active, quietly);
    else
        box.setText ("No active channel", quietly);
}

void fillSampleRateBox (juce::ComboBox& box, juce::AudioIODevice* device)
{
    restart (box, device != nullptr);

    if (device == nullptr)
        return;

    for (const auto rate : device->getAvailableSampleRates())
        addItem (box, rateText (rate), juce::roundToInt (rate));

    // By its text, so that a rate that the device does not list still shows.
    box.setText (rateText (device->getCurrentSampleRate()), quietly);
}

void fillBufferSizeBox (juce::ComboBox& box, juce::AudioIODevice* device)
{
    restart (box, device != nullptr);

    if (device == nullptr)
        return;

    // A device may report a rate of 0, which must not become the divisor below. At 48000 Hz, 480
    // samples show as 10.0 ms.
    const auto currentRate = device->getCurrentSampleRate();
    const auto rate = juce::exactlyEqual (currentRate, 0.0) ? 48000.0 : currentRate;

    for (const auto size : device->getAvailableBufferSizes())
        addItem (box, juce::String (size) + " samples (" + juce::String (size * 1000.0 / rate, 1) + " ms)", size);

    box.setSelectedId (device->getCurrentBufferSizeSamples(), quietly);
}

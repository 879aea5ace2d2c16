#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Fills the settings panel's lists from scratch, without calling their onChange. Private to this folder.
// A null type or device leaves the list empty and disabled.

constexpr int noDeviceId = -1;
constexpr int firstChannelId = 1000;

/** An item's text is the device's name. The list is disabled where the choice would make no difference. */
void fillDeviceBox (juce::ComboBox&, const juce::AudioIODeviceType*, bool isInput, const juce::String& currentName,
                    int numChannelsNeeded);

/** An item's id is firstChannelId plus the channel's index. */
void fillInputChannelBox (juce::ComboBox&, juce::AudioIODevice* inputDevice, const juce::BigInteger& activeChannels);

/** An item's id is its rate in Hz. */
void fillSampleRateBox (juce::ComboBox&, juce::AudioIODevice*);

/** An item's id is its size in frames. */
void fillBufferSizeBox (juce::ComboBox&, juce::AudioIODevice*);

/*
 * Stands in for a system's audio devices, so that device handling can be tested without a sound
 * card. The type hands out its public lists on request, and the devices it creates read the same
 * lists through a reference. A test edits the fields, then calls announceChange or triggers a scan
 * to have the edit noticed. An opened device remembers what it was asked for, unless a reported
 * value overrides it.
 */
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

/** Sound cards that exist only as lists. A test may change them at any time. They never call for audio. */
class ScriptedHardware final : public juce::AudioIODeviceType
{
public:
    ScriptedHardware() : AudioIODeviceType ("Scripted") {}

    juce::StringArray outputs { "Speakers", "", "Headphones", "Broken" };
    juce::StringArray inputs { "Interface", "Webcam" };
    /* Stays out of the inputs until a scan merges it in. Names already listed are not added twice,
       so repeated scans change nothing more. */
    juce::StringArray inputsFoundByNextScan;
    juce::StringArray inputChannels { " Mic L ", "Mic R", "  " };
    juce::Array<double> sampleRates { 44100.0, 48000.0 };
    juce::Array<int> bufferSizes { 256, 480 };
    bool separateInputsAndOutputs = true;
    /* Matched against the device's name on each open, so a test can make any device refuse, or
       accept again. */
    juce::String refusingOutput = "Broken";

    /** What an open device claims to run at, in place of what it was asked for. */
    std::optional<double> reportedRate;
    std::optional<int> reportedBufferSize;

    /* The base class keeps its notifier protected, so this opens it to tests. */
    void announceChange() { callDeviceChangeListeners(); }

    void scanForDevices() override { inputs.mergeArray (inputsFoundByNextScan); }
    juce::StringArray getDeviceNames (bool wantInputs) const override { return wantInputs ? inputs : outputs; }
    int getDefaultDeviceIndex (bool) const override { return 0; }
    int getIndexOfDevice (juce::AudioIODevice*, bool) const override { return 0; }
    bool hasSeparateInputsAndOutputs() const override { return separateInputsAndOutputs; }

    juce::AudioIODevice* createDevice (const juce::String& output, const juce::String& input) override
    {
        /* The caller owns the device. It carries one name only: "Speakers" with "Webcam" gives a
           device called "Speakers". */
        return new Device (*this, output.isNotEmpty() ? output : input);
    }

private:
    class Device final : public juce::AudioIODevice
    {
    public:
        Device (const ScriptedHardware& owner, const juce::String& deviceName)
            : AudioIODevice (deviceName, owner.getTypeName()),
              hardware (owner)
        {
        }

        juce::String open (const juce::BigInteger& ins, const juce::BigInteger& outs, double newRate,
                           int newSize) override
        {
            /* The request is stored even when the open is then refused. */
            std::tie (activeInputs, activeOutputs, rate, bufferSize) = std::tie (ins, outs, newRate, newSize);
            opened = getName() != hardware.refusingOutput;
            /* JUCE takes an empty string as success and any other text as the error. */
            return opened ? "" : "The device is busy";
        }

        void start (juce::AudioIODeviceCallback* newCallback) override
        {
            /* Set before the call below, so isPlaying() is already true when the callback asks. */
            callback = newCallback;
            callback->audioDeviceAboutToStart (this);
        }

        void stop() override
        {
            /* Clearing the callback first means that a second stop() notifies nobody and that
               isPlaying() is already false during the call. */
            if (auto* stopped = std::exchange (callback, nullptr))
                stopped->audioDeviceStopped();
        }

        void close() override { opened = false; }
        bool isOpen() override { return opened; }
        bool isPlaying() override { return callback != nullptr; }
        juce::String getLastError() override { return {}; }

        juce::StringArray getOutputChannelNames() override { return { "Left", "Right" }; }
        juce::StringArray getInputChannelNames() override { return hardware.inputChannels; }
        juce::Array<double> getAvailableSampleRates() override { return hardware.sampleRates; }
        juce::Array<int> getAvailableBufferSizes() override { return hardware.bufferSizes; }
        int getDefaultBufferSize() override { return hardware.bufferSizes.getFirst(); }

        /* Looked up on each call, so setting reportedRate also affects a device that is already
           open. */
        double getCurrentSampleRate() override { return hardware.reportedRate.value_or (rate); }
        int getCurrentBufferSizeSamples() override { return hardware.reportedBufferSize.value_or (bufferSize); }
        int getCurrentBitDepth() override { return 24; }
        juce::BigInteger getActiveOutputChannels() const override { return activeOutputs; }
        juce::BigInteger getActiveInputChannels() const override { return activeInputs; }
        int getOutputLatencyInSamples() override { return 0; }
        int getInputLatencyInSamples() override { return 0; }

    private:
        /* The type must outlive its devices. */
        const ScriptedHardware& hardware;
        juce::AudioIODeviceCallback* callback = nullptr;
        juce::BigInteger activeInputs, activeOutputs;
        double rate = 0.0;
        int bufferSize = 0;
        bool opened = false;
    };
};

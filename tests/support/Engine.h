#pragma once

#include "engine/VelmorautosamplerAudioProcessor.h"
#include "tests/support/Signals.h"

/** The engine, activated and driven as a host would do it. */
class Engine : public VelmorautosamplerAudioProcessor
{
public:
    explicit Engine (double rate = 48000.0, int channels = 2) { activate (rate, channels); }

    void activate (double rate, int channels = 2)
    {
        releaseResources();
        setPlayConfigDetails (channels, channels, rate, 64);
        prepareToPlay (rate, 64);
    }

    /** Processes the audio in place, cycling through the block sizes. */
    void process (juce::AudioBuffer<float>& audio, const std::vector<int>& blockSizes)
    {
        juce::MidiBuffer midi;
        size_t numBlocks = 0;

        for (int start = 0; start < audio.getNumSamples();)
        {
            const auto size = juce::jmin (blockSizes[numBlocks++ % blockSizes.size()], audio.getNumSamples() - start);
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, size);
            processBlock (block, midi);
            start += size;
        }
    }

    /** Plays one signal for each input, and returns the output. */
    juce::AudioBuffer<float> playChannels (const std::vector<Signal>& channels, const std::vector<int>& sizes = { 64 })
    {
        auto audio = toBuffer (channels);
        process (audio, sizes);
        return audio;
    }

    /** Plays the signal into every input, and returns the first output. */
    Signal play (const Signal& signal, const std::vector<int>& blockSizes = { 64 })
    {
        return channelOf (playChannels (std::vector ((size_t) getTotalNumInputChannels(), signal), blockSizes), 0);
    }

    void record (const Signal& signal, const std::vector<int>& blockSizes = { 64 })
    {
        setListening (true);
        play (signal, blockSizes);
    }

    /** Stores a short take of this level for each of the peaks, without playing it. */
    void store (const std::vector<float>& peaks)
    {
        for (const auto peak : peaks)
            storeTake (toBuffer ({ steady (peak, 100) }), peak, peak);
    }

    /** What a click on the cell sounds like: the take times previewGain. */
    Signal audition (int column, int row)
    {
        previewCell (column, row);
        return play (silence (getCellInfo (column, row).numSamples));
    }

    /** A value of each take in the grid, softest take first. */
    template <typename Value>
    std::vector<Value> list (Value GridCellInfo::*member) const
    {
        std::vector<Value> values;

        for (int column = 0; column < maxColumns; ++column)
            for (int row = 0; row < maxRows; ++row)
                if (const auto info = getCellInfo (column, row); info.hasTake)
                    values.push_back (info.*member);

        return values;
    }

    std::vector<float> peaks() const { return list (&GridCellInfo::peak); }
    std::vector<int> lengths() const { return list (&GridCellInfo::numSamples); }

    std::array<int, 3> settings() const { return { getColumns(), getRows(), getRetriggerMs() }; }

    void restore (const juce::String& xml)
    {
        juce::MemoryBlock block;
        copyXmlToBinary (*juce::parseXML (xml), block);
        setStateInformation (block.getData(), (int) block.getSize());
    }

    static constexpr float previewGain = 0.85f;
};

/** Enough notes to fill the grid, in no order of loudness. */
inline const std::vector<float> twelvePeaks { 0.35f, 0.9f,  0.05f, 0.6f,  0.15f, 0.75f,
                                              0.1f,  0.45f, 0.25f, 0.98f, 0.2f,  0.5f };

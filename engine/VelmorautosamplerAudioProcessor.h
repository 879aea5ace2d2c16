#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

/** One stored take. Levels are linear, and measured over all channels. */
struct CapturedTake
{
    juce::AudioBuffer<float> audio;
    float peak = 0.0f;
    float rms = 0.0f;
    double sampleRate = 0.0; ///< The rate it was recorded at.
    int sequence = 0;        ///< Recording order, which ranks takes of equal loudness.
};

/** What the window polls. */
struct CaptureStatus
{
    bool listening = false;
    bool gridFull = false;
    int columns = 6;
    int rows = 2;
    int numTakes = 0; ///< Stored takes, whether the grid has room for them or not.
    int filledCells = 0;
    int totalCells = 12;
    int droppedTakes = 0;
    float levelDb = -100.0f; ///< The largest input level since the previous poll.
};

/** One cell of the grid. An empty cell reports zeros. */
struct GridCellInfo
{
    bool inRange = false;
    bool hasTake = false;
    float peak = 0.0f;
    float rms = 0.0f;
    double sampleRate = 0.0;
    int numSamples = 0;
    double seconds = 0.0;
};

/** The result of trimTake(). It has no frames when the recording held no note. */
struct TrimmedTake
{
    juce::AudioBuffer<float> audio;
    float peak = 0.0f;
    float rms = 0.0f;
};

/** Cuts a recording down to its note, fades the end and measures the result. Allocates once, for the result. */
TrimmedTake trimTake (const juce::AudioBuffer<float>& raw, double sampleRate);

/** The engine: an effect that passes its input through, catches each note in it as a take, and ranks the takes
    into a grid of velocity layers (columns, softest first) by round robins (rows).

    processBlock() and storeTake() run on the audio thread. Everything else is for the message thread, and is
    safe while audio runs, except prepareToPlay() and releaseResources(). The engine never calls its editor.

    The takes live in memory until they are cleared or the engine is deleted. The host's project keeps only the
    grid size and the retrigger time.
*/
class VelmorautosamplerAudioProcessor : public juce::AudioProcessor
{
public:
    static constexpr int maxColumns = 6;
    static constexpr int maxRows = 2;
    static constexpr int maxTakes = maxColumns * maxRows;

    static constexpr int minRetriggerMs = 20;
    static constexpr int maxRetriggerMs = 500;
    static constexpr int defaultRetriggerMs = 70;

    VelmorautosamplerAudioProcessor();

    //==============================================================================
    /** Starts or stops catching notes. Stopping abandons the take in progress. A full grid refuses to listen. */
    void setListening (bool on);
    bool isListening() const { return listening; }

    /** Forgets every take, the one in progress too, and stops the preview. Listening stays as it was. */
    void clearAllTakes();

    /** Clamps the size and lays the takes out again. The loudest takes that no longer fit stay stored. */
    void setGridSize (int newColumns, int newRows);
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getTotalCells() const { return columns * rows; }
    static constexpr int getCellIndex (int column, int row) { return column + row * maxColumns; }

    /** Sets how long a take must be before a new attack may end it. The time is clamped. */
    void setRetriggerMs (int ms);
    int getRetriggerMs() const { return retriggerMs; }

    /** Plays a cell's take from its start, on top of the input. An empty cell changes nothing. */
    void previewCell (int column, int row);

    /** Reading the status resets the input level that it reports. */
    CaptureStatus getStatus();
    GridCellInfo getCellInfo (int column, int row) const;

    /** Audio thread: keeps a finished take, and stops listening once the grid is full. */
    void storeTake (juce::AudioBuffer<float> audio, float peak, float rms);

    //==============================================================================
    /** Writes each filled cell into the folder as a 24-bit WAV file, such as "kick_v01_rr02.wav".

        A file of the same name is replaced without asking, but only by a complete one. Returns true when every
        file was written; the message describes the outcome either way.
    */
    bool saveTakes (const juce::File& folder, const juce::String& baseName, juce::String& message) const;

    /** The files that saveTakes() would write now. */
    std::vector<juce::File> getExportFiles (const juce::File& folder, const juce::String& baseName) const;

    //==============================================================================
    void prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    bool isBusesLayoutSupported (const BusesLayout&) const override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    static constexpr int noTake = -1;
    static constexpr int noPreview = -1;
    static constexpr double defaultSampleRate = 44100.0;

    // Capture.cpp
    void resetCapture();
    void captureBlock (const juce::AudioBuffer<float>& input, int numInputs);
    void writePreRoll (const juce::AudioBuffer<float>& input, int frame, int numInputs);
    void startTake (int preRollCount);
    void appendSample (const juce::AudioBuffer<float>& input, int frame, int numInputs, float level);
    bool shouldRetrigger (float level) const;
    void splitTake();
    int findCutPoint() const;
    int copyTailToCarryOver (int cut);
    void restoreCarryOver (int count);
    void finishTake (int limit);
    void clearTakeProgress();
    void raiseMeterPeak (float level);
    void mixPreview (juce::AudioBuffer<float>& buffer, int numOutputs);
    int retriggerSamplesFor (int ms) const;

    // TakeStore.cpp. The caller holds takesMutex.
    void arrangeGrid();
    void stopListeningIfGridIsFull();
    int countFilledCells() const;
    const CapturedTake* findTake (int column, int row) const;

    // Export.cpp
    template <typename Visitor>
    void forEachFilledCell (Visitor&&) const;

    //==============================================================================
    std::atomic<bool> listening { false };
    std::atomic<bool> gridFull { false };

    /** Set by the message thread; the audio thread resets the capture at the start of its next block. */
    std::atomic<bool> captureResetPending { false };

    /** Written by the message thread under takesMutex, which the audio thread holds to read them. */
    int columns = maxColumns;
    int rows = maxRows;

    int retriggerMs = defaultRetriggerMs;
    std::atomic<int> retriggerSamples { 0 };
    std::atomic<int> droppedTakes { 0 };

    /** Largest input level since the last status poll. Raised by the audio thread. */
    std::atomic<float> meterPeak { 0.0f };

    /** Guards the three members below. Never held together with previewMutex. */
    mutable std::mutex takesMutex;
    std::vector<CapturedTake> takes;
    std::array<int, maxTakes> cellToTake;
    int nextTakeSequence = 0;

    /** Guards the two members below. The audio thread takes it in every block, so nothing slow happens under it. */
    std::mutex previewMutex;
    juce::AudioBuffer<float> previewBuffer;
    int previewPosition = noPreview;

    // Written only by prepareToPlay(). The lengths are in frames.
    double sampleRate = defaultSampleRate;
    int numChannels = 2;
    int maxTakeSamples = 0;
    int preRollSamples = 0;
    int silenceEndSamples = 0;
    int minTakeSamples = 0;
    int quietSamplesForRetrigger = 0;
    int cutSearchSamples = 0;
    float envelopeDecay = 0.995f;

    // The capture state, which belongs to the audio thread.
    bool capturing = false;
    int capturePosition = 0;
    int preRollWritePosition = 0;
    int silentRun = 0;
    int quietRun = 0;
    float envelope = 0.0f;
    juce::AudioBuffer<float> captureBuffer;   ///< The take in progress. Frames from capturePosition on are stale.
    juce::AudioBuffer<float> preRollBuffer;   ///< A ring of the latest frames heard between takes.
    juce::AudioBuffer<float> carryOverBuffer; ///< The frames after a retrigger's cut, which open the next take.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorautosamplerAudioProcessor)
};

// The takes, their places in the grid, and the operations that the window calls.

#include "engine/VelmorautosamplerAudioProcessor.h"

#include <algorithm>
#include <cmath>

namespace
{
// The weights add up to 1, so the score stays on the same linear scale as the levels. A peak of
// 0.5 with an rms of 0.1 scores 0.36 + 0.028 = 0.388.
constexpr float peakWeight = 0.72f;
constexpr float rmsWeight = 0.28f;
constexpr float levelFloorDb = -100.0f;

float loudnessScore (const CapturedTake& take)
{
    return peakWeight * take.peak + rmsWeight * take.rms;
}

// Pairs compare by score first and by sequence only on a tie, so of two equally loud takes the
// earlier one comes first. No two stored takes share a sequence number, so no two can share a
// rank.
bool ranksBefore (const CapturedTake& a, const CapturedTake& b)
{
    return std::pair (loudnessScore (a), a.sequence) < std::pair (loudnessScore (b), b.sequence);
}

juce::AudioBuffer<float> resample (const juce::AudioBuffer<float>& source, double sourceRate, double targetRate)
{
    // The interpolator's delay is added, so that the end of the fade is not cut off.
    const auto ratio = sourceRate / targetRate;
    // The ratio is the number of source frames used for each result frame. A 48000 Hz take played
    // at 96000 Hz has a ratio of 0.5, so its length roughly doubles, and rounding up keeps the
    // last partial frame.
    const auto sourceLength = source.getNumSamples() + (double) juce::LagrangeInterpolator::getBaseLatency();
    juce::AudioBuffer<float> result (source.getNumChannels(), (int) std::ceil (sourceLength / ratio));

    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        // An interpolator remembers the latest samples it was fed, so each channel needs a fresh
        // one. Sharing it would leak the end of one channel into the start of the next.
        juce::LagrangeInterpolator interpolator;
        // The last argument turns wrapping off, so once the source runs out the interpolator reads
        // silence instead of looping back.
        interpolator.process (ratio, source.getReadPointer (channel), result.getWritePointer (channel),
                              result.getNumSamples(), source.getNumSamples(), 0);
    }

    return result;
}
} // namespace

//==============================================================================
void VelmorautosamplerAudioProcessor::storeTake (juce::AudioBuffer<float> audio, float peak, float rms)
{
    const std::scoped_lock lock (takesMutex);

    // This limit also keeps push_back() within the capacity reserved beforehand, so the vector
    // does not reallocate on the audio thread.
    if (takes.size() < (size_t) maxTakes)
    {
        takes.push_back ({ std::move (audio), peak, rms, sampleRate, nextTakeSequence++ });
        arrangeGrid();
    }
    else
    {
        ++droppedTakes;
    }

    stopListeningIfGridIsFull();
}

// Rebuilds the whole map, because a new take can land between two others and shift every louder
// one. With two rows, rank 3 goes to column 1, row 1, which is cell 1 + 1 * 6 = 7. The stride is
// maxColumns whatever the current size, so a cell's index does not depend on it.
void VelmorautosamplerAudioProcessor::arrangeGrid()
{
    cellToTake.fill (noTake);

    // A take's rank is the number of takes before it. Unlike std::stable_sort, counting them allocates nothing.
    for (size_t index = 0; index < takes.size(); ++index)
    {
        const auto isBefore = [&] (const CapturedTake& other) { return ranksBefore (other, takes[index]); };
        const auto rank = (int) std::count_if (takes.begin(), takes.end(), isBefore);

        // Takes ranked past the last cell stay in the vector without a place. In a 2 by 2 grid the
        // fifth softest take has rank 4 and gets none, until a larger grid makes room.
        if (rank < getTotalCells())
            cellToTake[(size_t) getCellIndex (rank / rows, rank % rows)] = (int) index;
    }
}

void VelmorautosamplerAudioProcessor::stopListeningIfGridIsFull()
{
    // Growing the grid can clear this flag again, but listening stays off until setListening() is
    // called.
    gridFull = countFilledCells() >= getTotalCells();

    if (gridFull)
        listening = false;
}

int VelmorautosamplerAudioProcessor::countFilledCells() const
{
    // Cells outside the current grid hold noTake as well, so subtracting the empty ones from the
    // whole array is right for every grid size.
    return maxTakes - (int) std::count (cellToTake.begin(), cellToTake.end(), noTake);
}

// The pointer refers into the vector, so use it only while takesMutex is held. The check is
// against the largest grid, which is enough to keep the array access in bounds.
const CapturedTake* VelmorautosamplerAudioProcessor::findTake (int column, int row) const
{
    if (! juce::isPositiveAndBelow (column, maxColumns) || ! juce::isPositiveAndBelow (row, maxRows))
        return nullptr;

    const auto index = cellToTake[(size_t) getCellIndex (column, row)];
    return index != noTake ? &takes[(size_t) index] : nullptr;
}

//==============================================================================
void VelmorautosamplerAudioProcessor::setListening (bool on)
{
    const auto shouldListen = on && ! gridFull;
    listening = shouldListen;

    // A start refused by a full grid ends up here too, not just a stop.
    if (! shouldListen)
        captureResetPending = true;
}

void VelmorautosamplerAudioProcessor::clearAllTakes()
{
    // The old audio is swapped out and freed after the locks are released, so the audio thread never waits for that.
    std::vector<CapturedTake> oldTakes;
    // This vector becomes the live one after the swap, so it must already have room for every take
    // that storeTake() may add.
    oldTakes.reserve (maxTakes);
    juce::AudioBuffer<float> oldPreview;

    {
        const std::scoped_lock lock (takesMutex);
        takes.swap (oldTakes);
        cellToTake.fill (noTake);
        nextTakeSequence = 0;
        droppedTakes = 0;
        gridFull = false;
    }

    {
        const std::scoped_lock lock (previewMutex);
        std::swap (previewBuffer, oldPreview);
        previewPosition = noPreview;
    }

    captureResetPending = true;
}

void VelmorautosamplerAudioProcessor::setGridSize (int newColumns, int newRows)
{
    const std::scoped_lock lock (takesMutex);
    // The lower limit matters beyond display: arrangeGrid() divides by rows, and a restored
    // project could ask for 0.
    columns = juce::jlimit (1, maxColumns, newColumns);
    rows = juce::jlimit (1, maxRows, newRows);
    // The cells must be laid out first, because the check for a full grid counts them.
    arrangeGrid();
    stopListeningIfGridIsFull();
}

void VelmorautosamplerAudioProcessor::setRetriggerMs (int ms)
{
    retriggerMs = juce::jlimit (minRetriggerMs, maxRetriggerMs, ms);
    retriggerSamples = retriggerSamplesFor (retriggerMs);
}

void VelmorautosamplerAudioProcessor::previewCell (int column, int row)
{
    // Works on a copy, so the slow resampling below holds neither lock. It stays empty if the cell
    // has no take.
    CapturedTake copy;

    {
        const std::scoped_lock lock (takesMutex);

        if (const auto* take = findTake (column, row))
            copy = *take;
    }

    if (copy.audio.getNumSamples() == 0)
        return;

    if (! juce::exactlyEqual (copy.sampleRate, sampleRate))
        copy.audio = resample (copy.audio, copy.sampleRate, sampleRate);

    // The old preview is freed with the copy, after the lock is released.
    const std::scoped_lock lock (previewMutex);
    std::swap (previewBuffer, copy.audio);
    // Buffer and position change under one lock, so the audio thread cannot apply an old position
    // to the new buffer.
    previewPosition = 0;
}

//==============================================================================
CaptureStatus VelmorautosamplerAudioProcessor::getStatus()
{
    CaptureStatus status;
    status.listening = listening;
    status.gridFull = gridFull;
    status.columns = columns;
    status.rows = rows;
    status.totalCells = getTotalCells();
    status.droppedTakes = droppedTakes;
    // Reading and zeroing in one step loses no peak raised in between. Silence reports the floor
    // of -100 dB, and a peak of 0.5 about -6 dB.
    status.levelDb = juce::Decibels::gainToDecibels (meterPeak.exchange (0.0f), levelFloorDb);

    const std::scoped_lock lock (takesMutex);
    status.numTakes = (int) takes.size();
    status.filledCells = countFilledCells();
    return status;
}

GridCellInfo VelmorautosamplerAudioProcessor::getCellInfo (int column, int row) const
{
    GridCellInfo info;
    // Tested against the current grid, whereas findTake() allows for the largest one.
    info.inRange = juce::isPositiveAndBelow (column, columns) && juce::isPositiveAndBelow (row, rows);

    const std::scoped_lock lock (takesMutex);

    if (const auto* take = findTake (column, row))
    {
        info.hasTake = true;
        info.peak = take->peak;
        info.rms = take->rms;
        info.sampleRate = take->sampleRate;
        info.numSamples = take->audio.getNumSamples();
        info.seconds = info.numSamples / info.sampleRate;
    }

    return info;
}

// The audio thread's half of the engine: the meter, note detection and the preview mix.

#include "engine/VelmorautosamplerAudioProcessor.h"

#include <cmath>
#include <limits>

namespace
{
// The levels are linear sample values, in the order silence 0.0032, keep 0.006, quiet 0.012, onset
// 0.02. The gap between quiet and onset stops a signal that hovers around one threshold from
// retriggering over and over.
constexpr float onsetLevel = 0.02f;     // about -34 dBFS: starts a take, and is the softest retrigger
constexpr float quietLevel = 0.012f;    // a run below it lets any onset retrigger
constexpr float silenceLevel = 0.0032f; // a run below it ends the take
constexpr float attackRatio = 1.35f;    // without a quiet run, an attack must be this many times the envelope...
constexpr float attackRise = 0.006f;    // ...and this much above it
constexpr float keepLevel = 0.006f;     // a softer take is discarded
constexpr float previewGain = 0.85f;

constexpr double maxTakeSeconds = 5.0;
constexpr double minTakeSeconds = 0.03;
constexpr double preRollSeconds = 0.005;
constexpr double silenceEndSeconds = 0.35;
constexpr double quietSeconds = 0.01;
constexpr double envelopeSeconds = 0.012;
constexpr double cutSearchSeconds = 0.012;
constexpr double cutWindowHalfSeconds = 0.00035;

// Both stand for "no limit" and are recognised by being negative, since 0 is a real count:
// splitTake() starts a take with no pre-roll at all.
constexpr int wholePreRoll = -1;
constexpr int wholeTake = -1;

// At least one frame, so that no buffer is empty and no run length is zero, however low the sample
// rate.
int framesFor (double seconds, double sampleRate)
{
    return juce::jmax (1, juce::roundToInt (seconds * sampleRate));
}

/** One NaN or infinity would spoil a take's levels, and with them the whole ranking, so it reads as silence. */
float readSample (const juce::AudioBuffer<float>& input, int channel, int frame)
{
    const auto sample = input.getSample (channel, frame);
    return std::isfinite (sample) ? sample : 0.0f;
}

// The loudest channel decides, so a note in just one side of a stereo input still counts in full.
float frameLevel (const juce::AudioBuffer<float>& input, int frame, int numInputs)
{
    auto level = 0.0f;

    for (int channel = 0; channel < numInputs; ++channel)
        level = juce::jmax (level, std::abs (readSample (input, channel, frame)));

    return level;
}

float blockLevel (const juce::AudioBuffer<float>& input, int numInputs)
{
    auto level = 0.0f;

    for (int frame = 0; frame < input.getNumSamples(); ++frame)
        level = juce::jmax (level, frameLevel (input, frame, numInputs));

    return level;
}

void recordFrame (juce::AudioBuffer<float>& dest, int destFrame, const juce::AudioBuffer<float>& input, int frame,
                  int numInputs)
{
    // A block may bring fewer channels than the buffers were prepared for; the rest are written as
    // silence, so that no older audio remains in them.
    for (int channel = 0; channel < dest.getNumChannels(); ++channel)
        dest.setSample (channel, destFrame, channel < numInputs ? readSample (input, channel, frame) : 0.0f);
}

void copyFrames (juce::AudioBuffer<float>& dest, int destStart, const juce::AudioBuffer<float>& source, int sourceStart,
                 int count)
{
    for (int channel = 0; channel < dest.getNumChannels(); ++channel)
        dest.copyFrom (channel, destStart, source, channel, sourceStart, count);
}

/** Also writes to the whole buffer, so that the system maps its pages now and not during the first take. */
void prepareBuffer (juce::AudioBuffer<float>& buffer, int numChannels, int numFrames)
{
    buffer.setSize (numChannels, numFrames, false, false, true);
    // An AudioBuffer that believes itself clear skips the work in clear(), and the pages would
    // stay untouched.
    buffer.setNotClear();
    buffer.clear();
}
} // namespace

//==============================================================================
void VelmorautosamplerAudioProcessor::prepareToPlay (double newSampleRate, int)
{
    // The rate is set first because everything below derives from it. At 48 kHz a take holds up to
    // 240000 frames, the pre-roll 240 and the cut search 576.
    sampleRate = newSampleRate > 0.0 ? newSampleRate : defaultSampleRate;
    numChannels = juce::jmax (1, getTotalNumInputChannels());

    maxTakeSamples = juce::roundToInt (maxTakeSeconds * sampleRate);
    preRollSamples = framesFor (preRollSeconds, sampleRate);
    silenceEndSamples = framesFor (silenceEndSeconds, sampleRate);
    minTakeSamples = framesFor (minTakeSeconds, sampleRate);
    retriggerSamples = retriggerSamplesFor (retriggerMs);
    quietSamplesForRetrigger = framesFor (quietSeconds, sampleRate);
    cutSearchSamples = framesFor (cutSearchSeconds, sampleRate);
    // The factor for one frame: after 12 ms without new sound the envelope has fallen to about 37
    // percent.
    envelopeDecay = std::exp (-1.0f / (float) (envelopeSeconds * sampleRate));

    prepareBuffer (captureBuffer, numChannels, maxTakeSamples);
    prepareBuffer (preRollBuffer, numChannels, preRollSamples);
    prepareBuffer (carryOverBuffer, numChannels, cutSearchSamples);
    resetCapture();
}

void VelmorautosamplerAudioProcessor::releaseResources()
{
    resetCapture();
}

int VelmorautosamplerAudioProcessor::retriggerSamplesFor (int ms) const
{
    // The value is clamped before it is converted, so any input gives a usable span. At 48 kHz, 10
    // ms are 480 frames.
    return juce::jmax (1, juce::roundToInt (juce::jlimit (minRetriggerMs, maxRetriggerMs, ms) * sampleRate / 1000.0));
}

void VelmorautosamplerAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    // exchange() reads and lowers the flag in one step, so a request that arrives just then is not
    // lost but served in the next block.
    if (captureResetPending.exchange (false))
        resetCapture();

    const auto numInputs = juce::jmin (getTotalNumInputChannels(), buffer.getNumChannels());
    const auto numOutputs = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());

    // Output channels without a matching input may hold leftovers, and mixPreview() adds to what
    // is there.
    for (int channel = numInputs; channel < numOutputs; ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    if (! listening)
    {
        raiseMeterPeak (blockLevel (buffer, numInputs));

        // Listening was switched off in the middle of a take, which is dropped and not stored.
        if (capturing)
            resetCapture();
    }
    else if (numInputs > 0)
    {
        captureBlock (buffer, numInputs);
    }

    // Last, so that neither the meter nor a take ever hears the preview.
    mixPreview (buffer, numOutputs);
}

//==============================================================================
void VelmorautosamplerAudioProcessor::captureBlock (const juce::AudioBuffer<float>& input, int numInputs)
{
    auto blockPeak = 0.0f;

    for (int frame = 0; frame < input.getNumSamples(); ++frame)
    {
        const auto level = frameLevel (input, frame, numInputs);
        blockPeak = juce::jmax (blockPeak, level);

        if (capturing)
        {
            // The attack is judged before this frame is appended, so it is compared with the
            // envelope of the earlier frames, and after a split it lands in the new take. The
            // minimum distance counts from the start of the take, including its pre-roll or
            // carried tail.
            if (capturePosition >= retriggerSamples && shouldRetrigger (level))
                splitTake();
        }
        else if (level >= onsetLevel && ! gridFull)
        {
            startTake (wholePreRoll);
        }
        else
        {
            writePreRoll (input, frame, numInputs);
        }

        // Tested again, not joined to the branches above: a take that has just started must get
        // this frame, while a split that filled the grid leaves nothing to append to.
        if (capturing)
            appendSample (input, frame, numInputs, level);
    }

    raiseMeterPeak (blockPeak);
}

void VelmorautosamplerAudioProcessor::writePreRoll (const juce::AudioBuffer<float>& input, int frame, int numInputs)
{
    if (preRollSamples <= 0)
        return;

    recordFrame (preRollBuffer, preRollWritePosition, input, frame, numInputs);
    preRollWritePosition = (preRollWritePosition + 1) % preRollSamples;
}

void VelmorautosamplerAudioProcessor::startTake (int preRollCount)
{
    clearTakeProgress();
    capturing = true;

    // Only the whole pre-roll or none is ever asked for. The copy begins at the oldest frame, so a
    // count in between would get the oldest frames and not the latest.
    const auto count = juce::jmin (preRollCount < 0 ? preRollSamples : preRollCount, preRollSamples, maxTakeSamples);

    // The ring's write position is also its oldest frame.
    const auto beforeWrap = juce::jmin (count, preRollSamples - preRollWritePosition);
    // Unrolls the ring in time order. With 240 frames and the write position at 100, frames 100 to
    // 239 come first, then 0 to 99.
    copyFrames (captureBuffer, 0, preRollBuffer, preRollWritePosition, beforeWrap);
    copyFrames (captureBuffer, beforeWrap, preRollBuffer, 0, count - beforeWrap);
    capturePosition = count;
}

void VelmorautosamplerAudioProcessor::appendSample (const juce::AudioBuffer<float>& input, int frame, int numInputs,
                                                    float level)
{
    if (capturePosition >= maxTakeSamples)
    {
        finishTake (wholeTake);
        return;
    }

    recordFrame (captureBuffer, capturePosition++, input, frame, numInputs);

    // The envelope jumps up with the level but sinks slowly, so the swings within one note do not
    // look like new attacks.
    quietRun = level < quietLevel ? quietRun + 1 : 0;
    envelope = juce::jmax (envelope * envelopeDecay, level);
    // Silence counts only once the take is longer than the minimum. At 48 kHz that is 1440 frames
    // plus a run of 16800, so silence cannot end a take before frame 18240.
    silentRun = capturePosition > minTakeSamples && level < silenceLevel ? silentRun + 1 : 0;

    if (silentRun >= silenceEndSamples || capturePosition >= maxTakeSamples)
        finishTake (wholeTake);
}

void VelmorautosamplerAudioProcessor::finishTake (int limit)
{
    // The length must be read before clearTakeProgress() sets the position to 0. The audio itself
    // stays in captureBuffer.
    const auto length = limit < 0 ? capturePosition : juce::jmin (capturePosition, limit);
    clearTakeProgress();

    if (length <= minTakeSamples)
        return;

    // The view refers to captureBuffer's own memory and copies nothing; it merely ends at the
    // take's length.
    const juce::AudioBuffer<float> rawView (captureBuffer.getArrayOfWritePointers(), numChannels, length);
    auto trimmed = trimTake (rawView, sampleRate);

    if (trimmed.peak >= keepLevel)
        storeTake (std::move (trimmed.audio), trimmed.peak, trimmed.rms);
}

void VelmorautosamplerAudioProcessor::clearTakeProgress()
{
    capturing = false;
    capturePosition = 0;
    silentRun = 0;
    quietRun = 0;
    envelope = 0.0f;
}

void VelmorautosamplerAudioProcessor::resetCapture()
{
    clearTakeProgress();

    // The other two buffers are always written before they are read.
    preRollBuffer.clear();
    preRollWritePosition = 0;
}

//==============================================================================
bool VelmorautosamplerAudioProcessor::shouldRetrigger (float level) const
{
    if (level < onsetLevel)
        return false;

    // Ratio and rise guard different ranges. With the envelope at 0.1, the ratio asks for 0.135;
    // at 0.015 it would accept 0.02025, but the rise asks for 0.021.
    return quietRun >= quietSamplesForRetrigger || (level >= envelope * attackRatio && level - envelope >= attackRise);
}

/** Ends the take just before a new attack and, unless that was the last take wanted, opens the next one there. */
void VelmorautosamplerAudioProcessor::splitTake()
{
    const auto cut = findCutPoint();
    // The tail must be saved before finishTake(), which resets the position that its length is
    // computed from.
    const auto carried = copyTailToCarryOver (cut);
    finishTake (cut);

    if (gridFull || ! listening)
        return;

    // No pre-roll is needed, as the carried tail already holds the moments before the attack.
    // startTake() resets the position, so the tail is put back after it.
    startTake (0);
    restoreCarryOver (carried);
}

/** The earliest of the quietest moments shortly before the attack, so that the next take gets all of its rise. */
int VelmorautosamplerAudioProcessor::findCutPoint() const
{
    // After a quiet run the attack stands clear of the old note, so the cut falls right here and
    // nothing is carried over.
    if (quietRun >= quietSamplesForRetrigger)
        return capturePosition;

    const auto halfWindow = framesFor (cutWindowHalfSeconds, sampleRate);
    const juce::Range<int> searched (juce::jmax (0, capturePosition - cutSearchSamples), capturePosition);

    auto quietest = std::numeric_limits<float>::max();
    auto cut = capturePosition;

    for (auto frame = searched.getStart(); frame < searched.getEnd(); ++frame)
    {
        // Each candidate is judged by the peak around it, 17 frames to either side at 48 kHz. A
        // single frame would not do, because a loud wave passes through zero too. The window is
        // clipped to the searched range.
        const auto window = searched.getIntersectionWith ({ frame - halfWindow, frame + halfWindow + 1 });
        const auto level = captureBuffer.getMagnitude (window.getStart(), window.getLength());

        // A strict comparison, so that the first of several equal moments wins.
        if (level < quietest)
        {
            quietest = level;
            cut = frame;
        }
    }

    return cut;
}

/** The tail always fits: the buffer is as long as the span that findCutPoint() searches. */
int VelmorautosamplerAudioProcessor::copyTailToCarryOver (int cut)
{
    const auto count = capturePosition - cut;
    copyFrames (carryOverBuffer, 0, captureBuffer, cut, count);
    return count;
}

void VelmorautosamplerAudioProcessor::restoreCarryOver (int count)
{
    copyFrames (captureBuffer, 0, carryOverBuffer, 0, count);
    capturePosition = count;
}

//==============================================================================
void VelmorautosamplerAudioProcessor::raiseMeterPeak (float level)
{
    auto current = meterPeak.load();

    // A failed exchange loads the present peak into current, so the loop tries again until the
    // level is stored or no longer higher. A softer block never lowers the peak.
    while (level > current && ! meterPeak.compare_exchange_weak (current, level))
    {
    }
}

void VelmorautosamplerAudioProcessor::mixPreview (juce::AudioBuffer<float>& buffer, int numOutputs)
{
    const std::scoped_lock lock (previewMutex);

    if (previewPosition == noPreview)
        return;

    const auto count = juce::jmin (buffer.getNumSamples(), previewBuffer.getNumSamples() - previewPosition);

    for (int channel = 0; channel < numOutputs; ++channel)
    {
        // A mono preview has only channel 0, which then feeds every output.
        const auto sourceChannel = juce::jmin (channel, previewBuffer.getNumChannels() - 1);
        buffer.addFrom (channel, 0, previewBuffer, sourceChannel, previewPosition, count, previewGain);
    }

    // A block that could not be filled ends the preview. With 1000 frames and blocks of 512, the
    // second block gets 488 and playback stops. If the end meets a block's edge, the next call
    // finds 0 frames and stops then.
    previewPosition = count < buffer.getNumSamples() ? noPreview : previewPosition + count;
}

// Cuts a recording down to its note and measures it. Runs on the audio thread, once for each take.

#include "engine/VelmorautosamplerAudioProcessor.h"

#include <cmath>

namespace
{
// Both thresholds follow the take's own peak, down to a floor.
constexpr float onsetRatio = 0.018f;
constexpr float onsetFloor = 0.0018f;
constexpr float endRatio = 0.006f;
constexpr float endFloor = 0.001f;

// At 48000 Hz the margins are 192 frames before the note and 3840 after it, and the fade is 96
// frames.
constexpr double preMarginSeconds = 0.004;
constexpr double postMarginSeconds = 0.08;
constexpr double fadeSeconds = 0.002;

// One loud channel is enough, so a note on only one side of a stereo input still counts.
bool reaches (const juce::AudioBuffer<float>& audio, int frame, float threshold)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        if (std::abs (audio.getSample (channel, frame)) >= threshold)
            return true;

    return false;
}

/** The frames to keep, margins included. Empty when nothing is loud enough to be a note. */
juce::Range<int> findNote (const juce::AudioBuffer<float>& raw, double sampleRate)
{
    const auto numFrames = raw.getNumSamples();
    const auto rawPeak = raw.getMagnitude (0, numFrames);

    // A recording without frames has a peak of 0 and leaves here too. Past this point the loudest
    // frame is sure to reach the onset threshold, so the search below finds an onset.
    if (rawPeak < onsetFloor)
        return {};

    // A peak of 0.5 gives thresholds of 0.009 and 0.003. A peak of 0.05 would give 0.0009 and
    // 0.0003, so both floors apply instead.
    const auto onsetThreshold = juce::jmax (rawPeak * onsetRatio, onsetFloor);
    const auto endThreshold = juce::jmax (rawPeak * endRatio, endFloor);

    auto onset = 0;
    while (onset < numFrames && ! reaches (raw, onset, onsetThreshold))
        ++onset;

    // Searching backwards keeps quiet gaps inside the note. The search stops at the onset at the
    // latest.
    auto end = numFrames - 1;
    while (end > onset && ! reaches (raw, end, endThreshold))
        --end;

    // The range excludes its end, hence the + 1. Both margins are clamped to the recording.
    return { juce::jmax (0, onset - juce::roundToInt (preMarginSeconds * sampleRate)),
             juce::jmin (numFrames, end + juce::roundToInt (postMarginSeconds * sampleRate) + 1) };
}

/** Not applyGainRamp(), which stops one step short of silence. */
void fadeOut (juce::AudioBuffer<float>& audio, double sampleRate)
{
    const auto numFrames = audio.getNumSamples();
    // Needs at least one frame, which trimTake() ensures by returning early for an empty range.
    const auto fadeLength = juce::jlimit (1, numFrames, juce::roundToInt (fadeSeconds * sampleRate));
    // With 96 frames there are 95 steps, so the gain runs from exactly 1 down to exactly 0 on the
    // last frame. The minimum of 1 avoids 0 / 0 when the fade is a single frame.
    const auto numSteps = (float) juce::jmax (1, fadeLength - 1);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        auto* samples = audio.getWritePointer (channel);

        for (int fromEnd = 0; fromEnd < fadeLength; ++fromEnd)
            samples[numFrames - 1 - fromEnd] *= (float) fromEnd / numSteps;
    }
}

float measureRms (const juce::AudioBuffer<float>& audio)
{
    // Summed in double, since a float total would lose small squares over a long take.
    auto sum = 0.0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* samples = audio.getReadPointer (channel);

        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
            sum += juce::square ((double) samples[frame]);
    }

    return (float) std::sqrt (sum / ((double) audio.getNumChannels() * audio.getNumSamples()));
}
} // namespace

TrimmedTake trimTake (const juce::AudioBuffer<float>& raw, double sampleRate)
{
    const auto note = findNote (raw, sampleRate);

    if (note.isEmpty())
        return {};

    TrimmedTake take { juce::AudioBuffer<float> (raw.getNumChannels(), note.getLength()) };

    for (int channel = 0; channel < raw.getNumChannels(); ++channel)
        take.audio.copyFrom (channel, 0, raw, channel, note.getStart(), note.getLength());

    // The fade comes before the measurements, so the levels describe the audio that is kept.
    fadeOut (take.audio, sampleRate);
    take.peak = take.audio.getMagnitude (0, note.getLength());
    take.rms = measureRms (take.audio);
    return take;
}

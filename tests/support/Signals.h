/*
 * Builds test audio from small pieces: levels, silences and notes are joined with + and scaled
 * with *. toBuffer turns one signal for each channel into a JUCE buffer, and channelOf copies a
 * channel back out for comparison.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** One channel of test audio. */
using Signal = std::vector<float>;

/* The left operand is taken by value, so the caller's signal is not changed. */
inline Signal operator+ (Signal first, const Signal& second)
{
    std::copy (second.begin(), second.end(), std::back_inserter (first));
    return first;
}

inline Signal operator* (Signal signal, float gain)
{
    for (auto& sample : signal)
        sample *= gain;

    return signal;
}

inline Signal steady (float level, int numFrames)
{
    /* Parentheses matter here: braces would make a signal of two samples, the count and the level. */
    return Signal ((size_t) numFrames, level);
}

inline Signal silence (int numFrames)
{
    return steady (0.0f, numFrames);
}

/** A plucked note that starts at its peak and dies away within its 300 ms. */
inline Signal note (float peak, double sampleRate = 48000.0, double frequency = 440.0)
{
    Signal signal ((size_t) (0.3 * sampleRate));

    for (size_t frame = 0; frame < signal.size(); ++frame)
    {
        const auto time = (double) frame / sampleRate;
        const auto phase = juce::MathConstants<double>::twoPi * frequency * time;
        /* The cosine is 1 at frame 0, so the first sample equals the peak. By 300 ms the decay has
           reached about 0.0002 of it. */
        signal[frame] = peak * (float) (std::exp (-time / 0.035) * std::cos (phase));
    }

    return signal;
}

/** Notes with enough silence after each to end its take. */
inline Signal phrase (const std::vector<float>& peaks, double sampleRate = 48000.0)
{
    /* 0.4 s is 19200 frames at 48000 Hz. One rest also comes before the first note. */
    const auto rest = silence ((int) (0.4 * sampleRate));
    auto signal = rest;

    for (const auto peak : peaks)
        signal = signal + note (peak, sampleRate) + rest;

    return signal;
}

inline juce::AudioBuffer<float> toBuffer (const std::vector<Signal>& channels)
{
    /* The first signal sets the length, so there must be at least one, and the others must be no
       shorter. */
    juce::AudioBuffer<float> buffer ((int) channels.size(), (int) channels.front().size());

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, 0, channels[(size_t) channel].data(), buffer.getNumSamples());

    return buffer;
}

inline Signal channelOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    return Signal (buffer.getReadPointer (channel), buffer.getReadPointer (channel) + buffer.getNumSamples());
}

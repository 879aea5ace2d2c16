/*
 * Runs trimTake on built signals and checks where it cuts, how it fades and what levels it
 * reports. The expected numbers follow from 4 ms kept before the onset, 80 ms after the last loud
 * frame and a 2 ms fade.
 */
#include "tests/support/Engine.h"

#include <gtest/gtest.h>

TEST (Trimming, KeepsTheMarginsAndFadesToExactSilence)
{
    // The hum is below both thresholds, and the note is only on the second channel.
    const auto hum = steady (0.002f, 20000);
    const auto right = steady (0.002f, 500) + steady (-0.5f, 9501) + steady (0.002f, 9999);
    const auto take = trimTake (toBuffer ({ hum, right }), 44100.0);

    // The note spans frames 500 to 10001, so 176 frames are kept before it and 3528 after it.
    Signal expected (right.begin() + 324, right.begin() + 13529);

    // The 88 gains run from 87/87 down to 0 on the last of the 13205 frames.
    for (size_t step = 0; step < 88; ++step)
        expected[13117 + step] *= (float) (87 - step) / 87.0f;

    EXPECT_EQ (channelOf (take.audio, 1), expected);
    EXPECT_EQ (channelOf (take.audio, 0).back(), 0.0f);
    EXPECT_EQ (take.peak, 0.5f);
    // The mean is taken over both channels. The hum adds only about 0.000004, which the tolerance
    // absorbs.
    EXPECT_NEAR (take.rms, 0.5 * std::sqrt (9501.0 / (2 * 13205)), 1.0e-5);
}

TEST (Trimming, FindsTheEndsOfAwkwardRecordings)
{
    const auto gap = silence (5000);
    const struct
    {
        const char* name;
        Signal raw;
        // Margins stop at the recording's ends, so 10 + 1000 + 10 frames stay 1020.
        int length;
        // For the three-frame case the fade's gains are 1, 0.5 and 0, which leaves a peak of 0.5.
        float peak;
    } cases[] {
        { "silence", gap, 0, 0.0f },
        { "too soft for an onset", steady (0.0017f, 5000), 0, 0.0f },
        { "a single click", gap + steady (0.5f, 1) + gap, 192 + 1 + 3840, 0.5f },
        { "no room for margins", silence (10) + steady (1.0f, 1000) + silence (10), 1020, 1.0f },
        { "a tail counts where a lead-in does not",
          gap + steady (0.01f, 500) + steady (1.0f, 1) + steady (0.01f, 500) + gap, 192 + 501 + 3840, 1.0f },
        { "the peak is measured after the fade", steady (0.1f, 999) + steady (1.0f, 1), 1000, 0.1f },
        { "shorter than the fade", silence (1) + steady (1.0f, 2), 3, 0.5f },
    };

    for (const auto& testCase : cases)
    {
        const auto take = trimTake (toBuffer ({ testCase.raw }), 48000.0);
        EXPECT_EQ (take.audio.getNumSamples(), testCase.length) << testCase.name;
        EXPECT_EQ (take.peak, testCase.peak) << testCase.name;
    }
}

/*
 * Plays stored takes back through the engine and compares the output with the take times
 * Engine::previewGain. Each test stores audio, starts a preview by column and row, then runs input
 * through the engine, since a preview moves on only as frames are played. The comparisons of audio
 * are exact, except for the resampled take, which gets a tolerance.
 */
#include "tests/support/Engine.h"

#include <gtest/gtest.h>

TEST (Preview, AddsTheTakeToTheInputOnceAndIsNeitherMeteredNorRecorded)
{
    Engine engine;
    engine.store ({ 0.5f });
    engine.setListening (true);
    engine.previewCell (0, 0);

    // The input is on the left channel only, so the right one shows the preview by itself.
    const auto output = engine.playChannels ({ steady (0.001f, 20000), silence (20000) });

    const auto previewLevel = 0.5f * Engine::previewGain;
    EXPECT_EQ (channelOf (output, 0), steady (previewLevel + 0.001f, 100) + steady (0.001f, 19900));
    EXPECT_EQ (channelOf (output, 1), steady (previewLevel, 100) + silence (19900)) << "a mono take plays on both";

    const auto status = engine.getStatus();
    // 20 * log10 (0.001) is -60 dB, the level of the input without the preview.
    EXPECT_NEAR (status.levelDb, -60.0f, 1.0e-3f);
    EXPECT_EQ (status.numTakes, 1);

    engine.storeTake (toBuffer ({ steady (0.75f, 100), steady (-0.25f, 100) }), 0.75f, 0.75f);
    engine.previewCell (0, 1);

    const auto stereo = engine.playChannels ({ silence (100), silence (100) });
    EXPECT_EQ (channelOf (stereo, 0), steady (0.75f, 100) * Engine::previewGain);
    EXPECT_EQ (channelOf (stereo, 1), steady (-0.25f, 100) * Engine::previewGain) << "a stereo take keeps its sides";
}

TEST (Preview, RestartsOnAFilledCellIgnoresOthersAndStopsOnClear)
{
    const auto take = note (0.5f);
    const auto part = [&] (int start, int end)
    { return Signal (take.begin() + start, take.begin() + end) * Engine::previewGain; };

    Engine engine (48000.0, 1);
    engine.storeTake (toBuffer ({ take, silence ((int) take.size()) }), 0.5f, 0.1f);
    engine.previewCell (0, 0);
    EXPECT_EQ (engine.play (silence (100)), part (0, 100));

    // The first cell is empty and the others lie outside the grid of 6 by 2. Column 6 in row -1
    // and column -6 in row 1 both give 0 as column + 6 * row, so a check of that index alone would
    // restart the filled cell.
    for (const auto& [column, row] : { std::pair (1, 0), std::pair (6, -1), std::pair (-6, 1), std::pair (0, 2) })
        engine.previewCell (column, row);

    EXPECT_EQ (engine.play (silence (100), { 0, 33 }), part (100, 200));

    engine.previewCell (0, 0);
    EXPECT_EQ (engine.play (silence (100)), part (0, 100));

    engine.clearAllTakes();
    EXPECT_EQ (engine.play (silence (100)), silence (100));
}

TEST (Preview, KeepsPitchAndSpeedAfterTheSampleRateChanged)
{
    for (const auto rate : { 44100.0, 96000.0 })
    {
        Engine engine (48000.0);
        engine.storeTake (toBuffer ({ note (0.5f, 48000.0) }), 0.5f, 0.1f);
        engine.activate (rate);
        engine.previewCell (0, 0);

        const auto expected = note (0.5f, rate) * Engine::previewGain;
        const auto heard = engine.play (silence ((int) rate));

        // The interpolator delays the note by two of the take's frames.
        const auto delay = (size_t) juce::roundToInt (2.0 * rate / 48000.0);

        // The delay is 2 frames at 44100 Hz (1.84 rounded) and 4 at 96000 Hz.
        for (size_t frame = 10; frame < expected.size(); ++frame)
            ASSERT_NEAR (heard[frame + delay], expected[frame], 0.01f) << "frame " << frame << " at " << rate;

        // A margin of 10 frames on either side of the note's end is wider than the longest delay,
        // 4 frames.
        EXPECT_NE (heard[expected.size() - 10], 0.0f);
        EXPECT_EQ (heard[expected.size() + 10], 0.0f);
        EXPECT_EQ (engine.getCellInfo (0, 0).sampleRate, 48000.0);
    }
}

// Most telling under ThreadSanitizer.

#include "tests/support/Engine.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <thread>

// One thread plays notes without pause while this one changes settings, previews, restores, reads
// and saves, until 40 saves are made.
TEST (Threads, EveryOperationOfTheWindowIsSafeWhileAudioRuns)
{
    // A low rate and notes back to back make takes arrive as often as possible.
    constexpr auto rate = 8000.0;
    Engine engine (rate);
    const ScratchFolder folder;
    std::atomic<bool> running { true };

    std::thread audioThread (
        [&]
        {
            for (size_t count = 0; running; ++count)
                engine.play (note (twelvePeaks[count % twelvePeaks.size()], rate));
        });

    int numSaves = 0;

    for (int round = 0; numSaves < 40; ++round)
    {
        engine.setListening (round % 11 != 0);
        engine.setRetriggerMs (20 + round % 100);
        engine.previewCell (round % 3, 0);

        // The softest note peaks at 0.05, but listening can resume partway through a note, so the
        // bound is lower.
        for (const auto peak : engine.peaks())
            EXPECT_GT (peak, 0.006f);

        if (round % 5 == 0)
            engine.setGridSize (1 + round % 6, 1 + round % 2);

        if (round % 7 == 0)
            engine.restore (R"(<VELMOR_AUTOSAMPLER_STATE columns="5" rows="2" retriggerMs="40"/>)");

        // All counts come from one status, so they must agree even if a take arrives meanwhile: 4
        // takes in a 3 by 1 grid fill 3 cells.
        const auto status = engine.getStatus();
        EXPECT_EQ (status.filledCells, juce::jmin (status.numTakes, status.totalCells));

        if (status.numTakes >= 3)
        {
            juce::String message;
            engine.setListening (true);
            EXPECT_TRUE (engine.saveTakes (folder.get(), "take", message)) << message;
            engine.clearAllTakes();
            ++numSaves;
        }

        juce::Thread::sleep (1);
    }

    // The thread must end before the engine it uses is destroyed, and destroying a thread that is
    // still joinable would terminate the program.
    running = false;
    audioThread.join();
}

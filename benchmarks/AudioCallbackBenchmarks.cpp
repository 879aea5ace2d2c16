// The audio callback at 48 kHz in stereo, in blocks of 64 frames, which last 1.33 ms.

#include "benchmarks/Ratio.h"
#include "tests/support/Engine.h"

#include <malloc.h>

namespace
{
constexpr int blockSize = 64;
constexpr int takeLength = 5 * 48000;
constexpr int preRollLength = 240;
constexpr int blocksBeforeTheLast = (takeLength - preRollLength - 1) / blockSize;

/** An engine that hears a steady tone, which runs into the 5 s limit. */
struct Session
{
    void run (int numBlocks)
    {
        for (int count = 0; count < numBlocks; ++count)
            engine.processBlock (block, midi);
    }

    void restart (bool listening)
    {
        engine.clearAllTakes();
        engine.setListening (listening);
    }

    Engine engine;
    juce::AudioBuffer<float> block = toBuffer ({ steady (0.5f, blockSize), steady (0.25f, blockSize) });
    juce::MidiBuffer midi;
};

void typicalBlock (benchmark::State& state, bool listening)
{
    Session session;

    while (state.KeepRunningBatch (blocksBeforeTheLast))
    {
        session.restart (listening);
        session.run (blocksBeforeTheLast);
    }
}

/** The yardstick is one copy of the take into fresh memory. The aim is a ratio of at most 1.25. */
void blockThatFinishesALongTake (benchmark::State& state)
{
    // With a fixed threshold malloc never recycles a large block, so both sides pay for new pages every time.
    mallopt (M_MMAP_THRESHOLD, 128 * 1024);

    Session session;
    const auto take = toBuffer ({ steady (0.5f, takeLength), steady (0.25f, takeLength) });

    const auto finishTake = [&]
    {
        session.restart (true);
        session.run (blocksBeforeTheLast);
        const auto seconds = secondsFor ([&] { session.run (1); });

        if (session.engine.getStatus().numTakes != 1)
            state.SkipWithError ("the measured block finished no take");

        return seconds;
    };

    const auto copyTake = [&]
    {
        std::optional<juce::AudioBuffer<float>> copy;
        return secondsFor ([&] { benchmark::DoNotOptimize (copy.emplace (take).getReadPointer (0)); });
    };

    measureRatio (state, finishTake, copyTake);
}
} // namespace

BENCHMARK_CAPTURE (typicalBlock, idle, false);
BENCHMARK_CAPTURE (typicalBlock, capturing, true);
BENCHMARK (blockThatFinishesALongTake)->UseManualTime()->Iterations (200)->Unit (benchmark::kMillisecond);

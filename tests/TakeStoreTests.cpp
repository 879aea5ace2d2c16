/*
 * Checks how the engine ranks takes into grid cells, and what happens when the cells run out.
 * Takes go in with a chosen peak and RMS, so no audio is played, and the results are read back
 * through getCellInfo and getStatus. Each test starts with a fresh engine.
 */
#include "tests/support/Engine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST (TakeStore, RanksByPeakAndRmsThenByRecordingOrder)
{
    Engine engine;
    const auto store = [&] (int length, float peak, float rms)
    { engine.storeTake (toBuffer ({ silence (length) }), peak, rms); };

    // The lengths double as names for the takes, so lengths() shows the order.
    store (1, 0.5f, 0.5f);
    store (2, 0.6f, 0.1f); // The highest peak, yet it scores only 0.46.
    store (3, 0.5f, 0.5f);
    store (24000, 0.2f, 0.15f);
    store (5, 0.45f, 0.45f);

    // 0.46 falls between 0.45 and 0.5. Takes 1 and 3 tie, so the earlier one stays first.
    EXPECT_THAT (engine.lengths(), ElementsAre (24000, 5, 2, 1, 3));
    EXPECT_EQ (engine.getCellInfo (0, 1).numSamples, 5) << "a layer's round robins fill before the next layer";

    const auto softest = engine.getCellInfo (0, 0);
    EXPECT_EQ (std::tuple (softest.peak, softest.rms, softest.sampleRate, softest.seconds),
               std::tuple (0.2f, 0.15f, 48000.0, 0.5));

    // With one row each take gets its own column, so five takes leave column 5 in range but empty.
    engine.setGridSize (6, 1);
    EXPECT_EQ (engine.getCellInfo (4, 0).numSamples, 3);
    EXPECT_TRUE (engine.getCellInfo (5, 0).inRange);
    EXPECT_FALSE (engine.getCellInfo (5, 0).hasTake);

    for (const auto& [column, row] : { std::pair (0, 1), std::pair (6, 0), std::pair (-1, 0), std::pair (0, -1) })
        EXPECT_FALSE (engine.getCellInfo (column, row).inRange || engine.getCellInfo (column, row).hasTake);
}

TEST (TakeStore, AFullGridStopsListeningUntilThereIsRoomAndTheUserAsksAgain)
{
    Engine engine;
    engine.setGridSize (2, 1);
    engine.setListening (true);

    engine.store ({ 0.1f });
    EXPECT_TRUE (engine.isListening());

    engine.store ({ 0.2f });
    EXPECT_TRUE (engine.getStatus().gridFull);
    EXPECT_FALSE (engine.isListening());

    engine.setListening (true);
    EXPECT_FALSE (engine.isListening());

    // More room clears gridFull but does not resume listening by itself.
    engine.setGridSize (3, 1);
    EXPECT_FALSE (engine.getStatus().gridFull);
    EXPECT_FALSE (engine.isListening());

    engine.setListening (true);
    EXPECT_TRUE (engine.isListening());
}

TEST (TakeStore, NeitherShrinkingTheGridNorAThirteenthTakeLosesOne)
{
    Engine engine;
    engine.store (twelvePeaks);
    const auto all = engine.peaks();

    engine.setGridSize (3, 1);
    engine.store ({ 0.01f });
    // The dropped 0.01 would have come first as the softest. The nine louder takes are only
    // hidden.
    EXPECT_THAT (engine.peaks(), ElementsAre (0.05f, 0.1f, 0.15f));

    const auto status = engine.getStatus();
    EXPECT_EQ (std::tuple (status.numTakes, status.filledCells, status.totalCells, status.droppedTakes),
               std::tuple (12, 3, 3, 1));

    engine.setGridSize (6, 2);
    EXPECT_EQ (engine.peaks(), all);

    engine.clearAllTakes();
    const auto cleared = engine.getStatus();
    EXPECT_EQ (std::tuple (cleared.numTakes, cleared.filledCells, cleared.droppedTakes, cleared.gridFull),
               std::tuple (0, 0, 0, false));
}

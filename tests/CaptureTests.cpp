/*
 * Feeds made-up signals through the engine and checks the takes it cuts from them: how many there
 * are, how long they are and which samples they hold. The inputs are mostly steady levels, so that
 * a threshold can be approached from both sides and a cut located to the frame. Further cases
 * cover block sizes, interruptions, invalid samples and missing activation, and the last test
 * reads the level meter.
 */
#include "tests/support/Engine.h"

#include <gmock/gmock.h>

#include <cstring>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// In frames, at 48 kHz.
constexpr int preRoll = 240;
// After silence, a take is expected to keep these 192 of the pre-roll's 240 frames. A lead-in that
// is audible keeps the full 240, as the pre-roll test shows.
constexpr int preMargin = 192;
constexpr int postMargin = 3840;
constexpr int silenceToEnd = 16800;

// Longer than silenceToEnd, so a single rest is enough to finish a take.
const auto rest = silence (20000);
} // namespace

TEST (Capture, StartsSplitsAndEndsTakesAtTheirThresholds)
{
    // The length of a take that was not split: 1000 frames of sound give 192 + 1000 + 3840 = 5032.
    const auto alone = [] (int length) { return preMargin + length + postMargin; };
    const auto then = [] (float level) { return steady (level, 1000); };
    // One frame at the onset level starts the take, and the remaining 4999 may then lie below it.
    // This allows a small step to be tried at a low level, where 0.016 to 0.0218 is a step of
    // 0.0058 and 0.016 to 0.0221 one of 0.0061.
    const auto afterOnset = [] (float level) { return steady (0.02f, 1) + steady (level, 4999); };

    // Neighbouring cases lie just either side of a limit. A split loses nothing: 2736 and 5416
    // frames add up to the 8152 of an uncut take. The 5 s limit counts the pre-roll, of which 48
    // silent frames are then dropped, leaving 239952. Lengths come in grid order, which puts the
    // later but softer take first in the soft onset case.
    const struct
    {
        const char* name;
        Signal input;
        std::vector<int> lengths;
    } cases[] {
        { "below the onset level", then (0.0199f), {} },
        { "at the onset level", then (-0.02f), { alone (1000) } },
        { "a rise that is too small a ratio", steady (0.1f, 5000) + then (0.134f), { alone (6000) } },
        { "a rise that is too small a step", afterOnset (0.016f) + then (0.0218f), { alone (6000) } },
        { "an attack just inside the retrigger time", steady (0.1f, 3359 - preRoll) + then (0.5f), { alone (4119) } },
        // On a level plateau the cut falls on the earliest candidate, 12 ms before the attack.
        { "an attack at the retrigger time",
          steady (0.1f, 3360 - preRoll) + then (0.14f),
          { preMargin + 3120 - 576, 576 + 1000 + postMargin } },
        { "a step that is just enough",
          afterOnset (0.016f) + then (0.0221f),
          { preMargin + 5000 - 576, 576 + 1000 + postMargin } },
        { "a soft onset after too short a quiet run",
          steady (0.5f, 5000) + steady (0.011f, 479) + then (0.02f),
          { alone (6479) } },
        { "a soft onset after a quiet run",
          steady (0.5f, 5000) + steady (0.011f, 480) + then (0.02f),
          { 1000 + postMargin, preMargin + 5480 } },
        { "a hum at the silence level runs to the 5 s limit",
          then (0.1f) + steady (0.0032f, 250000),
          { 240000 - preRoll + preMargin } },
        { "a hum below it ends the take",
          then (0.1f) + steady (0.0031f, 250000),
          { preMargin + 1440 - preRoll + silenceToEnd } },
    };

    for (const auto& testCase : cases)
    {
        // A new engine for each case, so that no take or pre-roll carries over.
        Engine engine;
        engine.record (rest + testCase.input + rest);
        EXPECT_EQ (engine.lengths(), testCase.lengths) << testCase.name;
    }
}

TEST (Capture, ATakeBeginsWithThePreRollInOrder)
{
    Signal leadIn;

    // Each frame differs slightly from the last, so a pre-roll that is rotated or shifted would
    // show. The values stay near 0.01, below the onset level of 0.02.
    for (int frame = 0; frame < 1000; ++frame)
        leadIn.push_back (0.01f + 1.0e-6f * (float) frame);

    Engine engine;
    engine.record (leadIn + steady (0.1f, 1) + rest);

    const auto expected = Signal (leadIn.end() - preRoll, leadIn.end()) + steady (0.1f, 1) + silence (postMargin);
    EXPECT_EQ (engine.audition (0, 0), expected * Engine::previewGain);
}

TEST (Capture, ARetriggerCutsInTheDipAndLosesNoFrame)
{
    // The window around a candidate reaches 17 frames each way, so the cut lies 17 frames into the dip.
    Engine engine;
    // The parts before and after the cut account for the whole input: 5017 + 83 + 200 + 1000 =
    // 6300 frames.
    engine.record (rest + steady (0.1f, 5000) + steady (0.03f, 100) + steady (0.1f, 200) + steady (0.5f, 1000) + rest);

    EXPECT_EQ (engine.getCellInfo (0, 0).numSamples, preMargin + 5017);
    EXPECT_EQ (engine.audition (0, 1),
               (steady (0.03f, 83) + steady (0.1f, 200) + steady (0.5f, 1000) + silence (postMargin))
                   * Engine::previewGain);
}

TEST (Capture, TheRetriggerTimeFollowsItsSettingAndTheSampleRate)
{
    // The two notes start 100 ms apart, so 90 ms splits them and 110 ms does not. The last case
    // would split if the time were converted at a fixed 48 kHz: 110 ms would be 5280 frames, and
    // the second note comes after 9600.
    const std::tuple<int, double, int> cases[] { { 90, 48000.0, 2 }, { 110, 48000.0, 1 }, { 110, 96000.0, 1 } };

    for (const auto& [ms, rate, numTakes] : cases)
    {
        const auto tenth = (int) (rate / 10);
        const auto twoNotes = steady (0.1f, tenth) + steady (0.5f, tenth) + silence (4 * tenth);

        Engine setBeforeActivation;
        setBeforeActivation.setRetriggerMs (ms);
        setBeforeActivation.activate (rate);
        setBeforeActivation.record (twoNotes);
        EXPECT_EQ (setBeforeActivation.getStatus().numTakes, numTakes) << ms << " ms at " << rate;

        // Here the setting changes after the engine has started listening, and must take effect
        // without another activation.
        Engine setWhileRunning (rate);
        setWhileRunning.record (rest);
        setWhileRunning.setRetriggerMs (ms);
        setWhileRunning.play (twoNotes);
        EXPECT_EQ (setWhileRunning.getStatus().numTakes, numTakes) << ms << " ms at " << rate;
    }

    // The jump comes after 1000 frames, or 20.8 ms, just past the setting. Even with its pre-roll
    // the first part has at most 1240 frames, under the 1440 that make 30 ms.
    Engine engine;
    engine.setRetriggerMs (20);
    engine.record (steady (0.1f, 1000) + steady (0.5f, 2000) + rest);
    EXPECT_THAT (engine.peaks(), ElementsAre (0.5f)) << "a split-off take of 30 ms or less is discarded";
}

TEST (Capture, TheTakeThatFillsTheGridIsTheLastEvenWithinABlock)
{
    Engine engine;
    engine.setGridSize (1, 1);
    // The single cell is filled at the jump to 0.5, in the middle of a very large block. Neither
    // the rest of that sound nor the later note may be stored.
    engine.record (steady (0.1f, 5000) + steady (0.5f, 5000) + rest + note (0.9f) + rest, { 100000 });

    EXPECT_EQ (engine.getStatus().numTakes, 1);
    EXPECT_THAT (engine.peaks(), ElementsAre (0.1f));
    EXPECT_FALSE (engine.isListening());
}

TEST (Capture, AnInterruptedTakeIsAbandonedAndLeavesNoTrace)
{
    const std::pair<const char*, void (*) (Engine&)> interruptions[] {
        { "stop", [] (Engine& engine) { engine.setListening (false); } },
        { "clear", [] (Engine& engine) { engine.clearAllTakes(); } },
        { "deactivation", [] (Engine& engine) { engine.releaseResources(); } },
    };

    for (const auto& [name, interrupt] : interruptions)
    {
        Engine engine;
        // The take is still open at the interruption, as no rest follows. The quiet lead-in and
        // the loud note would both be noticed if they reached the next take.
        engine.record (steady (0.01f, 1000) + steady (0.9f, 10000));
        interrupt (engine);
        engine.record (steady (0.1f, 1) + rest);

        EXPECT_EQ (engine.getStatus().numTakes, 1) << name;
        EXPECT_EQ (engine.audition (0, 0),
                   (silence (preMargin) + steady (0.1f, 1) + silence (postMargin)) * Engine::previewGain)
            << name;
    }
}

TEST (Capture, TakesDoNotDependOnTheBlockSizes)
{
    // Mixes separate notes, a jump in level and a sound longer than the 5 s limit, so that
    // different ways of starting and ending a take meet the block edges.
    const auto input =
        phrase ({ 0.3f, 0.05f }) + steady (0.1f, 5000) + note (0.6f) + note (0.2f) + steady (0.4f, 250000) + rest;

    const auto takesWith = [&] (const std::vector<int>& blockSizes)
    {
        Engine engine;
        engine.record (input, blockSizes);
        engine.setListening (false);

        std::vector<Signal> takes;

        // Ranks are read two to a row, so rank 3 is cell (1, 1).
        for (int rank = 0; rank < engine.getStatus().numTakes; ++rank)
            takes.push_back (engine.audition (rank / 2, rank % 2));

        return takes;
    };

    const auto expected = takesWith ({ 64 });
    // Makes sure that the comparison below is not between empty lists.
    ASSERT_EQ (expected.size(), 7u);

    // The sizes include single frames, empty blocks, odd lengths and one block larger than the
    // whole sustained sound.
    for (const auto& blockSizes : { std::vector { 1 }, { 0, 7, 0, 513, 1, 64 }, { 1000000 } })
        EXPECT_TRUE (takesWith (blockSizes) == expected) << testing::PrintToString (blockSizes);
}

TEST (Capture, NanAndInfinityCountAsSilenceButPassThroughUntouched)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    const auto withGlitches = [] (float glitch)
    {
        auto signal = phrase ({ 0.5f });

        for (const auto frame : { 100u, 19190u, 19300u }) // idle, in the pre-roll, in the note
            signal[frame] = glitch;

        return signal;
    };

    // The reference has zeros where the others have glitches, so equal takes prove that a glitch
    // counts as silence.
    Engine clean;
    clean.record (withGlitches (0.0f));

    for (const auto glitch : { std::numeric_limits<float>::quiet_NaN(), infinity, -infinity })
    {
        const auto input = withGlitches (glitch);
        Engine engine;

        for (const auto listening : { false, true })
        {
            engine.setListening (listening);
            // Compared as bytes, because NaN is not equal even to itself.
            EXPECT_EQ (std::memcmp (engine.play (input).data(), input.data(), input.size() * sizeof (float)), 0);
            // The level of the 0.5 note, 20 * log10 (0.5), which an infinite sample would
            // otherwise swamp.
            EXPECT_NEAR (engine.getStatus().levelDb, -6.0206f, 1.0e-3f);
        }

        EXPECT_EQ (engine.list (&GridCellInfo::rms), clean.list (&GridCellInfo::rms));
        EXPECT_EQ (engine.audition (0, 0), clean.audition (0, 0));
    }
}

TEST (Capture, CopesWithAHostThatSkipsOrBotchesActivation)
{
    // prepareToPlay() is deliberately not called on this one, and processing must still return
    // without recording.
    VelmorautosamplerAudioProcessor unprepared;
    auto audio = toBuffer ({ note (0.5f), note (0.5f) });
    juce::MidiBuffer midi;
    unprepared.setListening (true);
    unprepared.processBlock (audio, midi);
    EXPECT_EQ (unprepared.getStatus().numTakes, 0);

    // For rates that make no sense, the takes are expected to carry 44100 Hz instead.
    for (const auto rate : { 0.0, -1.0, std::numeric_limits<double>::quiet_NaN() })
    {
        Engine engine;
        engine.prepareToPlay (rate, 64);
        engine.record (phrase ({ 0.5f }));
        EXPECT_THAT (engine.list (&GridCellInfo::sampleRate), ElementsAre (44100.0));
    }
}

TEST (Meter, ReportsTheLoudestFrameOfAnyChannelOnce)
{
    Engine engine;
    // The peak is a single negative frame in the second channel: 20 * log10 (2) is 6.0206 dB.
    // Reading it resets the meter, so the next read gives the floor of -100.
    engine.playChannels ({ steady (0.1f, 1000), steady (-2.0f, 1) + silence (999) });
    EXPECT_NEAR (engine.getStatus().levelDb, 6.0206f, 1.0e-3f);
    EXPECT_EQ (engine.getStatus().levelDb, -100.0f);

    // This level would be -120 dB, and is raised to the floor.
    engine.play (steady (1.0e-6f, 64));
    EXPECT_EQ (engine.getStatus().levelDb, -100.0f);

    engine.play (phrase ({ 0.5f }));
    EXPECT_THAT (engine.peaks(), IsEmpty()) << "nothing is recorded without listening";
}

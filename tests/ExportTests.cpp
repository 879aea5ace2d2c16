/*
 * Puts takes into an engine, saves them to a scratch folder and checks the files, the returned
 * flag and the message. Takes arrive as played audio, as recordings at a chosen rate and channel
 * count, or directly through store. The results are judged by reading the WAV files back and by
 * listing the folder, which also reveals stray files.
 */
#include "tests/support/Engine.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

namespace
{
struct Wav
{
    double sampleRate = 0.0;
    unsigned int bitsPerSample = 0;
    juce::AudioBuffer<float> audio;
};

// A missing or unreadable file gives an empty Wav with rate 0 and no channels, so the caller's
// expectations fail instead of a null reader being used.
Wav readWav (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        return {};

    Wav wav { reader->sampleRate, reader->bitsPerSample, { (int) reader->numChannels, (int) reader->lengthInSamples } };
    reader->read (&wav.audio, 0, wav.audio.getNumSamples(), 0, true, true);
    return wav;
}

struct Export : testing::Test
{
    Engine engine;
    ScratchFolder folder;
    juce::String message;
};
} // namespace

TEST_F (Export, PlayedNotesComeOutAsFilesInRisingLoudness)
{
    const auto left = phrase (twelvePeaks);
    engine.setListening (true);
    engine.playChannels ({ left, left * -0.5f });

    const auto target = folder / "new/kit";
    ASSERT_TRUE (engine.saveTakes (target, "kick", message));
    EXPECT_EQ (message, "Saved 12 / 12 WAV files");
    EXPECT_EQ (target.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 12);

    // The notes were played in another order, but the grid sorts them by loudness, filling both
    // rows of a column before the next. Rank 5 is thus column 2, row 1, and its file is
    // kick_v03_rr02.wav.
    auto peaks = twelvePeaks;
    std::sort (peaks.begin(), peaks.end());

    for (int rank = 0; rank < 12; ++rank)
    {
        const auto name = "kick_v0" + juce::String (rank / 2 + 1) + "_rr0" + juce::String (rank % 2 + 1) + ".wav";
        SCOPED_TRACE (name);

        const auto wav = readWav (target.getChildFile (name));
        EXPECT_EQ (wav.sampleRate, 48000.0);
        EXPECT_EQ (wav.bitsPerSample, 24u);
        ASSERT_EQ (wav.audio.getNumChannels(), 2);
        ASSERT_EQ (wav.audio.getNumSamples(), engine.getCellInfo (rank / 2, rank % 2).numSamples);

        // 4 ms of margin, then the note as it was played, up to the 2 ms fade.
        auto played = silence (192) + note (peaks[(size_t) rank]);
        // At 48 kHz the margin is 192 samples and the fade 96. Resizing cuts the expected note off
        // where the fade begins, or extends it with silence if the file runs on longer.
        played.resize ((size_t) wav.audio.getNumSamples() - 96);

        // The right channel was played inverted at half level, so swapped or mixed channels would
        // show.
        for (const auto& [channel, gain] : { std::pair (0, 1.0f), std::pair (1, -0.5f) })
        {
            auto samples = channelOf (wav.audio, channel);
            samples.resize (played.size());
            // One step of 24-bit audio is about 1.2e-7, so the tolerance is less than two steps.
            EXPECT_THAT (samples, Pointwise (FloatNear (2.0e-7f), played * gain));
        }
    }
}

TEST_F (Export, EachFileKeepsItsTakesRateAndChannelsAndOnlyPlacedTakesAreWritten)
{
    engine.activate (44100.0, 1);
    engine.record (phrase ({ 0.1f }, 44100.0));
    engine.activate (96000.0, 2);
    engine.record (phrase ({ 0.9f, 0.5f }, 96000.0));
    // Two cells remain for three takes. The quiet mono take keeps the first, and both candidates
    // for the second are stereo at 96 kHz.
    engine.setGridSize (2, 1);

    ASSERT_TRUE (engine.saveTakes (folder.get(), "a", message));
    EXPECT_THAT (folder.names(), ElementsAre ("a_v01_rr01.wav", "a_v02_rr01.wav"));

    const auto first = readWav (folder / "a_v01_rr01.wav");
    const auto second = readWav (folder / "a_v02_rr01.wav");
    EXPECT_EQ (std::pair (first.sampleRate, first.audio.getNumChannels()), std::pair (44100.0, 1));
    EXPECT_EQ (std::pair (second.sampleRate, second.audio.getNumChannels()), std::pair (96000.0, 2));
}

TEST_F (Export, EveryBaseNameLandsDirectlyInTheFolder)
{
    // Outer spaces, slashes, backslashes and colons disappear, and a name with nothing left
    // becomes "autosample". The names with ~ matter because JUCE can take a path that starts with
    // it as absolute, which would lead out of the folder.
    const std::pair<const char*, std::string> cases[] {
        { "  kick ", "kick" }, { "   ", "autosample" }, { "?*:", "autosample" }, { "../a/b:c", "..abc" }, { "~", "~" },
        { "~root", "~root" },  { "~/kick", "~kick" },   { "..", ".." },          { "C:\\kick", "Ckick" },
    };

    engine.store ({ 0.5f });

    for (const auto& [given, used] : cases)
    {
        const ScratchFolder target;
        EXPECT_TRUE (engine.saveTakes (target.get(), given, message)) << given;
        EXPECT_THAT (target.names(), ElementsAre (used + "_v01_rr01.wav"));
        EXPECT_TRUE (engine.getExportFiles (target.get(), given) == std::vector { target / (used + "_v01_rr01.wav") });
    }
}

TEST_F (Export, ReplacesItsOwnNamesAndCarriesOnPastOneThatIsBlocked)
{
    (folder / "a_v01_rr01.wav/precious").create();
    (folder / "a_v01_rr02.wav").replaceWithText (juce::String::repeatedString ("old", 10000));
    (folder / "a_v02_rr01.wav").createDirectory();
    (folder / "a_v06_rr02.wav").replaceWithText ("unrelated");
    // The three takes belong to v01_rr01, v01_rr02 and v02_rr01. The first name is taken by a
    // folder with something in it and fails; the old text and the empty folder are replaced. No
    // take belongs to v06_rr02, so that file must stay.
    engine.store ({ 0.1f, 0.2f, 0.3f });

    EXPECT_FALSE (engine.saveTakes (folder.get(), "a", message));
    EXPECT_EQ (message, "Saved 2 / 3 WAV files");

    EXPECT_THAT (folder.names(), ElementsAre ("a_v01_rr01.wav", "a_v01_rr02.wav", "a_v02_rr01.wav", "a_v06_rr02.wav"));
    EXPECT_TRUE ((folder / "a_v01_rr01.wav/precious").exists());
    EXPECT_EQ (readWav (folder / "a_v01_rr02.wav").audio.getNumSamples(), 100);
    // The old text had 30000 bytes. Writing over it without shortening the file would leave a tail
    // and make the sizes differ.
    EXPECT_EQ ((folder / "a_v01_rr02.wav").getSize(), (folder / "a_v02_rr01.wav").getSize());
    EXPECT_EQ ((folder / "a_v06_rr02.wav").loadFileAsString(), "unrelated");
}

TEST_F (Export, SaysWhyThereIsNothingOnDisk)
{
    // Without takes, not even the missing folder "kit" may be created.
    EXPECT_FALSE (engine.saveTakes (folder / "kit", "a", message));
    EXPECT_EQ (message, "No samples to save");
    EXPECT_THAT (folder.names(), IsEmpty());

    engine.store ({ 0.5f });
    (folder / "file").create();
    EXPECT_FALSE (engine.saveTakes (folder / "file/kit", "a", message));
    EXPECT_EQ (message, "Cannot create output folder");
}

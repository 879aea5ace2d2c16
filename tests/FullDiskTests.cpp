#include "tests/support/Engine.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
/** Makes writes beyond a file size fail, as on a disk that fills up. */
class FileSizeLimit
{
public:
    explicit FileSizeLimit (juce::int64 numBytes)
    {
        getrlimit (RLIMIT_FSIZE, &original);
        const rlimit limited { (rlim_t) numBytes, original.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~FileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &original);
        std::signal (SIGXFSZ, originalHandler);
    }

private:
    rlimit original {};
    void (*originalHandler) (int) = std::signal (SIGXFSZ, SIG_IGN);
};
} // namespace

TEST (FullDisk, ACutOffFileIsNotCountedAndTheEarlierOneSurvives)
{
    // The short take fits into the file stream's buffer, where a failure shows only on closing.
    for (const auto numFrames : { 2000, 50000 })
    {
        Engine engine;
        engine.storeTake (toBuffer ({ steady (0.5f, numFrames) }), 0.5f, 0.5f);

        const ScratchFolder folder;
        const auto file = folder / "a_v01_rr01.wav";
        juce::String message;
        ASSERT_TRUE (engine.saveTakes (folder.get(), "a", message));
        const auto fullSize = file.getSize();
        file.replaceWithText ("the earlier take");

        for (const auto limit : std::initializer_list<juce::int64> { 0, 4000, fullSize - 1 })
        {
            // The limit ends before anything is reported, as the report may go to a file too.
            std::optional<FileSizeLimit> fullDisk (std::in_place, limit);
            const auto saved = engine.saveTakes (folder.get(), "a", message);
            fullDisk.reset();

            EXPECT_FALSE (saved) << limit << " of " << fullSize << " bytes";
            EXPECT_EQ (message, "Saved 0 / 1 WAV files");
            EXPECT_EQ (file.loadFileAsString(), "the earlier take");
            EXPECT_THAT (folder.names(), testing::ElementsAre ("a_v01_rr01.wav"));
        }
    }
}

// Writes the grid as WAV files. Runs on the message thread.

#include "engine/VelmorautosamplerAudioProcessor.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
constexpr int bitsPerSample = 24;

/** A copy of one cell, so that no lock is held while the disk is busy. */
struct ExportEntry
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
    int column = 0;
    int row = 0;
};

juce::File fileForCell (const juce::File& folder, const juce::String& baseName, int column, int row)
{
    const auto legalName = juce::File::createLegalFileName (baseName.trim());
    const auto twoDigits = [] (int index) { return juce::String (index + 1).paddedLeft ('0', 2); };
    const auto name =
        (legalName.isEmpty() ? "autosample" : legalName) + "_v" + twoDigits (column) + "_rr" + twoDigits (row) + ".wav";

    // Without the "./", getChildFile() would take a name that begins with "~" for a home folder.
    return folder.getChildFile ("./" + name);
}

/** Encodes in memory, because the writer finishes its header in its destructor, where a failure goes unreported. */
bool encodeWav (const ExportEntry& entry, juce::MemoryBlock& wav)
{
    auto stream = std::make_unique<juce::MemoryOutputStream> (wav, false);
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), entry.sampleRate, (unsigned int) entry.audio.getNumChannels(), bitsPerSample, {}, 0));

    if (writer == nullptr)
        return false;

    juce::ignoreUnused (stream.release()); // The writer owns it now.
    return writer->writeFromAudioSampleBuffer (entry.audio, 0, entry.audio.getNumSamples());
}

bool writeCompletely (const juce::File& file, const juce::MemoryBlock& data)
{
    {
        juce::FileOutputStream stream (file);

        if (! stream.write (data.getData(), data.getSize()))
            return false;

        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    // flush() does not report a write that was merely cut short.
    return file.getSize() == (juce::int64) data.getSize();
}

/** On failure the earlier file stays as it was, and nothing is left beside it. */
bool replaceFile (const juce::File& target, const juce::MemoryBlock& data)
{
    // TemporaryFile's own choice of name builds on the target's, which may be too long or begin with "~".
    const auto temporaryName = ".saving-" + juce::String::toHexString (juce::Random().nextInt());
    const juce::TemporaryFile temporary (target,
                                         target.getParentDirectory().getNonexistentChildFile (temporaryName, ".tmp"));

    if (! writeCompletely (temporary.getFile(), data))
        return false;

    // A folder of the same name gives way only if it is empty.
    if (target.isDirectory() && ! target.deleteFile())
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}
} // namespace

/** Visits the filled cells under takesMutex, layer by layer. */
template <typename Visitor>
void VelmorautosamplerAudioProcessor::forEachFilledCell (Visitor&& visit) const
{
    const std::scoped_lock lock (takesMutex);

    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if (const auto* take = findTake (column, row))
                visit (*take, column, row);
}

std::vector<juce::File> VelmorautosamplerAudioProcessor::getExportFiles (const juce::File& folder,
                                                                         const juce::String& baseName) const
{
    std::vector<juce::File> files;

    forEachFilledCell ([&] (const CapturedTake&, int column, int row)
                       { files.push_back (fileForCell (folder, baseName, column, row)); });

    return files;
}

bool VelmorautosamplerAudioProcessor::saveTakes (const juce::File& folder, const juce::String& baseName,
                                                 juce::String& message) const
{
    std::vector<ExportEntry> entries;
    entries.reserve (maxTakes);

    forEachFilledCell (
        [&] (const CapturedTake& take, int column, int row) {
            entries.push_back (ExportEntry { take.audio, take.sampleRate, column, row });
        });

    if (entries.empty())
    {
        message = "No samples to save";
        return false;
    }

    if (folder.createDirectory().failed())
    {
        message = "Cannot create output folder";
        return false;
    }

    size_t numWritten = 0;

    for (const auto& entry : entries)
    {
        juce::MemoryBlock wav;

        if (encodeWav (entry, wav) && replaceFile (fileForCell (folder, baseName, entry.column, entry.row), wav))
            ++numWritten;
    }

    message = "Saved " + juce::String (numWritten) + " / " + juce::String (entries.size()) + " WAV files";
    return numWritten == entries.size();
}

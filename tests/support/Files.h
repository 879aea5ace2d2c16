#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

/** An empty folder that is removed with all that it holds. */
class ScratchFolder
{
public:
    ScratchFolder() { get().createDirectory(); }

    const juce::File& get() const { return temporary.getFile(); }
    juce::File operator/ (const juce::String& name) const { return get().getChildFile ("./" + name); }

    /** The names in the folder, hidden ones too, sorted. */
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;

        for (const auto& file : get().findChildFiles (juce::File::findFilesAndDirectories, false))
            result.push_back (file.getFileName().toStdString());

        std::sort (result.begin(), result.end());
        return result;
    }

private:
    juce::TemporaryFile temporary;
};

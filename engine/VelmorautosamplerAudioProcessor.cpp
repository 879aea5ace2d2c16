// The shell that the host sees: identity, buses and the state in its project.

#include "engine/VelmorautosamplerAudioProcessor.h"

namespace
{
constexpr auto stateTag = "VELMOR_AUTOSAMPLER_STATE";
constexpr auto columnsKey = "columns";
constexpr auto rowsKey = "rows";
constexpr auto retriggerKey = "retriggerMs";

/** JUCE's parser accepts XML that breaks off between two attributes, which would reset the rest to their defaults.
    The block must be one that getXmlFromBinary() has accepted: a magic number, the text's length, the text.
*/
bool isCutShort (const void* block, int sizeInBytes)
{
    constexpr int lengthOffset = 4;
    constexpr int textOffset = 8;

    const auto* bytes = static_cast<const char*> (block);
    const auto length =
        juce::jmin ((int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset), sizeInBytes - textOffset);
    return ! juce::String::fromUTF8 (bytes + textOffset, length).trimEnd().endsWithChar ('>');
}
} // namespace

VelmorautosamplerAudioProcessor::VelmorautosamplerAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    cellToTake.fill (noTake);
    takes.reserve (maxTakes);
}

const juce::String VelmorautosamplerAudioProcessor::getName() const
{
    return JucePlugin_Name;
}

bool VelmorautosamplerAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}

void VelmorautosamplerAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement state (stateTag);
    state.setAttribute (columnsKey, columns);
    state.setAttribute (rowsKey, rows);
    state.setAttribute (retriggerKey, retriggerMs);
    copyXmlToBinary (state, destData);
}

void VelmorautosamplerAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto state = getXmlFromBinary (data, sizeInBytes);

    // hasTagName() ignores case too, but asserts when it has to.
    if (state == nullptr || ! state->getTagName().equalsIgnoreCase (stateTag) || isCutShort (data, sizeInBytes))
        return;

    setGridSize (state->getIntAttribute (columnsKey, maxColumns), state->getIntAttribute (rowsKey, maxRows));
    setRetriggerMs (state->getIntAttribute (retriggerKey, defaultRetriggerMs));
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VelmorautosamplerAudioProcessor();
}

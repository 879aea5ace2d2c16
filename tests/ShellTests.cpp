/*
 * Tests what a host sees of the plugin: the bus layouts it accepts and the state it saves and
 * restores. The state is a binary block holding XML with the grid size and the retrigger time. The
 * tests fix its exact bytes, then feed back good, odd and damaged blocks and compare the settings
 * afterwards. Takes are not part of it, but restoring must not lose them.
 */
#include "tests/support/Engine.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace
{
std::string stateOf (Engine& engine)
{
    // Starts with old content, which must be replaced and not added to.
    juce::MemoryBlock block ("left over", 9);
    engine.getStateInformation (block);
    return { block.begin(), block.end() };
}
} // namespace

TEST (Buses, AcceptsOnlyMatchingMonoOrStereo)
{
    using Set = juce::AudioChannelSet;
    const std::tuple<Set, Set, bool> cases[] {
        { Set::mono(), Set::mono(), true },          { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), false },       { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },   { Set::create5point1(), Set::create5point1(), false },
        { Set::disabled(), Set::disabled(), false },
    };

    for (const auto& [input, output, accepted] : cases)
        EXPECT_EQ (Engine().checkBusesLayoutSupported ({ { input }, { output } }), accepted)
            << input.getDescription() << " to " << output.getDescription();
}

TEST (State, KeepsTheFormatThatProjectsRelyOn)
{
    Engine engine;
    // Four marker bytes, then the length of the XML with the lowest byte first, then the XML and a
    // final zero. Here 0x68 is 104: 39 characters up to the space after the declaration and 65 for
    // the element. The s suffix keeps the zeros, at which a plain string would end.
    EXPECT_EQ (stateOf (engine), "VC2!\x68\0\0\0"s
                                     + R"(<?xml version="1.0" encoding="UTF-8"?> )"
                                       R"(<VELMOR_AUTOSAMPLER_STATE columns="6" rows="2" retriggerMs="70"/>)"
                                     + '\0');

    engine.setGridSize (4, 1);
    engine.setRetriggerMs (120);
    const auto state = stateOf (engine);

    Engine restored;
    restored.setStateInformation (state.data(), (int) state.size());
    EXPECT_THAT (restored.settings(), ElementsAre (4, 1, 120));
}

TEST (State, ClampsOddValuesAndDefaultsMissingOnes)
{
    // Columns are held to 1 to 6, rows to at least 1 and the time to 20 to 500 ms. The word "many"
    // reads as 0 and becomes 1, while a missing attribute gets its default. The case of the tag
    // does not matter.
    const std::pair<const char*, std::array<int, 3>> cases[] {
        { R"(<VELMOR_AUTOSAMPLER_STATE columns="9" rows="0" retriggerMs="5"/>)", { 6, 1, 20 } },
        { R"(<VELMOR_AUTOSAMPLER_STATE columns="many" retriggerMs="1000"/>)", { 1, 2, 500 } },
        { R"(<VELMOR_AUTOSAMPLER_STATE/>)", { 6, 2, 70 } },
        { R"(<velmor_autosampler_state columns="2"/>)", { 2, 2, 70 } },
    };

    for (const auto& [xml, expected] : cases)
    {
        Engine engine;
        // None of these are defaults, so a default in the result must have come from restoring.
        engine.setGridSize (3, 1);
        engine.setRetriggerMs (200);
        engine.restore (xml);
        EXPECT_EQ (engine.settings(), expected) << xml;
    }
}

TEST (State, ADamagedBlockChangesNothing)
{
    Engine engine;
    // Holds 6, 2 and 70, so if a damaged copy were accepted, the settings set below would change.
    const auto good = stateOf (engine);
    engine.setGridSize (3, 1);
    engine.setRetriggerMs (200);

    // In turn: a wrong marker, a length of 0, a length with all bits set and another tag. OTHERS
    // is as long as VELMOR, so in the last one the length still fits and only the tag is wrong.
    std::vector<std::string> damaged { "!2CV" + good.substr (4), "VC2!\0\0\0\0"s + good.substr (8),
                                       "VC2!\xff\xff\xff\xff"s + good.substr (8),
                                       std::string (good).replace (good.find ("VELMOR"), 6, "OTHERS") };

    // Stops short of the block that lacks only the final zero, since its XML is still complete.
    for (size_t length = 0; length < good.size() - 1; ++length)
        damaged.push_back (good.substr (0, length));

    for (const auto& block : damaged)
    {
        engine.setStateInformation (block.data(), (int) block.size());
        ASSERT_THAT (engine.settings(), ElementsAre (3, 1, 200)) << testing::PrintToString (block);
    }
}

TEST (State, RestoringASmallerGridLosesNoTake)
{
    Engine engine;
    engine.store ({ 0.5f, 0.1f, 0.4f, 0.2f, 0.3f });
    engine.setListening (true);
    engine.restore (R"(<VELMOR_AUTOSAMPLER_STATE columns="2" rows="1"/>)");

    // The two cells left show the two lowest peaks, while all five takes are still counted.
    EXPECT_THAT (engine.peaks(), ElementsAre (0.1f, 0.2f));
    // Restoring a state also switches listening off.
    EXPECT_FALSE (engine.isListening());
    EXPECT_EQ (engine.getStatus().numTakes, 5);
}

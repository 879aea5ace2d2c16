#pragma once

#include "tests/support/Engine.h"
#include "tests/support/Window.h"

/** An engine with its window open. */
struct EditorTest : testing::Test
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Engine engine;
    std::optional<Window> window { std::in_place, engine };
};

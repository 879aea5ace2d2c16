#pragma once

#include "engine/VelmorautosamplerAudioProcessor.h"

// The window's painted elements, their geometry and the level scale that they share. Nothing here has state.

constexpr float minDisplayDb = -60.0f;
constexpr float maxDisplayDb = 12.0f;

float clampDisplayDb (float db);
float gainToDisplayDb (float gain);

/** With one decimal place, and a "+" above 0 dB. */
juce::String formatLevelDb (float db);
juce::String formatPeakDb (float gain);

/** Green, through yellow and orange, to red above 0 dB. */
juce::Colour levelColourForDb (float db);

/** Where a cell lies in the grid's area, which is always divided for the largest grid. */
juce::Rectangle<float> cellBounds (juce::Rectangle<int> area, int column, int row);

/** Stands in for the background picture, should that fail to load. */
void drawFallbackBackground (juce::Graphics&, juce::Rectangle<float> window);

void drawStepper (juce::Graphics&, juce::Rectangle<int> area, const juce::String& caption, int value, bool hovered);
void drawLevelMeter (juce::Graphics&, juce::Rectangle<int> area, float levelDb);

/** The flash, from 0 to 1, is the glow of a cell that was just played. */
void drawCell (juce::Graphics&, juce::Rectangle<float> cell, int column, const GridCellInfo&, float flash);

/*
 * Defines the interface's shared opaque colours as inline constants, so that the source files
 * including them share one object for each; where translucency is needed, callers take a copy
 * through withAlpha().
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The colours that more than one part of the interface uses.

inline const juce::Colour accentGoldColour { 0xffd9c186 };
inline const juce::Colour panelBlackColour { 0xff000000 };
inline const juce::Colour outlineBlueColour { 0xff0095bf };
inline const juce::Colour softGoldColour { 0xffd5bf7a };
inline const juce::Colour lightBlueColour { 0xff86c1d9 };
inline const juce::Colour creamColour { 0xfff6f1e2 };
inline const juce::Colour darkRedColour { 0xff8f2f2f };
inline const juce::Colour nearBlackColour { 0xff020304 };
inline const juce::Colour cardTintColour { 0xfff2e8d1 };
